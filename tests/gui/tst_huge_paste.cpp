// Pastes of any size into each edit box of the real window on an X display,
// by every way in: the window answers at once and then goes idle, a paste
// past the boxes' bound is refused whole, beeps and leaves no memory taken,
// and a text up to the bound still gets the rules' answer. Idleness is the
// process's CPU time, never the clock.
#include "MainWindowTest.h"

#include "forms/frmMainDesign.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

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
    void Paste_By(const QString& way, QLineEdit* box, const QString& text);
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

double Resident_Megabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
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

// The box's whole text replaced by a paste: by a paste key, the context
// menu's Paste, the middle button (the X selection) or a drop from another
// program.
void tst_huge_paste::Paste_By(const QString& way, QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    if (way == QLatin1String("Ctrl+V")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("context menu")) {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                paste = action;
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        menu->close();
    } else if (way == QLatin1String("middle button")) {
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        box->deselect();
        QTest::mouseClick(box, Qt::MiddleButton);
    } else {
        // A drop inserts beside the text where it lands.
        QMimeData data;
        data.setText(text);
        const QPoint at(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(box, &drop);
        }
    }
}

void tst_huge_paste::pasteIntoAnyBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    constexpr int megabytes = 10 * 1024 * 1024;
    for (const char* name : { "txtMinutes", "txtHours", "txtDays", "txtWeeks", "txtForward" }) {
        for (const char* way : { "Ctrl+V", "context menu", "middle button", "drop" })
            QTest::addRow("%s, 10 MB by %s", name, way)
                << QString(name) << way << megabytes << false;
        QTest::addRow("%s, one past the bound", name)
            << QString(name) << "Ctrl+V" << Bound + 1 << false;
        QTest::addRow("%s, the bound", name) << QString(name) << "Ctrl+V" << Bound << true;
    }
    QTest::addRow("the bound by the context menu") << "txtForward"
                                                   << "context menu" << Bound << true;
    // These two insert beside the two characters already in the box.
    QTest::addRow("the bound by the middle button") << "txtForward"
                                                    << "middle button" << Bound - 2 << true;
    QTest::addRow("the bound by a drop") << "txtForward"
                                         << "drop" << Bound - 2 << true;
}

void tst_huge_paste::pasteIntoAnyBox()
{
    QFETCH(QString, name);
    QFETCH(QString, way);
    QFETCH(int, length);
    QFETCH(bool, taken);
    const QByteArray box_name = name.toLatin1();
    if (name != QLatin1String("txtForward"))
        Tick(("chk" + box_name.mid(3)).constData());
    QLineEdit* target = box(box_name.constData());
    QVERIFY(target && target->isEnabled());
    target->setText(QStringLiteral("45"));
    QSignalSpy refused(target, &QLineEdit::inputRejected);
    const QString text = Digits(length);
    QApplication::processEvents();

    const double memory_before = Resident_Megabytes();
    const double before_paste = Cpu_Seconds();
    Paste_By(way, target, text);
    if (QTest::currentTestFailed())
        return;
    QApplication::processEvents();
    QCOMPARE_LT(Cpu_Seconds() - before_paste, 1.0);

    // Taken whole or refused whole (the refusal is what beeps), never cut.
    const int kept = way == QLatin1String("drop") || way == QLatin1String("middle button") ? 2 : 0;
    QCOMPARE(target->text().size(), taken ? kept + length : 2);
    // A drop refused is not offered the box, as the desktop shows it.
    QCOMPARE(refused.count(), taken || way == QLatin1String("drop") ? 0 : 1);
    // Refused before the box took the text in, so nothing of it is kept: a
    // single copy of the text would be 20 MB, QLineEdit's undo record of it
    // about 200. A context menu shown for the first time takes a few.
    if (!taken)
        QCOMPARE_LT(Resident_Megabytes() - memory_before, 10.0);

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
