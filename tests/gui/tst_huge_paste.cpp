// Pastes of any size into each edit box of the real window on an X display:
// the window answers at once and then goes idle, a paste past the boxes'
// bound is refused whole and beeps, and a text up to the bound still gets
// the rules' answer. Idleness is the process's CPU time, never the clock.
#include "MainWindowTest.h"

#include "forms/frmMainDesign.h"

#include <QPushButton>
#include <QSignalSpy>

#include <sys/resource.h>

using namespace gui_test;

class tst_huge_paste : public MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteIntoAnyBox_data();
    void pasteIntoAnyBox();
    void typingPastTheBoundIsRefused();
    void textsAtTheBoundGetTheRulesAnswer();

private:
    void Paste(QLineEdit* box, const QString& text);
    void Press_Paste(QLineEdit* box);
};

namespace {

constexpr int Bound = qbc::main_design::Edit_Box_Max_Length;

double Cpu_Seconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString Digits(int n)
{
    return QString(n, QLatin1Char('9'));
}

} // namespace

void tst_huge_paste::init()
{
    Open_Main();
}

void tst_huge_paste::cleanup()
{
    Close_Main();
}

void tst_huge_paste::Paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Press_Paste(box);
}

// Ctrl+V over the box's whole text.
void tst_huge_paste::Press_Paste(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void tst_huge_paste::pasteIntoAnyBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("by_key");
    QTest::addColumn<bool>("taken");
    constexpr int megabytes = 10 * 1024 * 1024;
    for (const char* name : { "txtMinutes", "txtHours", "txtDays", "txtWeeks", "txtForward" }) {
        QTest::addRow("%s, 10 MB", name) << QString(name) << megabytes << true << false;
        // The context menu's and the middle button's way in, which meets the
        // bound only after QLineEdit has taken the text in: 10 MB cost 0.7 s.
        QTest::addRow("%s, 1 MB not by key", name)
            << QString(name) << megabytes / 10 << false << false;
        QTest::addRow("%s, one past the bound", name)
            << QString(name) << Bound + 1 << true << false;
        QTest::addRow("%s, the bound", name) << QString(name) << Bound << true << true;
    }
}

void tst_huge_paste::pasteIntoAnyBox()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(bool, by_key);
    QFETCH(bool, taken);
    const QByteArray box_name = name.toLatin1();
    if (name != QLatin1String("txtForward"))
        Tick(("chk" + box_name.mid(3)).constData());
    QLineEdit* target = box(box_name.constData());
    QVERIFY(target && target->isEnabled());
    target->setText(QStringLiteral("45"));
    QSignalSpy refused(target, &QLineEdit::inputRejected);
    QGuiApplication::clipboard()->setText(Digits(length));

    const double before_paste = Cpu_Seconds();
    if (by_key) {
        Press_Paste(target);
    } else {
        target->selectAll();
        target->paste();
    }
    QApplication::processEvents();
    QCOMPARE_LT(Cpu_Seconds() - before_paste, 1.0);

    // Taken whole or refused whole (the refusal is what beeps), never cut.
    QCOMPARE(target->text().size(), taken ? length : 2);
    QCOMPARE(refused.count(), taken ? 0 : 1);

    // A second with the caret blinking in the box. A whole line laid out at
    // each blink of a 3 MB text kept a core busy for good.
    const double before_wait = Cpu_Seconds();
    QTest::qWait(1000);
    QCOMPARE_LT(Cpu_Seconds() - before_wait, 0.25);
}

void tst_huge_paste::typingPastTheBoundIsRefused()
{
    QLineEdit* target = box("txtForward");
    Paste(target, Digits(Bound));
    QCOMPARE(target->text().size(), Bound);
    QSignalSpy refused(target, &QLineEdit::inputRejected);
    target->end(false);
    QTest::keyClick(target, Qt::Key_5);
    QCOMPARE(target->text(), Digits(Bound));
    QCOMPARE(refused.count(), 1);
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClick(target, Qt::Key_5);
    QCOMPARE(target->text(), Digits(Bound - 1) + "5");
}

void tst_huge_paste::textsAtTheBoundGetTheRulesAnswer()
{
    // Zeros, then 90: ninety minutes.
    Tick("chkMinutes");
    Paste(box("txtMinutes"), QString(Bound - 2, QLatin1Char('0')) + "90");
    QTest::mouseClick(control<QPushButton>("cmdForward"), Qt::LeftButton);
    QCOMPARE(box("txtForward")->text(), QStringLiteral("90"));

    // Digits past any whole number: a silent stop that leaves the rows.
    Paste(box("txtForward"), Digits(Bound));
    const QString rows = Rows_Shown();
    QTest::mouseClick(control<QPushButton>("cmdReverse"), Qt::LeftButton);
    QCOMPARE(Rows_Shown(), rows);
    QVERIFY(m_desktop->messages.empty());
}

QBC_GUI_TEST_MAIN(tst_huge_paste)
#include "tst_huge_paste.moc"
