// Text no number reader expects, pasted into the real main window, then
// Forward, Reverse or Copy: the rules' answer, and nothing else moved.
#include "MainWindowTest.h"

#include "forms/frmMainDesign.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace gui_test;

// Puts one unusual text into txtHours or txtForward with Ctrl+V, clicks one of three buttons and
// checks that nothing changed but what the data row says. The state is captured after the paste
// and before the click, and Same in a column refers to that moment. The clipboard first carries
// the text in and is then overwritten with Sentinel; without that order, Copy's effect could not
// be told from the paste's leftovers. Each case ends with an ordinary entry, to show that the
// window still calculates.
class tst_hostile_input : public MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pastedTextGetsTheRulesAnswer_data();
    void pastedTextGetsTheRulesAnswer();

private:
    void Paste_Into(QLineEdit* box, const QString& text);
    // Everything else the window shows that no action here may change.
    QStringList Rest_Shown() const;
};

namespace {

// Stands for "as before the action" in the expected columns.
const QString Same = QStringLiteral("=");

const QString Sentinel = QStringLiteral("clipboard before the action");
// In the clipboard column: refused with "Nothing to copy!", clipboard kept.
const QString Refused = QStringLiteral("refused");

} // namespace

void tst_hostile_input::init()
{
    Open_Main();
}

void tst_hostile_input::cleanup()
{
    Close_Main();
}

// Goes through the clipboard and the paste key, so the text arrives in one piece and not as single
// key presses. It overwrites the clipboard, so the caller sets its marker afterwards.
void tst_hostile_input::Paste_Into(QLineEdit* box, const QString& text)
{
    QVERIFY(box && box->isEnabled());
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The box holds every character pasted: nothing filtered, nothing cut.
    QVERIFY2(box->text() == text,
        qPrintable(QStringLiteral("%1 of %2 characters arrived")
                       .arg(box->text().size())
                       .arg(text.size())));
}

// Compared as a whole before and after the click. Takes_Input() is included so that a window left
// disabled by the action fails the case.
QStringList tst_hostile_input::Rest_Shown() const
{
    return { m_main->windowTitle(), control<QComboBox>("lstPresets")->currentText(),
        m_main->Takes_Input() ? "enabled" : "disabled" };
}

void tst_hostile_input::pastedTextGetsTheRulesAnswer_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("clipboard");

    // As many digits as a box takes.
    const QString longest(qbc::main_design::Edit_Box_Max_Length, QLatin1Char('9'));
    const QString arabic_indic = QStringLiteral("\u0661\u0662\u0660");
    const QString fullwidth = QStringLiteral("\uFF19\uFF10");
    const QString rtl_marks = QStringLiteral("\u200F90\u200F");
    const QString embedding = QStringLiteral("\u202B90\u202C");
    const QString long_fraction = QStringLiteral("1.") + QString(10'000, QLatin1Char('5'));
    const QString long_minutes = QStringLiteral("90.") + QString(10'000, QLatin1Char('5'));

    // Every row starts with Minutes ticked at 30, and Hours ticked when the
    // text goes into txtHours.
    const QString cleared = Rows_With();

    // Too big for a double anywhere: a silent stop, as if nothing was pressed.
    QTest::newRow("longest digits, forward")
        << "txtHours" << longest << "forward" << Same << Same << false << Same;
    QTest::newRow("longest digits, reverse")
        << "txtForward" << longest << "reverse" << Same << Same << false << Same;
    QTest::newRow("longest digits, copy")
        << "txtForward" << longest << "copy" << Same << Same << false << Refused;

    // Not a number: the row adds nothing, the minutes count as 0.
    QTest::newRow("Arabic-Indic digits, forward") << "txtHours" << arabic_indic << "forward"
                                                  << "30" << Same << false << Same;
    QTest::newRow("Arabic-Indic digits, reverse")
        << "txtForward" << arabic_indic << "reverse" << Same << cleared << true << Same;
    QTest::newRow("Arabic-Indic digits, copy")
        << "txtForward" << arabic_indic << "copy" << Same << Same << false << Refused;
    QTest::newRow("fullwidth digits, forward") << "txtHours" << fullwidth << "forward"
                                               << "30" << Same << false << Same;
    QTest::newRow("fullwidth digits, reverse")
        << "txtForward" << fullwidth << "reverse" << Same << cleared << true << Same;

    QTest::newRow("right-to-left marks, forward") << "txtHours" << rtl_marks << "forward"
                                                  << "30" << Same << false << Same;
    QTest::newRow("right-to-left marks, reverse")
        << "txtForward" << rtl_marks << "reverse" << Same << cleared << true << Same;
    QTest::newRow("right-to-left marks, copy")
        << "txtForward" << rtl_marks << "copy" << Same << Same << false << Refused;
    QTest::newRow("right-to-left embedding, reverse")
        << "txtForward" << embedding << "reverse" << Same << cleared << true << Same;

    // A number after all: 1.555... hours is 93 minutes, 90.555... rounds to
    // 91, and Copy takes the text exactly as it stands.
    QTest::newRow("10,000-digit fraction, forward") << "txtHours" << long_fraction << "forward"
                                                    << "123" << Same << false << Same;
    QTest::newRow("10,000-digit fraction, reverse")
        << "txtForward" << long_minutes << "reverse" << Same
        << Rows_With({ { "chkMinutes", "[x]31" }, { "chkHours", "[x]1" } }) << false << Same;
    QTest::newRow("10,000-digit fraction, copy")
        << "txtForward" << long_minutes << "copy" << Same << Same << false << long_minutes;
}

void tst_hostile_input::pastedTextGetsTheRulesAnswer()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QString, action);
    QFETCH(QString, forward);
    QFETCH(QString, rows);
    QFETCH(bool, warned);
    QFETCH(QString, clipboard);

    Tick("chkMinutes");
    box("txtMinutes")->setText(QStringLiteral("30"));
    if (target == "txtHours")
        Tick("chkHours");
    Paste_Into(box(target.toLatin1().constData()), text);
    QGuiApplication::clipboard()->setText(Sentinel);

    const QString forward_before = box("txtForward")->text();
    const QString rows_before = Rows_Shown();
    const QStringList rest_before = Rest_Shown();

    const char* button = action == "forward" ? "cmdForward"
        : action == "reverse"                ? "cmdReverse"
                                             : "cmdCopy";
    control<QPushButton>(button)->click();

    QCOMPARE(box("txtForward")->text(), forward == Same ? forward_before : forward);
    QCOMPARE(Rows_Shown(), rows == Same ? rows_before : rows);
    QCOMPARE(Rest_Shown(), rest_before);
    const bool kept = clipboard == Same || clipboard == Refused;
    QCOMPARE(QGuiApplication::clipboard()->text(), kept ? Sentinel : clipboard);

    QStringList messages;
    for (const RecordedMessage& message : m_desktop->messages)
        messages << QString::fromStdString(message.title + ": " + message.prompt);
    QStringList expected;
    if (warned)
        expected << QString::fromStdString(Idiot_Warning.title + ": " + Idiot_Warning.prompt);
    if (clipboard == Refused)
        expected << QString::fromStdString(Nothing_To_Copy.title + ": " + Nothing_To_Copy.prompt);
    QCOMPARE(messages, expected);
    for (const RecordedMessage& message : m_desktop->messages)
        QCOMPARE(message.icon,
            message.title == "Error" ? qbc::MessageIcon::Critical : qbc::MessageIcon::Exclamation);

    // Still answering: an ordinary entry gets its ordinary result.
    box("txtForward")->setFocus();
    box("txtForward")->selectAll();
    QTest::keyClicks(box("txtForward"), QStringLiteral("45"));
    QTest::keyClick(box("txtForward"), Qt::Key_Return);
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkMinutes", "[x]45" } }));
}

QBC_GUI_TEST_MAIN(tst_hostile_input)
#include "tst_hostile_input.moc"
