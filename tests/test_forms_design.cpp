// The window design tables themselves: what both front ends build from.
#include "forms/AccessibleNames.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "tests/Windows.h"

#include "shell/Identity.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

using namespace qbc;

namespace {

// The name's prefix says the control's kind.
ControlKind Kind_By_Name(std::string_view name)
{
    // The lookup takes the first three letters. An unknown prefix makes at() throw, which fails
    // the test, so a new kind of control needs its entry here.
    const std::map<std::string_view, ControlKind> prefixes = {
        { "fra", ControlKind::Frame },
        { "lbl", ControlKind::Label },
        { "chk", ControlKind::Check_Box },
        { "txt", ControlKind::Edit_Box },
        { "cmd", ControlKind::Push_Button },
        { "lst", ControlKind::Drop_Down_List },
        { "url", ControlKind::Link_Label },
        { "img", ControlKind::Picture_Box },
    };
    return prefixes.at(name.substr(0, 3));
}

bool Inside(const TwipsRect& inner, const TwipsRect& outer)
{
    // Shared edges count as inside, so a rectangle lies inside itself and a control may fill its
    // container exactly.
    return inner.left >= outer.left && inner.top >= outer.top
        && inner.left + inner.width <= outer.left + outer.width
        && inner.top + inner.height <= outer.top + outer.height;
}

// The parameter is a pointer, so the tests see the design's own controls and can compare their
// addresses.
class Design : public testing::TestWithParam<const WindowDesign*> { };

TEST_P(Design, NamesKindsAndTabOrderAgree)
{
    const WindowDesign& window = *GetParam();
    // Counts how often the tab order names a control, so a name listed twice shows up as 2.
    std::map<std::string_view, int> in_tab_order;
    for (const std::string_view name : window.tab_order)
        ++in_tab_order[name];
    for (const ControlDesign& control : window.controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(control.kind, Kind_By_Name(control.name));
        // Compares addresses, not names: find returns one control for a name, so of two that share
        // it at least one fails here.
        EXPECT_EQ(window.find(control.name), &control) << "a second control of this name";
        EXPECT_EQ(in_tab_order[control.name], 1) << "place in the tab order";
    }
    // Looking up a missing name above adds it with a count of 0, so the map now holds the
    // controls' names and the tab order's together. With unique control names, a larger size means
    // the tab order has a name that no control bears.
    EXPECT_EQ(in_tab_order.size(), window.controls.size()) << "tab order names an unknown control";
}

TEST_P(Design, EveryControlLiesInItsContainer)
{
    const WindowDesign& window = *GetParam();
    const TwipsRect client { 0, 0, window.client_width, window.client_height };
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const ControlDesign& control = window.controls[i];
        SCOPED_TRACE(std::string(control.name));
        // Client_Place gives the position in the window, while the place compared with the frame
        // below is relative to that frame, hence the outer rectangle there starting at 0, 0.
        EXPECT_TRUE(Inside(window.Client_Place(control), client));
        if (control.container.empty())
            continue;
        const ControlDesign* frame = window.find(control.container);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->kind, ControlKind::Frame);
        EXPECT_TRUE(Inside(control.place, { 0, 0, frame->place.width, frame->place.height }));
        // The pointer difference is the frame's index in the list. It must be below the control's
        // own, which also rules out a control that contains itself.
        EXPECT_LT(frame - window.controls.data(), std::ptrdiff_t(i)) << "built before its frame";
    }
}

// Whatever lies over a frame is the frame's, placed inside it: moving the
// frame moves all of it.
TEST_P(Design, WhatLiesOverAFrameIsInIt)
{
    const WindowDesign& window = *GetParam();
    for (const ControlDesign& frame : window.controls) {
        if (frame.kind != ControlKind::Frame)
            continue;
        // A control counts as lying over the frame when it is wholly inside it; other frames are
        // passed over.
        for (const ControlDesign& control : window.controls)
            if (control.kind != ControlKind::Frame
                && Inside(window.Client_Place(control), frame.place))
                EXPECT_EQ(control.container, frame.name) << std::string(control.name);
    }
}

// A control lying over a frame it does not belong to must come after the
// frame, or the frame is drawn over it.
TEST_P(Design, FramesComeBeforeWhatLiesOverThem)
{
    const WindowDesign& window = *GetParam();
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const ControlDesign& frame = window.controls[i];
        if (frame.kind != ControlKind::Frame)
            continue;
        // Only the controls before the frame matter here, as later ones are drawn over it.
        for (std::size_t j = 0; j < i; ++j) {
            const ControlDesign& earlier = window.controls[j];
            EXPECT_FALSE(earlier.kind != ControlKind::Frame
                && Inside(window.Client_Place(earlier), frame.place))
                << std::string(earlier.name) << " lies under " << std::string(frame.name);
        }
    }
}

TEST_P(Design, AtMostOneDefaultAndExactlyOneCancelButton)
{
    // The flags add up as 0 or 1. A window may go without a default button, but it needs one
    // cancel button.
    int defaults = 0, cancels = 0;
    for (const ControlDesign& control : GetParam()->controls) {
        if (control.is_default || control.is_cancel) {
            EXPECT_EQ(control.kind, ControlKind::Push_Button) << std::string(control.name);
        }
        defaults += control.is_default;
        cancels += control.is_cancel;
    }
    EXPECT_LE(defaults, 1);
    EXPECT_EQ(cancels, 1);
}

// A screen reader has a name for whatever a user operates or lands on, and
// an edit box is never named by the value it shows.
TEST_P(Design, EveryControlAUserReachesHasAName)
{
    const WindowDesign& window = *GetParam();
    for (const ControlDesign& control : window.controls) {
        SCOPED_TRACE(std::string(control.name));
        // A label named here must exist and be another control, since a control labelled by itself
        // would gain no name from it.
        if (!control.labelled_by.empty()) {
            const ControlDesign* label = window.find(control.labelled_by);
            ASSERT_NE(label, nullptr) << "labelled by an unknown control";
            EXPECT_NE(label, &control);
        }
        if (control.kind == ControlKind::Edit_Box)
            EXPECT_FALSE(control.labelled_by.empty());
        // Link labels are asked for by kind, because a user operates them whether or not
        // Takes_Focus counts them in.
        if (Takes_Focus(control.kind) || control.kind == ControlKind::Link_Label)
            EXPECT_NE(Accessible_Name(window, control), "");
    }
}

std::vector<const WindowDesign*> Listed_Designs()
{
    std::vector<const WindowDesign*> designs;
    // Taken by reference, so that the pointers lead into the list itself and stay valid when the
    // tests run, long after this function has returned.
    for (const test::TestedWindow& window : test::Windows)
        designs.push_back(&window.design);
    return designs;
}

INSTANTIATE_TEST_SUITE_P(Windows, Design, testing::ValuesIn(Listed_Designs()),
    [](const auto& info) { return std::string(info.param->name); });

TEST(MainDesign, IsTitledAsTheProgram)
{
    EXPECT_EQ(frmMainDesign.caption, App_Title);
    EXPECT_TRUE(frmMainDesign.min_button);
    EXPECT_FALSE(frmMainDesign.max_button);
    EXPECT_FALSE(frmAboutDesign.min_button || frmAboutDesign.max_button);
    // The links show what they open.
    EXPECT_EQ(frmAboutDesign.find("urlTindrel")->caption, Tindrel_Url);
    EXPECT_EQ(frmAboutDesign.find("urlPellowinHome")->caption, Pellowin_Home_Url);
}

TEST(Spoken, DropsTheAccessKeyMarker)
{
    // One marker is dropped and the letter after it kept; a doubled one stands for a single
    // ampersand, and one at the very end, with no letter to mark, stays as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "C&opy", "Copy" },
        { "Presets:", "Presets:" },
        { "Salt && Pepper", "Salt & Pepper" },
        { "Trailing&", "Trailing&" },
        { "", "" },
    };
    for (const auto& [caption, spoken] : cases)
        EXPECT_EQ(Spoken(caption), spoken) << caption;
}

} // namespace
