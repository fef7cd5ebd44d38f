// What a screen reader calls each control of a window, the same in both
// front ends.
#pragma once

#include "forms/Design.h"

#include <string>
#include <string_view>

namespace qbc {

// A caption as it is spoken: without its access-key marker ("C&opy" is
// "Copy"; "&&" is a plain "&").
std::string Spoken(std::string_view caption);

// Whether something other than the control's own caption names it: the
// control it is labelled by, or, for a picture, what it shows.
constexpr bool Named_Apart(const ControlDesign& control)
{
    return !control.labelled_by.empty() || control.kind == ControlKind::Picture_Box;
}

// The name of a control of the window: the caption that names it, spoken.
std::string Accessible_Name(const WindowDesign& window, const ControlDesign& control);

// What the control does or where it leads, as the window says it beside the
// control; empty when nothing explains it.
std::string Accessible_Description(const WindowDesign& window, const ControlDesign& control);

} // namespace qbc
