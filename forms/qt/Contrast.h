// Text colours against what is behind them, by the contrast ratio of the
// Web Content Accessibility Guidelines (1:1 to 21:1).
#pragma once

#include <QColor>

namespace qbc::qt {

// The ratio below which small text counts as hard to read.
constexpr double Legible_Contrast = 4.5;

double Contrast_Ratio(const QColor& text, const QColor& background);

// The designed colour where it is legible on the background; otherwise the
// nearest colour of the same hue and saturation, lighter on a dark
// background and darker on a light one, that is.
QColor Legible_Colour(const QColor& designed, const QColor& background);

} // namespace qbc::qt
