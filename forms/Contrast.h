// Text colours against what is behind them, by the contrast ratio of the
// Web Content Accessibility Guidelines (1:1 to 21:1). Both programs draw the
// designed colours through Legible_Color, so they show the same colours on
// the same background.
#pragma once

#include "forms/Design.h"

namespace qbc {

// The ratio below which small text counts as hard to read.
inline constexpr double Legible_Contrast = 4.5;

double Contrast_Ratio(Rgb text, Rgb background);

// The designed colour where it is legible on the background; otherwise the
// nearest colour of the same hue and saturation, lighter on a dark
// background and darker on a light one, that is.
Rgb Legible_Color(Rgb designed, Rgb background);

} // namespace qbc
