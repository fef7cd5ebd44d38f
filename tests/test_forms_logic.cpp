// The windows' event handling over fake controls: what both front ends share.
#include "forms/Centring.h"
#include "forms/Keys.h"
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
        for (const ControlDesign& design : frmMainDesign.controls)
            controls[std::string(design.name)] = { false, design.enabled,
                std::string(design.caption) };
    }

    bool Check_Value(MainCheckBox control) const override { return at(control).checked; }
    void Set_Check_Value(MainCheckBox control, bool checked) override
    {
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
    void Type(MainEditBox control, const char* text) { at(control).text = text; }

    // The four rows, Minutes to Weeks, as "[x]40 [x]1 [ ]0 [ ]0".
    std::string Rows() const
    {
        return user_cases::Rows_Text([&](std::string_view check, std::string_view box) {
            return user_cases::ShownRow { at(check).checked, at(box).enabled, at(box).text };
        });
    }

    FakeControl& at(std::string_view name) { return controls.find(name)->second; }
    const FakeControl& at(std::string_view name) const { return controls.find(name)->second; }

    std::map<std::string, FakeControl, std::less<>> controls;
    std::vector<std::string> writes;
    std::string caption;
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
    FakeMainView view;
    RecordingDesktop desktop;
    frmMainLogic logic { view, desktop, NumFormat { "." } };
};

class MainLogic : public testing::Test, protected MainRig { };

// The one place the tests spell what the top CMakeLists.txt sets; every
// other test, script and user case takes it from the build.
TEST(Identity, Title)
{
    EXPECT_EQ(App_Title, "Quelvane Ban Calculator");
}

TEST(Identity, Version)
{
    EXPECT_EQ(Main_Caption(), std::string(App_Title) + " - Version 1.0.7");
    EXPECT_EQ(About_Caption(), "About " + std::string(App_Title) + " Version 1.0.7");
}

TEST(Identity, Credit)
{
    EXPECT_EQ(frmAboutDesign.find("lblBy")->caption, "Program by Jastel Pellowin.");
}

TEST_F(MainLogic, LoadSetsTheCaptionAndResetsThroughTheFirstPreset)
{
    view.Tick("chkMinutes");
    view.Type("txtForward", "55");
    logic.Load();
    EXPECT_EQ(desktop.init_xp_calls, 1);
    EXPECT_EQ(view.caption, Main_Caption());
    EXPECT_EQ(view.shown_preset, 0u);
    EXPECT_EQ(view.Rows(), "[ ]0 [ ]0 [ ]0 [ ]0");
    EXPECT_EQ(view.Text("txtForward"), "0");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainLogic, TickingARowEnablesItsBoxAndKeepsItsText)
{
    view.Type("txtHours", "7");
    view.Tick("chkHours");
    logic.Check_Click(Unit::Hours);
    EXPECT_EQ(view.Rows(), "[ ]0 [x]7 [ ]0 [ ]0");
    view.Tick("chkHours", false);
    logic.Check_Click(Unit::Hours);
    EXPECT_EQ(view.Rows(), "[ ]0 [ ]7 [ ]0 [ ]0");
    EXPECT_EQ(view.writes, (std::vector<std::string> { "enable txtHours", "enable txtHours" }));
}

TEST_F(MainLogic, ButtonsRunTheCalculationsOnWhatTheUserTyped)
{
    view.Tick("chkHours");
    logic.Check_Click(Unit::Hours);
    view.Type("txtHours", "1.5");
    logic.Forward_Click();
    EXPECT_EQ(view.Text("txtForward"), "90");

    view.Type("txtForward", "6000");
    logic.Reverse_Click();
    EXPECT_EQ(view.Rows(), "[ ]0 [x]4 [x]4 [ ]0");
    EXPECT_EQ(view.Text("txtForward"), "6000");
}

// Only what differs is written: a box written with its own text would lose
// its caret, and a control written needlessly flickers.
TEST_F(MainLogic, ShowingTheStateWritesOnlyWhatChanged)
{
    struct Case {
        const char* name;
        std::function<void(FakeMainView&)> before;
        std::function<void(frmMainLogic&)> action;
        std::vector<std::string> writes;
    };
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
    BanState state;
    Read_State(view, state);
    EXPECT_FALSE(state.weeks.enabled());
    EXPECT_EQ(state.weeks.text, "2");
    EXPECT_TRUE(state.days.checked() && state.days.enabled());
    EXPECT_EQ(state.txtForward, "x");
}

struct KeyCase {
    const char* name;
    KeyStroke stroke;
    int code;
    WindowButton button = WindowButton::None;
    bool refused_in_box = false;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyDecisions : public testing::TestWithParam<KeyCase> { };

// As on Windows: what types 13 calculates, Esc and Enter press the window's
// buttons whatever the Shift key, and an Alt chord no access key took types
// nothing into a box.
TEST_P(KeyDecisions, AsWindowsDecides)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(Char_Code(c.stroke), c.code);
    EXPECT_EQ(Button_For_Key(c.stroke), c.button);
    EXPECT_EQ(Is_Unused_System_Key(c.stroke), c.refused_in_box);
}

constexpr auto Default = WindowButton::Default;
constexpr auto Cancel = WindowButton::Cancel;

INSTANTIATE_TEST_SUITE_P(Keys, KeyDecisions,
    testing::Values(
        KeyCase { "Return", { KeyName::Return, 0, false, false, false, U'\r' }, 13, Default },
        KeyCase {
            "keypad Enter", { KeyName::Keypad_Enter, 0, false, false, false, U'\r' }, 13, Default },
        KeyCase { "Shift+Return", { KeyName::Return, 0, true, false, false, U'\r' }, 13, Default },
        KeyCase { "Ctrl+M", { KeyName::Letter, 'M', false, true, false, U'\r' }, 13 },
        KeyCase { "Ctrl+Shift+M", { KeyName::Letter, 'M', true, true, false, 0 }, 13 },
        KeyCase { "Ctrl+Return", { KeyName::Return, 0, false, true, false, U'\r' }, 10 },
        KeyCase {
            "Ctrl+keypad Enter", { KeyName::Keypad_Enter, 0, false, true, false, U'\r' }, 10 },
        KeyCase { "Alt+Return", { KeyName::Return, 0, false, false, true, U'\r' }, 0,
            WindowButton::None, true },
        KeyCase { "Alt+M", { KeyName::Letter, 'M', false, false, true, U'm' }, 0,
            WindowButton::None, true },
        KeyCase { "Alt+Shift+H", { KeyName::Letter, 'H', true, false, true, U'H' }, 0,
            WindowButton::None, true },
        KeyCase {
            "Alt+5", { KeyName::Other, 0, false, false, true, U'5' }, 0, WindowButton::None, true },
        KeyCase {
            "Alt alone types nothing to refuse", { KeyName::Other, 0, false, false, true, 0 }, 0 },
        KeyCase { "Ctrl+J, a line feed", { KeyName::Letter, 'J', false, true, false, U'\n' }, 10 },
        KeyCase { "m", { KeyName::Letter, 'M', false, false, false, U'm' }, 'm' },
        KeyCase { "AltGr is Ctrl+Alt and types its character",
            { KeyName::Other, 0, false, true, true, U'@' }, '@' },
        KeyCase { "AltGr types a decimal separator", { KeyName::Other, 0, false, true, true, U'.' },
            '.' },
        KeyCase { "a digit", { KeyName::Other, 0, false, false, false, U'5' }, '5' },
        KeyCase { "a key that types nothing", { KeyName::Other, 0, false, false, false, 0 }, 0 },
        KeyCase { "Esc", { KeyName::Escape, 0, false, false, false, U'\x1b' }, 27, Cancel },
        KeyCase { "Shift+Esc", { KeyName::Escape, 0, true, false, false, U'\x1b' }, 27, Cancel },
        KeyCase { "Ctrl+Esc is the desktop's", { KeyName::Escape, 0, false, true, false, 0 }, 0 },
        KeyCase { "Alt+Esc is the desktop's", { KeyName::Escape, 0, false, false, true, 0 }, 0 }));

struct PasteCase {
    const char* name;
    std::u16string_view clipboard;
    std::size_t kept;
    std::optional<std::u16string_view> pasted;
    // The reader stopped at its limit with more to come.
    bool cut_short = false;
};

void PrintTo(const PasteCase& c, std::ostream* out)
{
    *out << c.name;
}

class Paste : public testing::TestWithParam<PasteCase> { };

// Taken whole or refused whole; only the line breaks a paste ends in go.
TEST_P(Paste, TakesTheTextWholeOrNothing)
{
    const PasteCase& c = GetParam();
    EXPECT_EQ(Pasted_Text(c.clipboard, c.kept, 10, c.cut_short), c.pasted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Paste,
    testing::Values(PasteCase { "a number", u"12", 0, u"12" },
        PasteCase { "a copied line", u"12\n", 0, u"12" },
        PasteCase { "a copied cell", u"12\r\n", 0, u"12" },
        PasteCase { "several line breaks at the end", u"1.5\r\n\r\n\n", 0, u"1.5" },
        PasteCase { "a Unicode line separator at the end", u"12\u2028", 0, u"12" },
        PasteCase { "two lines", u"12\n34", 0, std::nullopt },
        PasteCase { "two lines, Windows style", u"12\r\n34\r\n", 0, std::nullopt },
        PasteCase { "a line break first", u"\n12", 0, std::nullopt },
        PasteCase { "a paragraph separator inside", u"1\u20292", 0, std::nullopt },
        PasteCase { "only a line break: nothing to insert", u"\r\n", 0, u"" },
        PasteCase { "an empty clipboard", u"", 3, u"" },
        PasteCase { "up to the bound", u"12345", 5, u"12345" },
        PasteCase { "its line break does not count", u"12345\n", 5, u"12345" },
        PasteCase { "one past the bound", u"123456", 5, std::nullopt },
        PasteCase { "a box already past its bound", u"", 11, std::nullopt },
        // An emoji is two code units, as both toolkits count.
        PasteCase { "characters outside the first plane count two", u"\U0001F600\U0001F600", 7,
            std::nullopt },
        // Odd bytes, read as Windows reads a clipboard text.
        PasteCase { "a NUL ends the text", std::u16string_view(u"4\0 5", 4), 0, u"4" },
        PasteCase {
            "a NUL hides a line break after it", std::u16string_view(u"4\0\n5", 4), 0, u"4" },
        PasteCase { "a NUL first: nothing to insert",
            std::u16string_view(u"\0"
                                u"12",
                3),
            0, u"" },
        PasteCase { "a leading byte-order mark goes", u"\uFEFF90", 0, u"90" },
        PasteCase { "so it does not count", u"\uFEFF12345", 5, u"12345" },
        PasteCase { "a second one stays", u"\uFEFF\uFEFF9", 0, u"\uFEFF9" },
        PasteCase { "a byte-order mark inside stays", u"9\uFEFF0", 0, u"9\uFEFF0" },
        // A huge clipboard read no further than the limit.
        PasteCase { "cut short: refused unread", u"1234", 0, std::nullopt, true },
        PasteCase { "cut short after a NUL: what it ends",
            std::u16string_view(u"12\0"
                                u"3",
                4),
            0, u"12", true }));

TEST_F(MainLogic, OnlyCharacterCode13Calculates)
{
    view.Tick("chkDays");
    logic.Check_Click(Unit::Days);
    view.Type("txtDays", "1");
    for (const int code : { 10, int('m'), 0 })
        logic.Unit_KeyPress(code);
    EXPECT_EQ(view.Text("txtForward"), "0");
    logic.Unit_KeyPress(13);
    EXPECT_EQ(view.Text("txtForward"), "1440");

    view.Type("txtForward", "100");
    logic.Forward_KeyPress(10);
    EXPECT_EQ(view.Rows(), "[ ]0 [ ]0 [x]1 [ ]0");
    logic.Forward_KeyPress(13);
    EXPECT_EQ(view.Rows(), "[x]40 [x]1 [ ]0 [ ]0");
}

// The list always shows what was last applied, and every pick applies.
TEST_F(MainLogic, PresetListEvents)
{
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
        const char* rows;
    };
    const std::size_t week = 11, day = 8, hour = 3;
    const Case cases[] = {
        { "a key on the closed list applies", { { Change, week } }, std::nullopt, "10080",
            "[ ]0 [ ]0 [ ]0 [x]1" },
        { "a pick from the dropped list applies", { { Dropped_Change, day }, { Pick, day } },
            std::nullopt, "1440", "[ ]0 [ ]0 [x]1 [ ]0" },
        { "keys in the dropped list then Esc: back to the applied entry",
            { { Change, week }, { Dropped_Change, day }, { Dropped_Change, hour }, { Close_Up } },
            week, "10080", "[ ]0 [ ]0 [ ]0 [x]1" },
        { "the change that follows a pick applies nothing more",
            { { Pick, hour }, { Change, hour } }, std::nullopt, "60", "[ ]0 [x]1 [ ]0 [ ]0" },
        { "closing up after a pick keeps the pick", { { Pick, day }, { Close_Up } }, day, "1440",
            "[ ]0 [ ]0 [x]1 [ ]0" },
        { "Disable Presets resets", { { Change, week }, { Change, 0 } }, std::nullopt, "0",
            "[ ]0 [ ]0 [ ]0 [ ]0" },
        { "an index past the list applies nothing", { { Pick, PresetTable.size() }, { Close_Up } },
            0, "0", "[ ]0 [ ]0 [ ]0 [ ]0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Change:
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
        void (*act)(MainRig&);
        std::vector<std::string> announced;
    };
    const std::size_t hour = 3;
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
        c.act(rig);
        EXPECT_EQ(rig.view.announced, c.announced);
    }
}

TEST_F(MainLogic, PickingTheEntryShownAppliesItAgain)
{
    logic.Presets_Pick(11);
    view.Type("txtForward", "5");
    view.Tick("chkMinutes");
    logic.Check_Click(Unit::Minutes);
    logic.Presets_Pick(11);
    EXPECT_EQ(view.Text("txtForward"), "10080");
    EXPECT_EQ(view.Rows(), "[ ]0 [ ]0 [ ]0 [x]1");
}

struct CopyCase {
    const char* text;
    bool copies;
};

// Names the case in test output.
void PrintTo(const CopyCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class Copy : public MainLogic, public testing::WithParamInterface<CopyCase> { };

TEST_P(Copy, PutsTheTextOnTheClipboardOrRefuses)
{
    view.Type("txtForward", GetParam().text);
    view.clipboard = "before";
    logic.Copy_Click();
    if (GetParam().copies) {
        EXPECT_EQ(view.clipboard, GetParam().text);
        EXPECT_TRUE(desktop.messages.empty());
    } else {
        EXPECT_EQ(view.clipboard, "before");
        const RecordedMessage refusal { "Nothing to copy!", MessageIcon::Critical, "Error" };
        EXPECT_EQ(desktop.messages, std::vector { refusal });
    }
    EXPECT_EQ(view.Text("txtForward"), GetParam().text);
    EXPECT_TRUE(view.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Copy,
    testing::Values(CopyCase { "90", true }, CopyCase { "1.5", true }, CopyCase { "1", true },
        CopyCase { " 42 ", true }, CopyCase { "0", false }, CopyCase { "", false },
        CopyCase { "letters", false }, CopyCase { "0.5", false }, CopyCase { "-90", false }));

TEST_F(MainLogic, AboutDisablesTheWindowFirst)
{
    logic.About_Click();
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(view.about_shown, 1);
}

// The focus goes back where it was before About opened.
TEST_F(MainLogic, FocusAfterAbout)
{
    struct Case {
        const char* name;
        const char* focused;
        std::function<void(FakeMainView&)> meanwhile;
        const char* back_on;
    };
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
        rig.view.at("txtHours").enabled = true;
        rig.view.focus = c.focused;
        rig.logic.About_Click();
        // Disabling the window takes the focus away, as the toolkits do.
        rig.view.focus.clear();
        if (c.meanwhile)
            c.meanwhile(rig.view);
        rig.logic.About_Unload();
        EXPECT_TRUE(rig.view.enabled);
        EXPECT_EQ(rig.view.focus, c.back_on);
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
    view.writes.clear();
    logic.About_Unload();
    EXPECT_EQ(view.writes,
        (std::vector<std::string> { "restore window", "enable window", "focus cmdAbout" }));
    EXPECT_FALSE(view.minimised);
}

// Closing the window ends the program even while About keeps it disabled.
TEST_F(MainLogic, CloseAndUnloadEndTheProgram)
{
    logic.Close_Click();
    logic.Unload();
    EXPECT_EQ(desktop.end_program_calls, 2);
    logic.About_Click();
    logic.Unload();
    EXPECT_EQ(desktop.end_program_calls, 3);
}

struct CentreCase {
    const char* name;
    int width, height;
    FrameMargins frame;
    ScreenRect area;
    ScreenPoint client;
};

void PrintTo(const CentreCase& c, std::ostream* out)
{
    *out << c.name;
}

class Centring : public testing::TestWithParam<CentreCase> { };

TEST_P(Centring, CentresTheFramedWindow)
{
    const CentreCase& c = GetParam();
    EXPECT_EQ(Centred_Client_Position(c.width, c.height, c.frame, c.area), c.client);
}

INSTANTIATE_TEST_SUITE_P(Cases, Centring,
    testing::Values(CentreCase { "no frame", 449, 311, {}, { 0, 0, 1024, 768 }, { 287, 228 } },
        // 22 px of title bar and 1 px borders: the frame, not the client, is centred.
        CentreCase { "title bar", 449, 311, { 1, 22, 1, 1 }, { 0, 0, 1024, 768 }, { 287, 239 } },
        CentreCase { "a work area beside a panel", 402, 145, { 4, 30, 4, 4 }, { 64, 24, 960, 744 },
            { 343, 336 } },
        CentreCase { "larger than the area keeps its title bar on screen", 449, 311,
            { 1, 22, 1, 1 }, { 0, 0, 400, 300 }, { 1, 22 } }));

class FakeAboutView : public frmAboutView {
public:
    void Set_Caption(std::string_view text) override { caption = text; }
    void Set_Link_Color(Link link, Rgb color) override
    {
        events.push_back(std::string(link == Link::PellowinHome ? "home " : "tindrel ")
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
    explicit LinkDesktop(std::vector<std::string>& events)
        : m_events(events)
    {
    }
    void Open_Link(std::string_view target) override
    {
        RecordingDesktop::Open_Link(target);
        m_events.push_back("open " + std::string(target));
    }

private:
    std::vector<std::string>& m_events;
};

class AboutLogic : public testing::Test {
protected:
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
    EXPECT_EQ(desktop.init_xp_calls, 1);
}

// A link opens once per click, after it has turned blue again.
TEST_F(AboutLogic, LinkPressesAndClicks)
{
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
    const std::string open = "open https://tindrel.example/";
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
        view.events.clear();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Down:
                logic.Link_MouseDown(Link::Tindrel, step.button);
                break;
            case Double:
                logic.Link_MouseDown(Link::Tindrel, step.button, true);
                break;
            case Up:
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
        { Link::PellowinHome, "https://pellowin.example/" },
        { Link::Tindrel, "https://tindrel.example/" },
    };
    for (const auto& [link, address] : links) {
        desktop.links.clear();
        logic.Link_MouseDown(link, MouseButton::Left);
        logic.Link_MouseUp(link, MouseButton::Left, true);
        EXPECT_EQ(desktop.links, std::vector { address });
    }
}

TEST_F(AboutLogic, UpdateButtonOnlyApologises)
{
    logic.Update_Click();
    const RecordedMessage notice { "This feature is not currently implimented, sorry.",
        MessageIcon::Exclamation, "Warning" };
    EXPECT_EQ(desktop.messages, std::vector { notice });
    EXPECT_TRUE(view.events.empty());
}

TEST_F(AboutLogic, UnloadHandsTheMainWindowBack)
{
    main_view.focus = "txtForward";
    main.About_Click();
    main_view.focus.clear();
    logic.Unload();
    EXPECT_TRUE(main_view.enabled);
    EXPECT_EQ(main_view.focus, "txtForward");
}

} // namespace
