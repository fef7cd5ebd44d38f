// The windows' event handling over fake controls: what both front ends share.
#include "forms/frmAboutLogic.h"
#include "forms/frmMainLogic.h"

#include "RecordingDesktop.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

using namespace qbc;

namespace {

// Controls as plain values, the way the user left them.
class FakeMainView : public frmMainView {
public:
    void Read_State(BanState& state) const override
    {
        for (const Unit unit : All_Units) {
            state.row(unit).Set_Checked(controls.row(unit).checked());
            state.row(unit).text = controls.row(unit).text;
        }
        state.txtForward = controls.txtForward;
    }
    void Show_State(const BanState& state) override { controls = state; }
    void Set_Caption(std::string_view text) override { caption = text; }
    void Select_Preset(std::size_t index) override { selected_preset = index; }
    void Set_Clipboard_Text(std::string_view text) override { clipboard = text; }
    void Set_Enabled(bool on) override { enabled = on; }
    void Take_Focus() override { ++focus_calls; }
    void Show_About() override { ++about_shown; }

    BanState controls;
    std::string caption;
    std::optional<std::size_t> selected_preset;
    std::optional<std::string> clipboard;
    bool enabled = true;
    int focus_calls = 0;
    int about_shown = 0;
};

class MainLogic : public testing::Test {
protected:
    FakeMainView view;
    RecordingDesktop desktop;
    frmMainLogic logic{view, desktop, NumFormat{"."}};
};

TEST_F(MainLogic, LoadSetsTheCaptionAndResetsThroughTheFirstPreset)
{
    view.controls.minutes.Set_Checked(true);
    view.controls.txtForward = "55";
    logic.Load();
    EXPECT_EQ(desktop.init_xp_calls, 1);
    EXPECT_EQ(view.caption, "Quelvane Ban Calculator - Version 1.0.7");
    EXPECT_EQ(view.selected_preset, 0u);
    EXPECT_EQ(view.controls, BanState{});
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainLogic, TickingARowEnablesItsBoxAndKeepsItsText)
{
    view.controls.hours.text = "7";
    view.controls.hours.Set_Checked(true);
    logic.Check_Click(Unit::Hours);
    EXPECT_TRUE(logic.state().hours.enabled());
    view.controls.hours.Set_Checked(false);
    logic.Check_Click(Unit::Hours);
    EXPECT_FALSE(logic.state().hours.enabled());
    EXPECT_EQ(view.controls.hours.text, "7");
}

TEST_F(MainLogic, EnterCalculatesAndOtherKeysDoNot)
{
    view.controls.days.Set_Checked(true);
    view.controls.days.text = "1";
    logic.Unit_KeyPress('1');
    EXPECT_EQ(view.controls.txtForward, "0");
    logic.Unit_KeyPress(13);
    EXPECT_EQ(view.controls.txtForward, "1440");

    view.controls.txtForward = "100";
    logic.Forward_KeyPress('a');
    EXPECT_FALSE(view.controls.hours.checked());
    logic.Forward_KeyPress(13);
    EXPECT_EQ(view.controls.hours.text, "1");
    EXPECT_EQ(view.controls.minutes.text, "40");
    EXPECT_FALSE(view.controls.days.checked());
}

TEST_F(MainLogic, ButtonsRunTheCalculationsOnWhatTheUserTyped)
{
    view.controls.hours.Set_Checked(true);
    view.controls.hours.text = "1.5";
    logic.Forward_Click();
    EXPECT_EQ(view.controls.txtForward, "90");

    view.controls.txtForward = "6000";
    logic.Reverse_Click();
    EXPECT_EQ(view.controls.days.text, "4");
    EXPECT_EQ(view.controls.hours.text, "4");
    EXPECT_FALSE(view.controls.hours.text.empty());
    EXPECT_EQ(view.controls.txtForward, "6000");
}

TEST_F(MainLogic, PresetPickSplitsTheMinutes)
{
    logic.Presets_Click("1 Week");
    EXPECT_EQ(view.controls.txtForward, "10080");
    EXPECT_TRUE(view.controls.weeks.checked());
    logic.Presets_Click("1 Week");
    EXPECT_EQ(view.controls.weeks.text, "1");
}

struct CopyCase {
    const char* text;
    bool copies;
};

// Names the case in test output.
void PrintTo(const CopyCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class Copy : public MainLogic, public testing::WithParamInterface<CopyCase> {};

TEST_P(Copy, PutsTheTextOnTheClipboardOrRefuses)
{
    view.controls.txtForward = GetParam().text;
    view.clipboard = "before";
    logic.Copy_Click();
    if (GetParam().copies) {
        EXPECT_EQ(view.clipboard, GetParam().text);
        EXPECT_TRUE(desktop.messages.empty());
    } else {
        EXPECT_EQ(view.clipboard, "before");
        const RecordedMessage refusal{"Nothing to copy!", MessageIcon::Critical, "Error"};
        EXPECT_EQ(desktop.messages, std::vector{refusal});
    }
    EXPECT_EQ(view.controls.txtForward, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Copy, testing::Values(
    CopyCase{"90", true},
    CopyCase{"1.5", true},
    CopyCase{"1", true},
    CopyCase{" 42 ", true},
    CopyCase{"0", false},
    CopyCase{"", false},
    CopyCase{"letters", false},
    CopyCase{"0.5", false},
    CopyCase{"-90", false}));

TEST_F(MainLogic, AboutDisablesTheWindowFirst)
{
    logic.About_Click();
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(view.about_shown, 1);
}

TEST_F(MainLogic, CloseAndUnloadEndTheProgram)
{
    logic.Close_Click();
    logic.Unload();
    EXPECT_EQ(desktop.end_program_calls, 2);
}

class FakeAboutView : public frmAboutView {
public:
    void Set_Caption(std::string_view text) override { caption = text; }
    void Set_Link_Color(Link link, Rgb color) override { colors.push_back({link, color}); }

    std::string caption;
    std::vector<std::pair<Link, Rgb>> colors;
};

class AboutLogic : public testing::Test {
protected:
    FakeMainView main;
    FakeAboutView view;
    RecordingDesktop desktop;
    frmAboutLogic logic{view, main, desktop};
};

TEST_F(AboutLogic, LoadSetsItsOwnCaption)
{
    logic.Load();
    EXPECT_EQ(view.caption, "About Quelvane Ban Calculator Version 1.0.7");
    EXPECT_EQ(desktop.init_xp_calls, 1);
}

TEST_F(AboutLogic, LinkIsRedWhilePressedThenBlueThenOpened)
{
    for (const Link link : {Link::PellowinHome, Link::Tindrel}) {
        view.colors.clear();
        desktop.links.clear();
        logic.Link_MouseDown(link);
        logic.Link_MouseUp(link);
        logic.Link_Click(link);
        const std::vector<std::pair<Link, Rgb>> expected = {{link, Rgb{255, 0, 0}}, {link, Rgb{0, 0, 255}}};
        EXPECT_EQ(view.colors, expected);
        EXPECT_EQ(desktop.links, std::vector{std::string(Link_Target(link))});
    }
    EXPECT_NE(Link_Target(Link::PellowinHome), Link_Target(Link::Tindrel));
}

TEST_F(AboutLogic, UpdateButtonOnlyApologises)
{
    logic.Update_Click();
    const RecordedMessage notice{"This feature is not currently implimented, sorry.",
                                 MessageIcon::Exclamation, "Warning"};
    EXPECT_EQ(desktop.messages, std::vector{notice});
    EXPECT_TRUE(view.colors.empty());
    EXPECT_TRUE(desktop.links.empty());
}

TEST_F(AboutLogic, UnloadHandsTheMainWindowBack)
{
    main.enabled = false;
    logic.Unload();
    EXPECT_TRUE(main.enabled);
    EXPECT_EQ(main.focus_calls, 1);
}

} // namespace
