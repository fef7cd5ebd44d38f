// The calculator window's design.
#pragma once

#include "core/BanCalc.h"
#include "core/Presets.h"
#include "forms/Design.h"
#include "shell/Identity.h"

namespace qbc {

// The pieces frmMainDesign is made of.
namespace main_design {

using enum ControlKind;

// The unit rows lie in fraBan.
constexpr ControlDesign Unit_Check(std::string_view name, std::string_view caption, int top)
{
    return { .name = name,
        .kind = Check_Box,
        .container = "fraBan",
        .place = { 240, top, 975, 255 },
        .caption = caption };
}

// Far beyond any number the boxes take, yet short enough that a box holding
// it still answers at once and idles: the line edits lay out their whole
// text at every caret blink, and a paste of megabytes never went idle.
inline constexpr int Edit_Box_Max_Length = 65536;

constexpr ControlDesign Edit(std::string_view name, std::string_view frame, TwipsRect place,
    bool enabled, std::string_view labelled_by)
{
    return { .name = name,
        .kind = Edit_Box,
        .container = frame,
        .place = place,
        .caption = "0",
        .labelled_by = labelled_by,
        .pointer = MousePointer::Text_Cursor,
        .enabled = enabled,
        .max_length = Edit_Box_Max_Length };
}

// Named after its row's check box, which lies beside it.
constexpr ControlDesign Unit_Edit(std::string_view name, std::string_view check, int top)
{
    return Edit(name, "fraBan", { 1200, top, 1575, 285 }, false, check);
}

// Makes the label a child of its frame, so its place counts from the frame's corner. lblAnswer, at
// 1440 in fraMinutes, which is itself at 3360, lands at 4800 in the window, just right of
// txtForward, which ends at 3600 + 1095 = 4695. The frame has to come earlier in Controls, because
// Build_Controls looks up the parent among the controls already built.
constexpr ControlDesign Frame_Label(std::string_view name, std::string_view frame, TwipsRect place,
    std::string_view caption, bool wrap = false)
{
    return { .name = name,
        .kind = Label,
        .container = frame,
        .place = place,
        .caption = caption,
        .transparent = true,
        .word_wrap = wrap };
}

constexpr ControlDesign Button(std::string_view name, std::string_view frame, TwipsRect place,
    std::string_view caption, std::string_view described_by = {})
{
    return { .name = name,
        .kind = Push_Button,
        .container = frame,
        .place = place,
        .caption = caption,
        .described_by = described_by };
}

// Frames first: whatever lies over a frame is drawn above it. Whatever lies
// over a frame is the frame's and is placed inside it.
inline constexpr ControlDesign Controls[] = {
    { .name = "fraBan",
        .kind = Frame,
        .place = { 120, 120, 3015, 1935 },
        .caption = "Ban Length in Real Time" },
    { .name = "fraMinutes",
        .kind = Frame,
        .place = { 3360, 120, 3255, 855 },
        .caption = "Minutes for Quelvane Server" },
    { .name = "fraMisc",
        .kind = Frame,
        .place = { 3360, 1200, 3255, 855 },
        .caption = "Misc Options" },
    { .name = "fraCalc",
        .kind = Frame,
        .place = { 120, 2280, 6495, 1815 },
        .caption = "Calculations" },

    Unit_Check("chkMinutes", "Minutes", 360),
    Unit_Edit("txtMinutes", "chkMinutes", 360),
    Unit_Check("chkHours", "Hours", 720),
    Unit_Edit("txtHours", "chkHours", 720),
    Unit_Check("chkDays", "Days", 1080),
    Unit_Edit("txtDays", "chkDays", 1080),
    Unit_Check("chkWeeks", "Weeks", 1440),
    Unit_Edit("txtWeeks", "chkWeeks", 1440),

    Frame_Label("lblAnswer", "fraMinutes", { 1440, 400, 615, 255 }, "minutes."),
    Edit("txtForward", "fraMinutes", { 240, 360, 1095, 285 }, true, "fraMinutes"),
    Button("cmdCopy", "fraMinutes", { 2280, 360, 735, 285 }, "C&opy"),

    Frame_Label("lblPreset", "fraMisc", { 240, 370, 615, 255 }, "Presets:"),
    { .name = "lstPresets",
        .kind = Drop_Down_List,
        .container = "fraMisc",
        .place = { 960, 315, 2055, 315 },
        .labelled_by = "lblPreset",
        .dropped_rows = static_cast<int>(PresetTable.size()) },

    Frame_Label("lblForward", "fraCalc", { 2040, 360, 4335, 495 },
        "Forward calculation is to convert a real time ban length into minutes for your "
        "Quelvane server.",
        true),
    Frame_Label("lblReverse", "fraCalc", { 2040, 960, 4335, 495 },
        "Reverse calculation is to convert minutes from your Quelvane server into a real time "
        "ban length.",
        true),
    { .name = "lblEnter",
        .kind = Label,
        .container = "fraCalc",
        .place = { 120, 1440, 6255, 255 },
        .caption = "You can hit ENTER in any text box above to quickly calculate.",
        .font = FontChoice::Sans_Bold,
        .transparent = true },
    Button("cmdForward", "fraCalc", { 240, 360, 1695, 375 }, "&Forward Calculate", "lblForward"),
    Button("cmdReverse", "fraCalc", { 240, 960, 1695, 375 }, "&Reverse Calculate", "lblReverse"),

    Button("cmdAbout", {}, { 4080, 4200, 1215, 375 }, "&About"),
    { .name = "cmdClose",
        .kind = Push_Button,
        .place = { 5400, 4200, 1215, 375 },
        .caption = "&Close",
        .is_cancel = true },
};

// Sets the focus order apart from the drawing order in Controls: after lstPresets come cmdAbout
// and cmdClose, and only then cmdForward and cmdReverse. Build_Controls chains each name to the
// one before it and skips any that it cannot find or whose kind takes no focus.
inline constexpr std::string_view Tab_Order[] = {
    "fraBan",
    "chkMinutes",
    "txtMinutes",
    "chkHours",
    "txtHours",
    "chkDays",
    "txtDays",
    "chkWeeks",
    "txtWeeks",
    "fraMinutes",
    "txtForward",
    "lblAnswer",
    "cmdCopy",
    "fraMisc",
    "lblPreset",
    "lstPresets",
    "cmdAbout",
    "cmdClose",
    "fraCalc",
    "cmdForward",
    "lblForward",
    "cmdReverse",
    "lblReverse",
    "lblEnter",
};

} // namespace main_design

// Build_Controls fixes the window at this size, so a control placed beyond it cannot be brought
// into view. The right margin equals the left one: fraCalc ends at 120 + 6495 = 6615, which leaves
// 120 of 6735.
inline constexpr WindowDesign frmMainDesign = {
    .name = "frmMain",
    .caption = App_Title,
    .client_width = 6735,
    .client_height = 4665,
    .min_button = true,
    .controls = main_design::Controls,
    .tab_order = main_design::Tab_Order,
};

static_assert(Names_Resolve(frmMainDesign));

// A control of the main window, named in the code: of any kind, or of the
// kind the code needs.
using MainControl = Control<frmMainDesign>;
using MainCheckBox = KindControl<frmMainDesign, ControlKind::Check_Box>;
using MainEditBox = KindControl<frmMainDesign, ControlKind::Edit_Box>;
using MainButton = KindControl<frmMainDesign, ControlKind::Push_Button>;
using MainList = KindControl<frmMainDesign, ControlKind::Drop_Down_List>;

// Each unit's row: its check box and the edit box that check enables.
struct UnitRowControls {
    Unit unit;
    MainCheckBox check;
    MainEditBox box;
};

// Read_State and Show_State walk this table, so a unit missing here would be neither read from the
// window nor written to it.
inline constexpr UnitRowControls Unit_Rows[] = {
    { Unit::Minutes, "chkMinutes", "txtMinutes" },
    { Unit::Hours, "chkHours", "txtHours" },
    { Unit::Days, "chkDays", "txtDays" },
    { Unit::Weeks, "chkWeeks", "txtWeeks" },
};

} // namespace qbc
