#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace qbc::qt {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF())
        + 0.0722 * Linear(rgb.blueF());
}

} // namespace

double Contrast_Ratio(const QColor& text, const QColor& background)
{
    const double a = Luminance(text);
    const double b = Luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Legible_Colour(const QColor& designed, const QColor& background)
{
    if (Contrast_Ratio(designed, background) >= Legible_Contrast)
        return designed;
    // Luminance rises with HSL lightness at a fixed hue and saturation, so
    // the first legible lightness is found by halving the interval.
    const QColor hsl = designed.toHsl();
    const bool lighter = Luminance(background) < 0.18;
    // In whole 8-bit channels, as the colour is drawn.
    auto at = [&](double lightness) {
        const QColor rgb = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        return QColor(rgb.red(), rgb.green(), rgb.blue());
    };
    double from = hsl.lightnessF();
    double to = lighter ? 1.0 : 0.0;
    // Even white or black falls short on a mid-grey background: the best there is.
    if (Contrast_Ratio(at(to), background) < Legible_Contrast)
        return at(to);
    for (int step = 0; step < 16; ++step) {
        const double middle = (from + to) / 2;
        if (Contrast_Ratio(at(middle), background) >= Legible_Contrast)
            to = middle;
        else
            from = middle;
    }
    QColor legible = at(to);
    // Rounding to 8-bit channels can land just short of the ratio.
    for (int step = 0; step < 64 && Contrast_Ratio(legible, background) < Legible_Contrast;
         ++step) {
        const QColor next = (lighter ? legible.lighter(101) : legible.darker(101)).toRgb();
        legible = QColor(next.red(), next.green(), next.blue());
    }
    return legible;
}

} // namespace qbc::qt
