// The main window through its controls, the way a user meets it.
#include "MainWindowTest.h"

#include <QAccessible>

#include "core/Presets.h"
#include "forms/AccessibleNames.h"
#include "forms/frmMainDesign.h"
#include "shell/Identity.h"
#include "shell/qt/QtText.h"
#include "tests/cases/TabCycle.h"
#include "tests/facts/WindowFacts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace gui_test;

// Sends mouse and key events to a main window that init() opens for every test row and cleanup()
// closes. Results are read back from the controls, the clipboard and the calls the recording
// desktop noted. Rows_Shown() puts the unit rows into text, where "[x]1.5" is a ticked row with
// 1.5 in its box. Rows_With() gives the text expected when just the listed rows differ from the
// opening state, so one comparison also catches a change in a row that should have stayed as it
// was.
class tst_frmMain : public MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheFirstPresetWithEveryRowOff();
    void everyControlIsDrawnWhereItLies();
    void tickingARowEnablesItsBoxAndKeepsItsText_data();
    void tickingARowEnablesItsBoxAndKeepsItsText();
    void calculates_data();
    void calculates();
    void onlyCharacterCode13Calculates_data();
    void onlyCharacterCode13Calculates();
    void enterLeavesTheCaretWhereItWas_data();
    void enterLeavesTheCaretWhereItWas();
    void presetPickedAgainAppliesAgain_data();
    void presetPickedAgainAppliesAgain();
    void escInTheOpenPresetListOnlyClosesIt();
    void keysInTheOpenPresetListThenEscApplyNothing();
    void copy_data();
    void copy();
    void endsTheProgram_data();
    void endsTheProgram();
    void tabOrder_data();
    void tabOrder();
    void accessibleNames();

private:
    void Type_Into(QLineEdit* box, const QString& text);
    void Pick_Preset(const QString& label, const QString& way);
};

void tst_frmMain::init()
{
    Open_Main();
}

void tst_frmMain::cleanup()
{
    Close_Main();
}

// Replaces the text of an enabled box by typing, and leaves the focus in it. A failed check
// returns only from this helper: the failure is recorded, but the calling test runs on.
void tst_frmMain::Type_Into(QLineEdit* box, const QString& text)
{
    QVERIFY(box && box->isEnabled());
    box->setFocus();
    // With everything selected, the first key replaces the old text.
    box->selectAll();
    // Typing an empty string sends no key and would leave the old text, so the selection is
    // deleted instead.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

// Opens the preset list and picks an entry, by mouse or, for any other value of `way`, by
// keyboard. As in Type_Into(), a failed check does not stop the calling test.
void tst_frmMain::Pick_Preset(const QString& label, const QString& way)
{
    auto* list = control<QComboBox>("lstPresets");
    const int index = list->findText(label);
    QVERIFY(index >= 0);
    QAbstractItemView* view = list->view();
    if (way == "mouse") {
        QTest::mouseClick(list, Qt::LeftButton);
        QTRY_VERIFY(view->isVisible());
        // The open list ignores a release this soon: it could be the end of
        // the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The rectangle is in the viewport's coordinates, so the click goes to the viewport and
        // not to the view.
        const QRect item = view->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        list->setFocus();
        // Alt+Down opens the list without moving to another entry.
        QTest::keyClick(m_main->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(view->isVisible());
        // The open list starts on the current entry. From entry 2 to entry 5 takes three Downs,
        // and from 5 to 2 three Ups. Picking the current entry again takes none, so Return alone
        // confirms it.
        const int steps = index - list->currentIndex();
        // The open list is a window of its own, so its keys go there and not to the main window.
        for (int step = 0; step < std::abs(steps); ++step)
            QTest::keyClick(view->window()->windowHandle(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(view->window()->windowHandle(), Qt::Key_Return);
    }
    // The list must be closed before the caller looks at the result or sends more keys.
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), label);
}

void tst_frmMain::opensOnTheFirstPresetWithEveryRowOff()
{
    QCOMPARE(m_main->windowTitle(), qbc::qt::To_Q(qbc::Main_Caption()));
    QCOMPARE(m_desktop->init_xp_calls, 1);
    // With nothing listed, Rows_With() stands for the opening state that other tests start from.
    QCOMPARE(Rows_Shown(), Rows_With());
    QCOMPARE(box("txtForward")->text(), QStringLiteral("0"));
    QVERIFY(box("txtForward")->isEnabled());

    auto* list = control<QComboBox>("lstPresets");
    QVERIFY(!list->isEditable());
    QCOMPARE(list->currentText(), QStringLiteral("Disable Presets"));
    // The count is checked along with the labels, as the loop alone would not notice extra entries
    // at the end.
    QCOMPARE(list->count(), int(qbc::PresetTable.size()));
    for (std::size_t i = 0; i < qbc::PresetTable.size(); ++i)
        QCOMPARE(list->itemText(int(i)).toStdString(), qbc::PresetTable[i].label);

    QCOMPARE(QApplication::focusWidget(), control<QCheckBox>("chkMinutes"));
    // No default button: Enter in a box belongs to the box's own handling.
    for (auto* button : m_main->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    // Compares the area inside the window frame, which is what size() gives.
    QCOMPARE(
        m_main->size(), QSize(facts::frmMain.client_width_px, facts::frmMain.client_height_px));
    QCOMPARE(m_main->minimumSize(), m_main->maximumSize());
    QVERIFY(m_main->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(m_main->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_main->windowIcon().pixmap(32).size(), QSize(32, 32));
    QVERIFY(m_desktop->messages.empty());
}

// Every control over a frame belongs to it and is drawn above it; only About
// and Close lie outside the frames. A control hidden under another would be
// found here.
void tst_frmMain::everyControlIsDrawnWhereItLies()
{
    for (QWidget* widget : m_main->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Keeps names made of a three-letter prefix and a capital, such as "cmdCopy", and leaves
        // out the frames. Parts that Qt adds itself, such as "qt_scrollarea_viewport", have a
        // small letter in fourth place. The length test comes first, because at(3) needs four
        // characters.
        if (name.size() < 4 || name.startsWith("fra") || !name.at(3).isUpper())
            continue;
        // childAt() expects window coordinates, while the control may lie in a frame with
        // coordinates of its own.
        const QPoint centre = widget->mapTo(m_main.get(), widget->rect().center());
        QWidget* hit = m_main->childAt(centre);
        // childAt() returns the innermost child at the point, which may be a part of the control,
        // so a descendant counts as a hit. It returns null where there is no child, and that fails
        // here.
        QVERIFY2(hit == widget || widget->isAncestorOf(hit),
            qPrintable(name + " is under " + (hit ? hit->objectName() : "nothing")));
        const bool in_frame = name != "cmdAbout" && name != "cmdClose";
        // The frame has to be the direct parent, not just any ancestor.
        QCOMPARE(qobject_cast<QGroupBox*>(widget->parentWidget()) != nullptr, in_frame);
    }
}

void tst_frmMain::tickingARowEnablesItsBoxAndKeepsItsText_data()
{
    QTest::addColumn<int>("row");
    // Rows are passed as indices into Unit_Rows. newRow() reads a C string, so the control names
    // must end in a zero.
    for (std::size_t row = 0; row < std::size(qbc::Unit_Rows); ++row)
        QTest::newRow(qbc::Unit_Rows[row].check.name().data()) << int(row);
}

void tst_frmMain::tickingARowEnablesItsBoxAndKeepsItsText()
{
    QFETCH(int, row);
    const qbc::UnitRowControls& unit = qbc::Unit_Rows[row];
    QLineEdit* row_box = box(unit.box.name().data());

    Tick(unit.check.name().data());
    QCOMPARE(Rows_Shown(), Rows_With({ { unit.check, "[x]0" } }));
    // Type_Into() checks that the box is enabled, which proves that the tick above opened it.
    Type_Into(row_box, "7.5");

    // The second call takes the tick away again, and the typed 7.5 must survive that.
    Tick(unit.check.name().data());
    QCOMPARE(Rows_Shown(), Rows_With({ { unit.check, "[ ]7.5" } }));
    // Ticking is not a calculation.
    QCOMPARE(box("txtForward")->text(), QStringLiteral("0"));
}

// Each row ticks some units, types a text into one box, starts the calculation and lists the
// expected minutes and unit rows. Starting from a unit box or cmdForward adds the units up to
// minutes: 1.5 hours give 90. Starting from txtForward or cmdReverse splits the minutes into
// units.
void tst_frmMain::calculates_data()
{
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QString>("box_name");
    QTest::addColumn<QString>("text");
    // "Return" or "Enter" (keypad) in box_name, or the button to click.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("warned");

    // clang-format off
    QTest::newRow("Return in txtHours")
        << QStringList{"chkHours"} << "txtHours" << "1.5" << "Return"
        << "90" << Rows_With({ { "chkHours", "[x]1.5" } }) << false;
    // 2 days of 1440 minutes are 2880.
    QTest::newRow("keypad Enter in txtDays")
        << QStringList{"chkDays"} << "txtDays" << "2" << "Enter"
        << "2880" << Rows_With({ { "chkDays", "[x]2" } }) << false;
    // The ticked Weeks row holds 0 and adds nothing to the 30 minutes.
    QTest::newRow("Return in txtMinutes, two rows")
        << QStringList{"chkMinutes", "chkWeeks"} << "txtMinutes" << "30" << "Return"
        << "30" << Rows_With({ { "chkMinutes", "[x]30" }, { "chkWeeks", "[x]0" } }) << false;
    // 100 minutes are 1 hour and 40 minutes. The calculation sets these ticks itself; none is set
    // beforehand.
    QTest::newRow("Return in txtForward")
        << QStringList{} << "txtForward" << "100" << "Return"
        << "100" << Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } }) << false;
    // 10081 is one week of 10080 minutes and 1 minute more. Days and Hours come out as 0 and stay
    // unticked.
    QTest::newRow("keypad Enter in txtForward")
        << QStringList{} << "txtForward" << "10081" << "Enter"
        << "10081" << Rows_With({ { "chkMinutes", "[x]1" }, { "chkWeeks", "[x]1" } }) << false;
    QTest::newRow("cmdForward")
        << QStringList{"chkWeeks"} << "txtWeeks" << "1" << "cmdForward"
        << "10080" << Rows_With({ { "chkWeeks", "[x]1" } }) << false;
    // 1441 is one day of 1440 minutes and 1 minute more.
    QTest::newRow("cmdReverse")
        << QStringList{} << "txtForward" << "1441" << "cmdReverse"
        << "1441" << Rows_With({ { "chkMinutes", "[x]1" }, { "chkDays", "[x]1" } }) << false;
    // With no row to add up there is a warning, and the 55 stays in the box.
    QTest::newRow("cmdForward with nothing ticked")
        << QStringList{} << "txtForward" << "55" << "cmdForward"
        << "55" << Rows_With() << true;
    // A refused number leaves the unit rows as they were.
    QTest::newRow("Return in txtForward below 1")
        << QStringList{} << "txtForward" << "0" << "Return"
        << "0" << Rows_With() << true;
    // clang-format on
}

void tst_frmMain::calculates()
{
    QFETCH(QStringList, ticks);
    QFETCH(QString, box_name);
    QFETCH(QString, text);
    QFETCH(QString, trigger);
    QFETCH(QString, forward);
    QFETCH(QString, rows);
    QFETCH(bool, warned);

    // Ticking comes first, because a unit's box takes no text while its row is off.
    for (const QString& tick : ticks)
        Tick(qPrintable(tick));
    QLineEdit* typed = box(qPrintable(box_name));
    Type_Into(typed, text);
    // Connected after the typing, so it counts only the key sent below.
    QSignalSpy reached_box(typed, &QLineEdit::returnPressed);

    if (trigger == "Return" || trigger == "Enter") {
        const bool keypad = trigger == "Enter";
        // Goes to the window, which passes it to the box that Type_Into() left with the focus.
        QTest::keyClick(m_main->windowHandle(), keypad ? Qt::Key_Enter : Qt::Key_Return,
            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // The key still reaches the box after the calculation.
        QCOMPARE(reached_box.count(), 1);
    } else {
        QTest::mouseClick(control<QPushButton>(qPrintable(trigger)), Qt::LeftButton);
    }

    QCOMPARE(box("txtForward")->text(), forward);
    QCOMPARE(Rows_Shown(), rows);
    const std::vector<RecordedMessage> expected_messages =
        warned ? std::vector { Idiot_Warning } : std::vector<RecordedMessage> {};
    // The whole list is compared, so a needless or repeated warning fails as well.
    QVERIFY(m_desktop->messages == expected_messages);
}

void tst_frmMain::onlyCharacterCode13Calculates_data()
{
    QTest::addColumn<QString>("box_name");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("calculates");

    // Ctrl with a letter gives the character whose code is the letter's place in the alphabet. M
    // is the 13th and calculates like Return; J is the 10th and does not.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool calculates;
    } keys[] = {
        { "Return", Qt::Key_Return, Qt::NoModifier, true },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true },
        { "Shift+Return", Qt::Key_Return, Qt::ShiftModifier, true },
        { "Ctrl+M", Qt::Key_M, Qt::ControlModifier, true },
        { "Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false },
        { "Alt+Return", Qt::Key_Return, Qt::AltModifier, false },
        { "Ctrl+J", Qt::Key_J, Qt::ControlModifier, false },
    };
    // Seven keys in each of two boxes make 14 rows.
    for (const char* box_name : { "txtHours", "txtForward" })
        for (const auto& key : keys)
            QTest::addRow("%s in %s", key.name, box_name)
                << box_name << int(key.key) << key.modifiers << key.calculates;
}

// The starting values make the three outcomes differ. Forward turns the 2 hours into 120, reverse
// turns the 100 into 1 hour and 40 minutes, and a key that does nothing leaves both the 2 and the
// 100.
void tst_frmMain::onlyCharacterCode13Calculates()
{
    QFETCH(QString, box_name);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, calculates);
    Tick("chkHours");
    Type_Into(box("txtHours"), "2");
    Type_Into(box("txtForward"), "100");
    // Typing left the focus in txtForward, so the box under test has to get it back.
    box(qPrintable(box_name))->setFocus();

    QTest::keyClick(m_main->windowHandle(), Qt::Key(key), modifiers);

    // The box with the focus decides the direction: a unit box adds up, txtForward splits.
    const bool forward = box_name == "txtHours";
    QCOMPARE(box("txtForward")->text(), forward && calculates ? "120" : "100");
    QCOMPARE(Rows_Shown(),
        !forward && calculates ? Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } })
                               : Rows_With({ { "chkHours", "[x]2" } }));
    QVERIFY(m_desktop->messages.empty());
}

void tst_frmMain::enterLeavesTheCaretWhereItWas_data()
{
    QTest::addColumn<QString>("box_name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("rows");
    QTest::newRow("txtHours") << "txtHours"
                              << "1.5"
                              << "90" << Rows_With({ { "chkHours", "[x]1.5" } });
    QTest::newRow("txtForward") << "txtForward"
                                << "100"
                                << "100"
                                << Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } });
}

void tst_frmMain::enterLeavesTheCaretWhereItWas()
{
    QFETCH(QString, box_name);
    QFETCH(QString, text);
    QFETCH(QString, forward);
    QFETCH(QString, rows);
    Tick("chkHours");
    QLineEdit* typed = box(qPrintable(box_name));
    Type_Into(typed, text);
    // Home and Right put the caret after the first character. Typing leaves it at the end, and so
    // does setting the text anew, so position 1 survives only if Enter really left the caret
    // alone.
    QTest::keyClick(typed, Qt::Key_Home);
    QTest::keyClick(typed, Qt::Key_Right);

    QTest::keyClick(m_main->windowHandle(), Qt::Key_Return);

    QCOMPARE(box("txtForward")->text(), forward);
    QCOMPARE(Rows_Shown(), rows);
    QCOMPARE(typed->cursorPosition(), 1);
}

void tst_frmMain::presetPickedAgainAppliesAgain_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("keyboard") << "keyboard";
    QTest::newRow("mouse") << "mouse";
}

void tst_frmMain::presetPickedAgainAppliesAgain()
{
    QFETCH(QString, way);
    Pick_Preset("1 Day", way);
    QCOMPARE(box("txtForward")->text(), QStringLiteral("1440"));
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkDays", "[x]1" } }));

    // Changes the result but not the list, which still stands on "1 Day". The next pick therefore
    // chooses the entry that is already current; a handler that waited for the index to change
    // would miss it.
    Type_Into(box("txtForward"), "5");
    Pick_Preset("1 Day", way);
    QCOMPARE(box("txtForward")->text(), QStringLiteral("1440"));

    // 2 weeks of 10080 minutes are 20160. The Days row of the earlier preset must be off again.
    Pick_Preset("2 Weeks", way);
    QCOMPARE(box("txtForward")->text(), QStringLiteral("20160"));
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkWeeks", "[x]2" } }));

    // Picking this entry clears the rows without a warning, although nothing is ticked afterwards.
    Pick_Preset("Disable Presets", way);
    QCOMPARE(Rows_Shown(), Rows_With());
    QVERIFY(m_desktop->messages.empty());
}

void tst_frmMain::escInTheOpenPresetListOnlyClosesIt()
{
    auto* list = control<QComboBox>("lstPresets");
    list->setFocus();
    QTest::keyClick(m_main->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(list->view()->isVisible());

    // In the main window Esc ends the program, so the open list has to use up the key itself.
    QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(m_desktop->end_program_calls, 0);
    QVERIFY(m_main->isVisible());
}

// The list shows what was last applied: moving through the open list and
// leaving it with Esc neither applies the entry moved to nor keeps it shown.
void tst_frmMain::keysInTheOpenPresetListThenEscApplyNothing()
{
    Pick_Preset("1 Week", "keyboard");
    // A marker: applying "1 Week" once more would overwrite it with 10080, and any other preset
    // would show as well.
    Type_Into(box("txtForward"), "5");
    auto* list = control<QComboBox>("lstPresets");
    list->setFocus();
    QTest::keyClick(m_main->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(list->view()->isVisible());
    // Two steps move the mark in the open list away from the applied entry.
    QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key_Down);

    QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    // Without going back to the applied entry, the list would name a preset that the rows do not
    // show.
    QCOMPARE(list->currentText(), QStringLiteral("1 Week"));
    QCOMPARE(box("txtForward")->text(), QStringLiteral("5"));
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkWeeks", "[x]1" } }));
    QCOMPARE(m_desktop->end_program_calls, 0);
}

void tst_frmMain::copy_data()
{
    // The text is copied if it reads as a number and is not below 1. It goes to the clipboard just
    // as typed, blanks included.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("copied");

    QTest::newRow("a forward result") << "90" << true;
    QTest::newRow("a fraction above 1") << "1.5" << true;
    QTest::newRow("blanks are copied too") << " 90 " << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("below 1") << "0.5" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("comma where the locale has a point") << "1,5" << false;
}

void tst_frmMain::copy()
{
    QFETCH(QString, text);
    QFETCH(bool, copied);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Known contents let the test see that a refused copy leaves the clipboard untouched.
    clipboard->setText(QStringLiteral("what was there before"));
    Type_Into(box("txtForward"), text);

    QTest::mouseClick(control<QPushButton>("cmdCopy"), Qt::LeftButton);

    QCOMPARE(clipboard->text(), copied ? text : QStringLiteral("what was there before"));
    // A refusal gives exactly one message, an error and not the warning used for calculations.
    const std::vector<RecordedMessage> refusal = { { std::string(qbc::Nothing_To_Copy_Prompt),
        qbc::MessageIcon::Critical, std::string(qbc::Error_Title) } };
    QVERIFY(m_desktop->messages == (copied ? std::vector<RecordedMessage> {} : refusal));
    // Copy neither calculates nor touches a control.
    QCOMPARE(box("txtForward")->text(), text);
    QCOMPARE(Rows_Shown(), Rows_With());
}

void tst_frmMain::endsTheProgram_data()
{
    // The focus differs between rows because the text box and the preset list handle keys
    // themselves and could keep Esc or Alt+C from the window.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("way");

    QTest::newRow("Esc") << "chkMinutes"
                         << "Esc";
    QTest::newRow("Esc in txtForward") << "txtForward"
                                       << "Esc";
    // A closed list must let Esc through, unlike the open one in
    // escInTheOpenPresetListOnlyClosesIt().
    QTest::newRow("Esc on the closed preset list") << "lstPresets"
                                                   << "Esc";
    QTest::newRow("Alt+C") << "chkMinutes"
                           << "Alt+C";
    QTest::newRow("Alt+C in txtForward") << "txtForward"
                                         << "Alt+C";
    QTest::newRow("cmdClose") << "chkMinutes"
                              << "cmdClose";
    QTest::newRow("close box or Alt+F4") << "chkMinutes"
                                         << "close";
}

void tst_frmMain::endsTheProgram()
{
    QFETCH(QString, focus);
    QFETCH(QString, way);
    control<QWidget>(qPrintable(focus))->setFocus();

    if (way == "Esc")
        QTest::keyClick(m_main->windowHandle(), Qt::Key_Escape);
    else if (way == "Alt+C")
        QTest::keyClick(m_main->windowHandle(), Qt::Key_C, Qt::AltModifier);
    else if (way == "cmdClose")
        QTest::mouseClick(control<QPushButton>("cmdClose"), Qt::LeftButton);
    else
        m_main->windowHandle()->close(); // the window system's own close

    // The recording desktop only counts the call, so the window is still there to be looked at
    // below.
    QTRY_COMPARE(m_desktop->end_program_calls, 1);
    QVERIFY(m_desktop->messages.empty());
    // Neither key may have typed into the box or started a calculation on the way out.
    QCOMPARE(box("txtForward")->text(), QStringLiteral("0"));
}

void tst_frmMain::tabOrder_data()
{
    QTest::addColumn<QStringList>("ticks");

    // Ticking a row enables its box, which adds a stop to the cycle.
    QTest::newRow("every row off: disabled boxes are skipped") << QStringList {};
    QTest::newRow("Hours and Weeks ticked") << QStringList { "chkHours", "chkWeeks" };
}

void tst_frmMain::tabOrder()
{
    QFETCH(QStringList, ticks);
    std::vector<std::string> ticked;
    for (const QString& tick : ticks) {
        Tick(qPrintable(tick));
        ticked.push_back(tick.toStdString());
    }
    // The expected stops come from the window facts and the ticked rows, not from the window under
    // test.
    QStringList order;
    for (const std::string_view name : user_cases::Tab_Cycle(facts::frmMain, ticked))
        order << qbc::qt::To_Q(name);
    // The walk starts at the first expected stop, wherever the focus was on opening.
    control<QWidget>(qPrintable(order.first()))->setFocus();

    QStringList visited = { QApplication::focusWidget()->objectName() };
    // One Tab for each stop: with n stops, n + 1 names are visited and the last equals the first.
    // An extra or missing stop would shift the end.
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(m_main->windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Round the cycle and back to the start.
    QCOMPARE(visited, order + QStringList { order.first() });
}

void tst_frmMain::accessibleNames()
{
    // What a screen reader says for each control, derived by Qt or given.
    for (QWidget* widget : m_main->findChildren<QWidget*>()) {
        // Leaves out Qt's own inner widgets, as everyControlIsDrawnWhereItLies() does. The size
        // test guards at(3).
        if (widget->objectName().size() > 3 && widget->objectName().at(3).isUpper())
            QVERIFY2(
                !QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(),
                qPrintable(widget->objectName()));
    }
    // No label names an edit box: a box is named after its row, txtForward
    // after its frame.
    std::vector<std::pair<std::string_view, std::string_view>> named = { { "txtForward",
        "fraMinutes" } };
    for (const qbc::UnitRowControls& unit : qbc::Unit_Rows)
        named.emplace_back(unit.box.name(), unit.check.name());
    // The name is copied into a std::string because a string_view need not end in a zero. The
    // expected text is the caption from the design, passed through Spoken(). The result of find()
    // is used unchecked, so both names of a pair must exist there.
    for (const auto& [name, by] : named)
        QCOMPARE(control<QWidget>(std::string(name).c_str())->accessibleName(),
            qbc::qt::To_Q(qbc::Spoken(qbc::frmMainDesign.find(by)->caption)));
}

QBC_GUI_TEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
