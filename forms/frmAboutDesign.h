// The About window's design.
#pragma once

#include "forms/Design.h"
#include "shell/Identity.h"

namespace qbc {

// Lays out the About window as constant tables that are checked while the program is built. Two
// helpers fill in the settings that plain labels and links share, and their results join the logo,
// credit and buttons in one control table. The window's design ties that table to a focus order,
// and controls are then found by name, so a name has to be spelt alike in both tables and in the
// code that uses it.
inline constexpr Rgb Link_Color = { 0, 0, 255 };
// Stays from the press until the release, which puts Link_Color back whether or not it counts as a
// click.
inline constexpr Rgb Link_Pressed_Color = { 255, 0, 0 };

// The pieces frmAboutDesign is made of.
namespace about_design {

using enum ControlKind;

constexpr ControlDesign Plain_Label(
    std::string_view name, TwipsRect place, std::string_view caption)
{
    // With no container given, the place counts from the window's client area.
    return { .name = name, .kind = Label, .place = place, .caption = caption, .transparent = true };
}

// Described by the line under it, which says what the address is.
constexpr ControlDesign Link_Control(
    std::string_view name, TwipsRect place, std::string_view address, std::string_view described_by)
{
    return { .name = name,
        .kind = Link_Label,
        .place = place,
        .caption = address,
        .described_by = described_by,
        .font = FontChoice::Link,
        .fore_color = Link_Color,
        .pointer = MousePointer::Cross,
        .transparent = true };
}

// Renaming a link label here means renaming it in About_Links too, or the build stops.
inline constexpr ControlDesign Controls[] = {
    { .name = "imgLogo", .kind = Picture_Box, .place = { 120, 120, 1920, 1920 } },
    { .name = "lblBy",
        .kind = Label,
        .place = { 2160, 120, 3735, 375 },
        .caption = About_Credit,
        .font = FontChoice::Trebuchet_Bold,
        .transparent = true },
    Link_Control("urlPellowinHome", { 2160, 480, 2655, 255 }, Pellowin_Home_Url, "lblPellowinHome"),
    Plain_Label("lblPellowinHome", { 2160, 720, 3735, 255 },
        "The web site for my home network and misc files."),
    Link_Control("urlTindrel", { 2160, 1080, 2415, 255 }, Tindrel_Url, "lblDrovask1"),
    Plain_Label("lblDrovask1", { 2160, 1320, 3735, 255 },
        "The original gaming service provider who I work for."),
    { .name = "cmdUpdate",
        .kind = Push_Button,
        .place = { 2880, 1680, 1935, 375 },
        .caption = "Check for &Updates" },
    { .name = "cmdClose",
        .kind = Push_Button,
        .place = { 4920, 1680, 975, 375 },
        .caption = "&Close",
        .is_default = true,
        .is_cancel = true },
};

// First_Focus_Index gives imgLogo, since a picture box counts as taking focus.
inline constexpr std::string_view Tab_Order[] = {
    "imgLogo",
    "lblBy",
    "urlPellowinHome",
    "lblPellowinHome",
    "urlTindrel",
    "lblDrovask1",
    "cmdUpdate",
    "cmdClose",
};

} // namespace about_design

// The lowest edge is the buttons', 1680 + 375 = 2055 twips, which leaves 120 below, the same as
// above the logo.
inline constexpr WindowDesign frmAboutDesign = {
    .name = "frmAbout",
    .caption = "About",
    .client_width = 6030,
    .client_height = 2175,
    .controls = about_design::Controls,
    .tab_order = about_design::Tab_Order,
};

static_assert(Names_Resolve(frmAboutDesign));

// A control of the About window, named in the code: of any kind, or of the
// kind the code needs.
using AboutControl = Control<frmAboutDesign>;
using AboutButton = KindControl<frmAboutDesign, ControlKind::Push_Button>;
using AboutLinkLabel = KindControl<frmAboutDesign, ControlKind::Link_Label>;
using AboutPicture = KindControl<frmAboutDesign, ControlKind::Picture_Box>;

} // namespace qbc
