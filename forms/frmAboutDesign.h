// The About window's design.
#pragma once

#include "forms/Design.h"

namespace qbc {

inline constexpr Rgb Link_Color = { 0, 0, 255 };
inline constexpr Rgb Link_Pressed_Color = { 255, 0, 0 };

extern const WindowDesign frmAboutDesign;

} // namespace qbc
