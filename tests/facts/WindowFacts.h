// What the windows must show, written down once for the tests and kept apart
// from the product: every control's kind, place in twips, caption, font and
// place in the tab order, the client sizes, the unit rows, the messages and
// the presets.
// The tests check both programs against this record, so a fault in the
// designs or in how a toolkit lays them out cannot agree with itself.
// Nothing here is read from the designs.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace facts {

enum class Kind {
    Frame,
    Label,
    Check_Box,
    Edit_Box,
    Push_Button,
    Drop_Down_List,
    Link_Label,
    Picture_Box,
};

// Set only where a control does not use its window's default font.
struct Font {
    std::string_view face;
    double points;
    bool bold;
    bool underline;
};

inline constexpr Font Sans_Bold = { "MS Sans Serif", 8.25, true, false };
inline constexpr Font Trebuchet_Bold = { "Trebuchet MS", 11.25, true, false };
inline constexpr Font Link_Font = { "MS Sans Serif", 8.25, true, true };

// The address a link shows and opens is configured when the program is
// built; the record says which of the build's two it is.
enum class Link { None, Home_Page, Tindrel };

struct Rect {
    int left, top, width, height;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct ControlFact {
    std::string_view name;
    Kind kind;
    // The frame the control belongs to, empty for the window itself; left
    // and top are inside it.
    std::string_view container;
    Rect place;
    std::string_view caption; // or the initial text
    std::optional<Font> font = std::nullopt;
    int tab = 0; // place in the focus cycle, from 0
    bool enabled = true;
    bool is_default = false; // Enter presses it
    bool is_cancel = false; // Esc presses it
    Link shows = Link::None; // a link label's caption
};

struct WindowFact {
    std::string_view name;
    int client_width, client_height; // twips
    int client_width_px, client_height_px; // the same at 96 dpi
    std::span<const ControlFact> controls;
    std::string_view first_focus; // the control that has the focus when the window opens

    constexpr const ControlFact* find(std::string_view control) const
    {
        for (const ControlFact& fact : controls)
            if (fact.name == control)
                return &fact;
        return nullptr;
    }

    // The place in the client area, in twips.
    constexpr Rect Client_Place(const ControlFact& control) const
    {
        Rect place = control.place;
        if (const ControlFact* frame =
                control.container.empty() ? nullptr : find(control.container)) {
            place.left += frame->place.left;
            place.top += frame->place.top;
        }
        return place;
    }
};

// Twips at a DPI, halves rounded up: 15 twips to a pixel at 96.
constexpr int Pixels(int twips, int dpi = 96)
{
    return (twips * dpi + 720) / 1440;
}

namespace detail {

using enum Kind;

inline constexpr ControlFact Main_Controls[] = {
    { "fraBan", Frame, {}, { 120, 120, 3015, 1935 }, "Ban Length in Real Time", {}, 0 },
    { "chkMinutes", Check_Box, {}, { 360, 480, 975, 255 }, "Minutes", {}, 1 },
    { "txtMinutes", Edit_Box, {}, { 1320, 480, 1575, 285 }, "0", {}, 2, false },
    { "chkHours", Check_Box, {}, { 360, 840, 975, 255 }, "Hours", {}, 3 },
    { "txtHours", Edit_Box, {}, { 1320, 840, 1575, 285 }, "0", {}, 4, false },
    { "chkDays", Check_Box, {}, { 360, 1200, 975, 255 }, "Days", {}, 5 },
    { "txtDays", Edit_Box, {}, { 1320, 1200, 1575, 285 }, "0", {}, 6, false },
    { "chkWeeks", Check_Box, {}, { 360, 1560, 975, 255 }, "Weeks", {}, 7 },
    { "txtWeeks", Edit_Box, {}, { 1320, 1560, 1575, 285 }, "0", {}, 8, false },
    { "fraMinutes", Frame, {}, { 3360, 120, 3255, 855 }, "Minutes for Quelvane Server", {}, 9 },
    { "lblAnswer", Label, "fraMinutes", { 1440, 400, 615, 255 }, "minutes.", {}, 11 },
    { "txtForward", Edit_Box, {}, { 3600, 480, 1095, 285 }, "0", {}, 10 },
    { "cmdCopy", Push_Button, {}, { 5640, 480, 735, 285 }, "C&opy", {}, 12 },
    { "fraMisc", Frame, {}, { 3360, 1200, 3255, 855 }, "Misc Options", {}, 13 },
    { "lblPreset", Label, "fraMisc", { 240, 370, 615, 255 }, "Presets:", {}, 14 },
    { "lstPresets", Drop_Down_List, {}, { 4320, 1515, 2055, 315 }, "Disable Presets", {}, 15 },
    { "fraCalc", Frame, {}, { 120, 2280, 6495, 1815 }, "Calculations", {}, 18 },
    { "lblForward", Label, "fraCalc", { 2040, 360, 4335, 495 },
        "Forward calculation is to convert a real time ban length into minutes for your "
        "Quelvane server.",
        {}, 20 },
    { "lblReverse", Label, "fraCalc", { 2040, 960, 4335, 495 },
        "Reverse calculation is to convert minutes from your Quelvane server into a real time "
        "ban length.",
        {}, 22 },
    { "lblEnter", Label, "fraCalc", { 120, 1440, 6255, 255 },
        "You can hit ENTER in any text box above to quickly calculate.", Sans_Bold, 23 },
    { "cmdForward", Push_Button, {}, { 360, 2640, 1695, 375 }, "&Forward Calculate", {}, 19 },
    { "cmdReverse", Push_Button, {}, { 360, 3240, 1695, 375 }, "&Reverse Calculate", {}, 21 },
    { "cmdAbout", Push_Button, {}, { 4080, 4200, 1215, 375 }, "&About", {}, 16 },
    { "cmdClose", Push_Button, {}, { 5400, 4200, 1215, 375 }, "&Close", {}, 17, true, false, true },
};

inline constexpr ControlFact About_Controls[] = {
    { "imgLogo", Picture_Box, {}, { 120, 120, 1920, 1920 }, {}, {}, 0 },
    { "lblBy", Label, {}, { 2160, 120, 3735, 375 }, "Program by Jastel Pellowin.", Trebuchet_Bold,
        1 },
    { "urlPellowinHome", Link_Label, {}, { 2160, 480, 2655, 255 }, {}, Link_Font, 2, true, false,
        false, Link::Home_Page },
    { "lblPellowinHome", Label, {}, { 2160, 720, 3735, 255 },
        "The web site for my home network and misc files.", {}, 3 },
    { "urlTindrel", Link_Label, {}, { 2160, 1080, 2415, 255 }, {}, Link_Font, 4, true, false, false,
        Link::Tindrel },
    { "lblDrovask1", Label, {}, { 2160, 1320, 3735, 255 },
        "The original gaming service provider who I work for.", {}, 5 },
    { "cmdUpdate", Push_Button, {}, { 2880, 1680, 1935, 375 }, "Check for &Updates", {}, 6 },
    { "cmdClose", Push_Button, {}, { 4920, 1680, 975, 375 }, "&Close", {}, 7, true, true, true },
};

} // namespace detail

inline constexpr WindowFact frmMain = { "frmMain", 6735, 4665, 449, 311, detail::Main_Controls,
    "chkMinutes" };
inline constexpr WindowFact frmAbout = { "frmAbout", 6030, 2175, 402, 145, detail::About_Controls,
    "imgLogo" };

static_assert(Pixels(frmMain.client_width) == frmMain.client_width_px
    && Pixels(frmMain.client_height) == frmMain.client_height_px
    && Pixels(frmAbout.client_width) == frmAbout.client_width_px
    && Pixels(frmAbout.client_height) == frmAbout.client_height_px);

// ---- unit rows, in the window's order ----

struct UnitRowFact {
    std::string_view check;
    std::string_view box;
    // The entry times each in turn, as doubles, makes the row's minutes;
    // a trailing 1 changes no product.
    std::array<int, 3> factors;

    // The minutes in one of the row's unit.
    constexpr long minutes() const { return long { factors[0] } * factors[1] * factors[2]; }
};

inline constexpr UnitRowFact Unit_Rows[] = {
    { "chkMinutes", "txtMinutes", { 1, 1, 1 } },
    { "chkHours", "txtHours", { 60, 1, 1 } },
    { "chkDays", "txtDays", { 24, 60, 1 } },
    { "chkWeeks", "txtWeeks", { 7, 24, 60 } },
};

// ---- messages, every one the program shows ----

enum class Icon { Exclamation, Critical };

struct MessageFact {
    std::string_view prompt;
    Icon icon;
    std::string_view title;
};

inline constexpr MessageFact Messages[] = {
    { "Idiot detected!\r\n\r\nTry entering something worth calculating, loser.", Icon::Exclamation,
        "Warning" },
    { "Nothing to copy!", Icon::Critical, "Error" },
    { "This feature is not currently implimented, sorry.", Icon::Exclamation, "Warning" },
};

// ---- presets, in the list's order ----

struct PresetFact {
    std::string_view label;
    long minutes;
};

inline constexpr PresetFact Presets[] = {
    { "Disable Presets", 0 },
    { "15 Minutes", 15 },
    { "30 Minutes", 30 },
    { "1 Hour", 60 },
    { "2 Hours", 120 },
    { "3 Hours", 180 },
    { "4 Hours", 240 },
    { "12 Hours", 720 },
    { "1 Day", 1440 },
    { "2 Days", 2880 },
    { "3 Days", 4320 },
    { "1 Week", 10080 },
    { "2 Weeks", 20160 },
    { "3 Weeks", 30240 },
    { "4 Weeks", 40320 },
};

} // namespace facts
