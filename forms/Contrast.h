// Text colours against what is behind them, by the contrast ratio of the
// Web Content Accessibility Guidelines (1:1 to 21:1). Both programs draw the
// designed colours through Legible_Color, so they show the same colours on
// the same background.
#pragma once

#include "forms/Design.h"

namespace qbc {

// The ratio below which small text counts as hard to read.
inline constexpr double Legible_Contrast = 4.5;
// The ratio below which the edge of a control (a check box, an edit box, a
// button) is hard to make out against the window.
inline constexpr double Boundary_Contrast = 3.0;
// The ratio of window text to window from which a palette may be the
// user's high contrast, whose own colours then win over the designed ones.
inline constexpr double High_Contrast = 7.0;

double Contrast_Ratio(Rgb text, Rgb background);

// The designed colour where it reaches the ratio on the background;
// otherwise the nearest colour of the same hue and saturation, lighter on a
// dark background and darker on a light one, that does.
Rgb Legible_Color(Rgb designed, Rgb background, double ratio = Legible_Contrast);

} // namespace qbc
