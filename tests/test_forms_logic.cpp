// The windows' event handling over fake controls: what both front ends share.
#include "forms/frmAboutLogic.h"
#include "forms/frmMainDesign.h"
#include "forms/frmMainLogic.h"

#include "core/Presets.h"

#include "RecordingDesktop.h"
#include "cases/Rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace qbc;

namespace {

// The list's entry of that label; past the list when it has none.
std::size_t Preset_Index(std::string_view label)
{
    std::size_t index = 0;
    while (index < PresetTable.size() && PresetTable[index].label != label)
        ++index;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so fits only in
    // void functions. The caller then goes on with an index past the list.
    EXPECT_LT(index, PresetTable.size()) << "no preset " << label;
    return index;
}

// One struct serves all kinds of control: a check box uses checked, an edit box uses text, and the
// fields a kind has no use for just keep their starting values.
struct FakeControl {
    bool checked = false;
    bool enabled = true;
    std::string text;
};

// The main window's controls as plain values, starting as the design has
// them; every write the logic makes is logged.
class FakeMainView : public frmMainView {
public:
    FakeMainView()
    {
        // Nothing starts ticked, and an edit box starts with the design's caption as its text. The
        // enabled flags come from the design too, so a change there can alter what these tests
        // see.
        for (const ControlDesign& design : frmMainDesign.controls)
            controls[std::string(design.name)] = { false, design.enabled,
                std::string(design.caption) };
    }

    bool Check_Value(MainCheckBox control) const override { return at(control).checked; }
    void Set_Check_Value(MainCheckBox control, bool checked) override
    {
        // The log keeps the order of the calls and the control's name, not the new value; the
        // tests read the value from the control afterwards.
        writes.push_back("check " + std::string(control.name()));
        at(control).checked = checked;
    }
    bool Is_Enabled(MainControl control) const override { return at(control).enabled; }
    void Set_Control_Enabled(MainControl control, bool enabled) override
    {
        writes.push_back("enable " + std::string(control.name()));
        at(control).enabled = enabled;
    }
    std::string Text(MainEditBox control) const override { return at(control).text; }
    void Set_Text(MainEditBox control, std::string_view text) override
    {
        writes.push_back("text " + std::string(control.name()));
        at(control).text = text;
    }
    // This setter and the next three keep what they were given in fields of their own and add
    // nothing to writes, so the exact lists the tests compare hold no captions, preset picks,
    // clipboard texts or announcements.
    void Set_Caption(std::string_view text) override { caption = text; }
    void Select_Preset(std::size_t index) override { shown_preset = index; }
    void Set_Clipboard_Text(std::string_view text) override { clipboard = text; }
    void Announce(std::string_view message) override { announced.emplace_back(message); }
    void Set_Enabled(bool on) override
    {
        writes.push_back(on ? "enable window" : "disable window");
        enabled = on;
    }
    void Restore() override
    {
        writes.push_back("restore window");
        minimised = false;
    }
    // An empty focus stands for no control having it, which is how the tests play a window that
    // has lost the focus.
    std::optional<MainControl> Focused_Control() const override
    {
        return MainControl::Named(focus);
    }
    void Take_Focus(MainControl control) override
    {
        writes.push_back("focus " + std::string(control.name()));
        focus = control.name();
        ++focus_calls;
    }
    void Show_About() override { ++about_shown; }

    // The user ticking or unticking a row's box, or typing into a box.
    void Tick(MainCheckBox control, bool on = true) { at(control).checked = on; }
    // Changes the control directly, as the user would: nothing is logged and no event is raised,
    // so a test calls the matching handler itself when it wants one.
    void Type(MainEditBox control, const char* text) { at(control).text = text; }

    // The rows, Minutes to Weeks, as "[x]40 [x]1 [ ]0 [ ]0".
    std::string Rows() const
    {
        // Rows_Text asks for each row by the names of its check box and edit box, and the enabled
        // flag is read from the edit box. A row whose box and check disagree therefore shows in
        // the text.
        return user_cases::Rows_Text([&](std::string_view check, std::string_view box) {
            return user_cases::ShownRow { at(check).checked, at(box).enabled, at(box).text };
        });
    }

    // The name must be one the design has, since the result of find is used as it is.
    FakeControl& at(std::string_view name) { return controls.find(name)->second; }
    const FakeControl& at(std::string_view name) const { return controls.find(name)->second; }

    // The transparent std::less<> lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, FakeControl, std::less<>> controls;
    std::vector<std::string> writes;
    std::string caption;
    // Empty until the logic selects an entry, so a test can tell "never put back" from "put back
    // to entry 0". The clipboard is optional for the same reason.
    std::optional<std::size_t> shown_preset;
    std::optional<std::string> clipboard;
    std::vector<std::string> announced;
    bool enabled = true;
    bool minimised = false;
    std::string focus = "chkMinutes";
    int focus_calls = 0;
    int about_shown = 0;
};

// The main window's logic with a fake view and desktop; the table tests
// take a fresh one for each case.
struct MainRig {
    // The logic is built from the view and the desktop, so it has to stay declared after them:
    // members are built in the order they are declared.
    FakeMainView view;
    RecordingDesktop desktop;
    frmMainLogic logic { view, desktop, NumFormat { "." } };
};

// Each test gets a new fixture, and with it a new view, desktop and logic; no test sees what
// another has typed.
class MainLogic : public testing::Test, protected MainRig { };

TEST_F(MainLogic, LoadSetsTheCaptionAndResetsThroughTheFirstPreset)
{
    // Starts from a changed row and a changed result, so that the checks below prove a reset and
    // not just the starting values.
    view.Tick("chkMinutes");
    view.Type("txtForward", "55");
    logic.Load();
    EXPECT_EQ(desktop.init_xp_calls, 1);
    EXPECT_EQ(view.caption, Main_Caption());
    EXPECT_EQ(view.shown_preset, 0u);
    EXPECT_EQ(view.Rows(), user_cases::Rows_With());
    // The result box goes back to "0" and not to empty.
    EXPECT_EQ(view.Text("txtForward"), "0");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainLogic, TickingARowEnablesItsBoxAndKeepsItsText)
{
    // The 7 is typed before the row is ticked. It must survive both clicks, and the log shows why
    // it does: each click writes the enabled flag alone and never the text.
    view.Type("txtHours", "7");
    view.Tick("chkHours");
    logic.Check_Click(Unit::Hours);
    EXPECT_EQ(view.Rows(), user_cases::Rows_With({ { "chkHours", "[x]7" } }));
    view.Tick("chkHours", false);
    logic.Check_Click(Unit::Hours);
    EXPECT_EQ(view.Rows(), user_cases::Rows_With({ { "chkHours", "[ ]7" } }));
    EXPECT_EQ(view.writes, (std::vector<std::string> { "enable txtHours", "enable txtHours" }));
}

TEST_F(MainLogic, ButtonsRunTheCalculationsOnWhatTheUserTyped)
{
    view.Tick("chkHours");
    logic.Check_Click(Unit::Hours);
    view.Type("txtHours", "1.5");
    logic.Forward_Click();
    EXPECT_EQ(view.Text("txtForward"), "90");

    // 6000 minutes are 4 days (5760) and 4 hours (240), so the typed 1.5 in the hours row gives
    // way to 4 while the 6000 itself stays.
    view.Type("txtForward", "6000");
    logic.Reverse_Click();
    EXPECT_EQ(
        view.Rows(), user_cases::Rows_With({ { "chkHours", "[x]4" }, { "chkDays", "[x]4" } }));
    EXPECT_EQ(view.Text("txtForward"), "6000");
}

// Only what differs is written: a box written with its own text would lose
// its caret, and a control written needlessly flickers.
TEST_F(MainLogic, ShowingTheStateWritesOnlyWhatChanged)
{
    // The first function sets the controls up without leaving a trace in the log; the second runs
    // one handler, so the list holds that handler's writes only.
    struct Case {
        const char* name;
        std::function<void(FakeMainView&)> before;
        std::function<void(frmMainLogic&)> action;
        std::vector<std::string> writes;
    };
    // Tick does not enable the edit box, so the cases that need a row in its finished state set
    // the flag by hand. 100 splits into 1h 40m: from the start both rows are written, but with
    // hours already ticked, enabled and showing 1, only the minutes row is. Days and weeks,
    // already as the split wants them, do not appear in either list.
    const Case cases[] = {
        { "a forward result into txtForward only",
            [](FakeMainView& v) {
                v.Tick("chkHours");
                v.at("txtHours").enabled = true;
                v.Type("txtHours", "1.5");
            },
            [](frmMainLogic& l) { l.Forward_Click(); }, { "text txtForward" } },
        { "a result equal to what is shown: nothing",
            [](FakeMainView& v) {
                v.Tick("chkMinutes");
                v.at("txtMinutes").enabled = true;
                v.Type("txtMinutes", "90");
                v.Type("txtForward", "90");
            },
            [](frmMainLogic& l) { l.Forward_Click(); }, {} },
        { "a reverse split: the rows that change, check then enable then text",
            [](FakeMainView& v) { v.Type("txtForward", "100"); },
            [](frmMainLogic& l) { l.Reverse_Click(); },
            { "check chkMinutes", "enable txtMinutes", "text txtMinutes", "check chkHours",
                "enable txtHours", "text txtHours" } },
        { "a row already as the split wants it is left alone",
            [](FakeMainView& v) {
                v.Tick("chkHours");
                v.at("txtHours").enabled = true;
                v.Type("txtHours", "1");
                v.Type("txtForward", "100");
            },
            [](frmMainLogic& l) { l.Reverse_Click(); },
            { "check chkMinutes", "enable txtMinutes", "text txtMinutes" } },
        { "unticking keeps the text",
            [](FakeMainView& v) {
                v.at("txtDays").enabled = true;
                v.Type("txtDays", "3");
            },
            [](frmMainLogic& l) { l.Check_Click(Unit::Days); }, { "enable txtDays" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rig of its own for each case, as the log and the controls would otherwise carry over
        // from the case before.
        MainRig rig;
        c.before(rig.view);
        c.action(rig.logic);
        EXPECT_EQ(rig.view.writes, c.writes);
        EXPECT_TRUE(rig.desktop.messages.empty());
    }
}

TEST_F(MainLogic, ReadStateTakesTheEnabledFlagFromTheCheck)
{
    // A box left enabled beside an unticked check still reads as disabled.
    view.at("txtWeeks").enabled = true;
    view.Type("txtWeeks", "2");
    view.Tick("chkDays");
    view.Type("txtForward", "x");
    // Read_State fills the state from the view: ticked days must read as enabled although only the
    // check was set, and txtForward must come through unparsed, even as "x".
    BanState state;
    Read_State(view, state);
    EXPECT_FALSE(state.weeks.enabled());
    EXPECT_EQ(state.weeks.text, "2");
    EXPECT_TRUE(state.days.checked() && state.days.enabled());
    EXPECT_EQ(state.txtForward, "x");
}

TEST_F(MainLogic, OnlyCharacterCode13Calculates)
{
    view.Tick("chkDays");
    logic.Check_Click(Unit::Days);
    view.Type("txtDays", "1");
    // 10 is the line feed, 'm' an ordinary letter. None of the three may calculate, so the result
    // stays at the "0" it started with although a day is already typed.
    for (const int code : { 10, int('m'), 0 })
        logic.Unit_KeyPress(code);
    EXPECT_EQ(view.Text("txtForward"), "0");
    logic.Unit_KeyPress(13);
    EXPECT_EQ(view.Text("txtForward"), "1440");

    // Shows the same rule for the result box, which calculates the other way: code 10 leaves the
    // ticked day alone, while 13 splits 100 into 1h 40m and clears the days row, as Rows_With
    // expects of a row it is not given.
    view.Type("txtForward", "100");
    logic.Forward_KeyPress(10);
    EXPECT_EQ(view.Rows(), user_cases::Rows_With({ { "chkDays", "[x]1" } }));
    logic.Forward_KeyPress(13);
    EXPECT_EQ(
        view.Rows(), user_cases::Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } }));
}

// The list always shows what was last applied, and every pick applies.
TEST_F(MainLogic, PresetListEvents)
{
    // Change is a new selection while the list is closed, Dropped_Change one while it is open.
    // Only the first applies by itself; with the list open, applying waits for Pick.
    enum Kind { Change, Dropped_Change, Pick, Close_Up };
    struct Step {
        Kind kind;
        std::size_t index = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // What the list shows at the end (nullopt: never put back) and txtForward.
        std::optional<std::size_t> shown;
        const char* forward;
        std::string rows;
    };
    // Looked up by label, so the cases hold when entries move. Entry 0 is used as a number, since
    // it is the one that resets.
    const std::size_t week = Preset_Index("1 Week"), day = Preset_Index("1 Day"),
                      hour = Preset_Index("1 Hour");
    // In the Esc case the week is applied first, the two moves in the open list apply nothing, and
    // closing puts the list back on the week, with 10080 still in the result. A pick past the end
    // applies nothing either, so closing then shows entry 0. Cases without a close leave the shown
    // entry unset, because the logic does not select what the user has just selected.
    const Case cases[] = {
        { "a key on the closed list applies", { { Change, week } }, std::nullopt, "10080",
            user_cases::Rows_With({ { "chkWeeks", "[x]1" } }) },
        { "a pick from the dropped list applies", { { Dropped_Change, day }, { Pick, day } },
            std::nullopt, "1440", user_cases::Rows_With({ { "chkDays", "[x]1" } }) },
        { "keys in the dropped list then Esc: back to the applied entry",
            { { Change, week }, { Dropped_Change, day }, { Dropped_Change, hour }, { Close_Up } },
            week, "10080", user_cases::Rows_With({ { "chkWeeks", "[x]1" } }) },
        { "the change that follows a pick applies nothing more",
            { { Pick, hour }, { Change, hour } }, std::nullopt, "60",
            user_cases::Rows_With({ { "chkHours", "[x]1" } }) },
        { "closing up after a pick keeps the pick", { { Pick, day }, { Close_Up } }, day, "1440",
            user_cases::Rows_With({ { "chkDays", "[x]1" } }) },
        { "Disable Presets resets", { { Change, week }, { Change, 0 } }, std::nullopt, "0",
            user_cases::Rows_With() },
        { "an index past the list applies nothing", { { Pick, PresetTable.size() }, { Close_Up } },
            0, "0", user_cases::Rows_With() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Change:
                // The second argument says whether the list is dropped down, which decides if the
                // change is applied.
                rig.logic.Presets_Selection_Change(step.index, false);
                break;
            case Dropped_Change:
                rig.logic.Presets_Selection_Change(step.index, true);
                break;
            case Pick:
                rig.logic.Presets_Pick(step.index);
                break;
            case Close_Up:
                rig.logic.Presets_Close_Up();
                break;
            }
        }
        EXPECT_EQ(rig.view.shown_preset, c.shown);
        EXPECT_EQ(rig.view.Text("txtForward"), c.forward);
        EXPECT_EQ(rig.view.Rows(), c.rows);
        EXPECT_TRUE(rig.desktop.messages.empty());
    }
}

// A screen reader is told each result once, and nothing when a message
// box speaks instead or when nothing was asked for.
TEST_F(MainLogic, TellsAScreenReaderWhatEachActionGave)
{
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda converts to only when it captures nothing.
        void (*act)(MainRig&);
        std::vector<std::string> announced;
    };
    // A literal and not a call to Preset_Index: the lambdas below capture nothing, and may use a
    // local constant only when its value is known at compile time. It must stay the place of "1
    // Hour" in the table, or the expected announcements fail.
    const std::size_t hour = 3;
    // Ticking is enough for the forward case, without Check_Click, because the logic takes a box
    // as enabled from its check. Two actions give two messages in order, as the case that applies
    // a preset and then clears it shows. The refused copy and the warned calculation must add
    // none.
    const Case cases[] = {
        { "start-up", [](MainRig& rig) { rig.logic.Load(); }, {} },
        { "forward",
            [](MainRig& rig) {
                rig.view.Tick("chkHours");
                rig.view.Type("txtHours", "1.5");
                rig.logic.Forward_Click();
            },
            { "90 minutes." } },
        { "forward with nothing ticked warns", [](MainRig& rig) { rig.logic.Forward_Click(); },
            {} },
        { "reverse, largest first",
            [](MainRig& rig) {
                rig.view.Type("txtForward", "6000");
                rig.logic.Reverse_Click();
            },
            { "4 Days, 4 Hours." } },
        { "a preset", [](MainRig& rig) { rig.logic.Presets_Selection_Change(hour, false); },
            { "1 Hour: 60 minutes." } },
        { "Disable Presets only clears",
            [](MainRig& rig) {
                rig.logic.Presets_Selection_Change(hour, false);
                rig.logic.Presets_Selection_Change(0, false);
            },
            { "1 Hour: 60 minutes.", "Disable Presets." } },
        { "copy",
            [](MainRig& rig) {
                rig.view.Type("txtForward", "90");
                rig.logic.Copy_Click();
            },
            { "Copied 90 minutes." } },
        { "copy refused", [](MainRig& rig) { rig.logic.Copy_Click(); }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        // Only the announcements are compared; whether a message box came up instead is left to
        // other tests.
        c.act(rig);
        EXPECT_EQ(rig.view.announced, c.announced);
    }
}

TEST_F(MainLogic, PickingTheEntryShownAppliesItAgain)
{
    logic.Presets_Pick(Preset_Index("1 Week"));
    // Spoils both the result and the rows after the first pick, so the second pick of the same
    // entry has something to put right. Without a new application the result would still be 5 and
    // the minutes row ticked.
    view.Type("txtForward", "5");
    view.Tick("chkMinutes");
    logic.Check_Click(Unit::Minutes);
    logic.Presets_Pick(Preset_Index("1 Week"));
    EXPECT_EQ(view.Text("txtForward"), "10080");
    EXPECT_EQ(view.Rows(), user_cases::Rows_With({ { "chkWeeks", "[x]1" } }));
}

// A text typed as the result, and whether Copy takes it.
struct CopyCase {
    const char* text;
    bool copies;
};

// Names the case in test output.
void PrintTo(const CopyCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

// Joins the ready-made rig of MainLogic with a parameter. WithParamInterface is used since
// MainLogic already derives from testing::Test, which TestWithParam would bring in a second time.
class Copy : public MainLogic, public testing::WithParamInterface<CopyCase> { };

TEST_P(Copy, PutsTheTextOnTheClipboardOrRefuses)
{
    view.Type("txtForward", GetParam().text);
    // A known earlier content, so that a refusal can be seen to leave the clipboard as it was and
    // not to empty it.
    view.clipboard = "before";
    logic.Copy_Click();
    if (GetParam().copies) {
        EXPECT_EQ(view.clipboard, GetParam().text);
        EXPECT_TRUE(desktop.messages.empty());
    } else {
        EXPECT_EQ(view.clipboard, "before");
        EXPECT_EQ(desktop.messages, std::vector { Nothing_To_Copy });
    }
    EXPECT_EQ(view.Text("txtForward"), GetParam().text);
    // Copying must not touch the controls, whether it succeeds or refuses; even the typed text
    // stays as it is.
    EXPECT_TRUE(view.writes.empty());
}

// The limit lies between 0.5, which is refused, and 1, which is copied. The text is copied as
// typed: " 42 " keeps its blanks and 1.5 is not rounded.
INSTANTIATE_TEST_SUITE_P(Cases, Copy,
    testing::Values(CopyCase { "90", true }, CopyCase { "1.5", true }, CopyCase { "1", true },
        CopyCase { " 42 ", true }, CopyCase { "0", false }, CopyCase { "", false },
        CopyCase { "letters", false }, CopyCase { "0.5", false }, CopyCase { "-90", false }));

TEST_F(MainLogic, AboutDisablesTheWindowFirst)
{
    logic.About_Click();
    // The logic disables the main window itself; the fake About only counts that it was shown.
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(view.about_shown, 1);
}

// The focus goes back where it was before About opened.
TEST_F(MainLogic, FocusAfterAbout)
{
    // The control focused when About opens, what happens to the controls while it is open, and
    // where the focus has to be once it closes.
    struct Case {
        const char* name;
        const char* focused;
        std::function<void(FakeMainView&)> meanwhile;
        const char* back_on;
    };
    // The focus returns to the control that had it, not to the About button as such. If none had
    // it, or if that control has been disabled since, it goes to chkMinutes instead.
    const Case cases[] = {
        { "About clicked", "cmdAbout", nullptr, "cmdAbout" },
        { "Alt+A from a box", "txtForward", nullptr, "txtForward" },
        { "from the preset list", "lstPresets", nullptr, "lstPresets" },
        { "nothing had it", "", nullptr, "chkMinutes" },
        { "the box that had it was disabled meanwhile", "txtHours",
            [](FakeMainView& v) { v.at("txtHours").enabled = false; }, "chkMinutes" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        // Enabled in each case, so that a disabled txtHours comes from the case's own step and not
        // from the way the design starts.
        rig.view.at("txtHours").enabled = true;
        rig.view.focus = c.focused;
        rig.logic.About_Click();
        // Disabling the window takes the focus away, as the toolkits do.
        rig.view.focus.clear();
        // A case built with nullptr holds an empty std::function, and calling that would throw.
        if (c.meanwhile)
            c.meanwhile(rig.view);
        rig.logic.About_Unload();
        EXPECT_TRUE(rig.view.enabled);
        EXPECT_EQ(rig.view.focus, c.back_on);
        // One call only: a first try on the disabled box followed by a second on chkMinutes would
        // end in the right place but be counted twice.
        EXPECT_EQ(rig.view.focus_calls, 1);
    }
}

// The window given back is restored first, then enabled, then focused: a
// minimised window cannot take the focus.
TEST_F(MainLogic, AboutUnloadRestoresTheWindowBeforeFocusingIt)
{
    view.focus = "cmdAbout";
    logic.About_Click();
    view.minimised = true;
    // Drops the "disable window" entry that About_Click has logged, so the list below holds the
    // steps of the unload alone.
    view.writes.clear();
    logic.About_Unload();
    EXPECT_EQ(view.writes,
        (std::vector<std::string> { "restore window", "enable window", "focus cmdAbout" }));
    EXPECT_FALSE(view.minimised);
}

// Closing the window ends the program even while About keeps it disabled.
TEST_F(MainLogic, CloseAndUnloadEndTheProgram)
{
    // The fake desktop counts the request to end and returns, so the test can go on and try the
    // next way out. Each handler has to ask once by itself, which makes 2 before About opens and 3
    // after.
    logic.Close_Click();
    logic.Unload();
    EXPECT_EQ(desktop.end_program_calls, 2);
    logic.About_Click();
    logic.Unload();
    EXPECT_EQ(desktop.end_program_calls, 3);
}

class FakeAboutView : public frmAboutView {
public:
    void Set_Caption(std::string_view text) override { caption = text; }
    // Logs the colour as a word to make the order of events easy to compare. A colour other than
    // the two expected ones becomes "?", which matches no expected list.
    void Set_Link_Color(Link link, Rgb color) override
    {
        events.push_back(std::string(link == Link::Pellowin_Home ? "home " : "tindrel ")
            + (color == Link_Pressed_Color ? "red"
                    : color == Link_Color  ? "blue"
                                           : "?"));
    }

    std::string caption;
    std::vector<std::string> events;
};

// Records the opened addresses among the colour changes.
class LinkDesktop : public RecordingDesktop {
public:
    // Holds a reference to the view's own event list, so colour changes and openings land in one
    // sequence. The list must outlive this desktop.
    explicit LinkDesktop(std::vector<std::string>& events)
        : m_events(events)
    {
    }
    void Open_Link(std::string_view target) override
    {
        // The base class still records the link, as the test of the addresses reads desktop.links
        // and not the events.
        RecordingDesktop::Open_Link(target);
        m_events.push_back("open " + std::string(target));
    }

private:
    std::vector<std::string>& m_events;
};

class AboutLogic : public testing::Test {
protected:
    // The main window has a view and a desktop of its own, so its start-up calls and messages do
    // not mix with those counted for About. The order matters: desktop takes view.events, and
    // logic takes view, main and desktop, so each must come after what it uses.
    FakeMainView main_view;
    RecordingDesktop main_desktop;
    frmMainLogic main { main_view, main_desktop, NumFormat { "." } };
    FakeAboutView view;
    LinkDesktop desktop { view.events };
    frmAboutLogic logic { view, main, desktop };
};

TEST_F(AboutLogic, LoadSetsItsOwnCaption)
{
    logic.Load();
    EXPECT_EQ(view.caption, About_Caption());
    // Counted on About's own desktop: loading this window makes the call once, apart from the main
    // window's.
    EXPECT_EQ(desktop.init_xp_calls, 1);
}

// A link opens once per click, after it has turned blue again.
TEST_F(AboutLogic, LinkPressesAndClicks)
{
    // Double is the press that a toolkit reports in place of the second Down of a double click;
    // the release after it comes as an ordinary Up.
    enum Kind { Down, Double, Up, Up_Outside };
    struct Step {
        Kind kind;
        MouseButton button = MouseButton::Left;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
    };
    const std::string open = "open " + std::string(Tindrel_Url);
    // In a double click the second press colours the link again, but its release opens nothing, so
    // one address is opened for Down, Up, Double, Up. The other buttons change the colour without
    // opening. After a left press, a right release turns the link blue and uses up the press, so
    // the left release that follows only sets blue again.
    const Case cases[] = {
        { "a click", { { Down }, { Up } }, { "tindrel red", "tindrel blue", open } },
        { "a double click opens once", { { Down }, { Up }, { Double }, { Up } },
            { "tindrel red", "tindrel blue", open, "tindrel red", "tindrel blue" } },
        { "two double clicks open twice",
            { { Down }, { Up }, { Double }, { Up }, { Down }, { Up }, { Double }, { Up } },
            { "tindrel red", "tindrel blue", open, "tindrel red", "tindrel blue", "tindrel red",
                "tindrel blue", open, "tindrel red", "tindrel blue" } },
        { "released beside the label", { { Down }, { Up_Outside } },
            { "tindrel red", "tindrel blue" } },
        { "the right button", { { Down, MouseButton::Right }, { Up, MouseButton::Right } },
            { "tindrel red", "tindrel blue" } },
        { "the middle button", { { Down, MouseButton::Middle }, { Up, MouseButton::Middle } },
            { "tindrel red", "tindrel blue" } },
        { "a right release ends a left press without a click",
            { { Down }, { Up, MouseButton::Right }, { Up } },
            { "tindrel red", "tindrel blue", "tindrel blue" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the log is cleared; the logic carries on from one case to the next. A case must
        // therefore end with a release, or its press would still be open when the next one starts.
        view.events.clear();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Down:
                logic.Link_MouseDown(Link::Tindrel, step.button);
                break;
            case Double:
                // The last argument marks the press as the second of a double click.
                logic.Link_MouseDown(Link::Tindrel, step.button, true);
                break;
            case Up:
                // The last argument says whether the pointer was still over the label when the
                // button came up; without that a release is no click.
                logic.Link_MouseUp(Link::Tindrel, step.button, true);
                break;
            case Up_Outside:
                logic.Link_MouseUp(Link::Tindrel, step.button, false);
                break;
            }
        }
        EXPECT_EQ(view.events, c.events);
    }
}

TEST_F(AboutLogic, EachLinkOpensItsOwnAddress)
{
    const std::pair<Link, std::string> links[] = {
        { Link::Pellowin_Home, std::string(Pellowin_Home_Url) },
        { Link::Tindrel, std::string(Tindrel_Url) },
    };
    for (const auto& [link, address] : links) {
        // Cleared for each link, so the comparison proves that one click opens one address and
        // that it is the right one.
        desktop.links.clear();
        logic.Link_MouseDown(link, MouseButton::Left);
        logic.Link_MouseUp(link, MouseButton::Left, true);
        EXPECT_EQ(desktop.links, std::vector { address });
    }
}

TEST_F(AboutLogic, UpdateButtonOnlyApologises)
{
    logic.Update_Click();
    // One message and nothing else: no address is opened and no link changes colour, as either
    // would show in the events.
    EXPECT_EQ(desktop.messages, std::vector { Not_Implemented });
    EXPECT_TRUE(view.events.empty());
}

TEST_F(AboutLogic, UnloadHandsTheMainWindowBack)
{
    main_view.focus = "txtForward";
    // Goes through the real main logic, because it is there that the focused control is
    // remembered; About's Unload has to lead back into it.
    main.About_Click();
    // Plays the loss of focus that comes with disabling the window, so the check at the end proves
    // that the focus was given back and had not simply stayed.
    main_view.focus.clear();
    logic.Unload();
    EXPECT_TRUE(main_view.enabled);
    EXPECT_EQ(main_view.focus, "txtForward");
}

} // namespace
