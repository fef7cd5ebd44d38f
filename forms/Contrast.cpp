#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace qbc {

namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb color)
{
    return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green) + 0.0722 * Linear(color.blue);
}

struct Hsl {
    double hue, saturation, lightness; // hue in turns, all from 0 to 1
};

Hsl To_Hsl(Rgb color)
{
    const double r = color.red / 255.0, g = color.green / 255.0, b = color.blue / 255.0;
    const double high = std::max({ r, g, b }), low = std::min({ r, g, b });
    const double lightness = (high + low) / 2;
    const double range = high - low;
    if (range == 0)
        return { 0, 0, lightness };
    const double saturation = range / (1 - std::abs(2 * lightness - 1));
    double hue = high == r ? (g - b) / range
        : high == g        ? 2 + (b - r) / range
                           : 4 + (r - g) / range;
    hue /= 6;
    if (hue < 0)
        hue += 1;
    return { hue, saturation, lightness };
}

// In whole 8-bit channels, as the colour is drawn.
Rgb From_Hsl(Hsl hsl)
{
    const double a = hsl.saturation * std::min(hsl.lightness, 1 - hsl.lightness);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hsl.hue * 12, 12);
        const double value = hsl.lightness - a * std::max(-1.0, std::min({ k - 3, 9 - k, 1.0 }));
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    return { channel(0), channel(8), channel(4) };
}

} // namespace

double Contrast_Ratio(Rgb text, Rgb background)
{
    const double a = Luminance(text);
    const double b = Luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb Legible_Color(Rgb designed, Rgb background, double ratio)
{
    if (Contrast_Ratio(designed, background) >= ratio)
        return designed;
    // Luminance rises with lightness at a fixed hue and saturation, so the
    // first legible lightness is found by halving the interval.
    Hsl hsl = To_Hsl(designed);
    const bool lighter = Luminance(background) < 0.18;
    const auto at = [&](double lightness) {
        hsl.lightness = lightness;
        return From_Hsl(hsl);
    };
    double from = hsl.lightness;
    double to = lighter ? 1.0 : 0.0;
    // The threshold above sits where white and black give the same ratio
    // (4.58:1), so for any ratio up to that the end chosen reaches it;
    // halving keeps it reached.
    for (int step = 0; step < 24; ++step) {
        const double middle = (from + to) / 2;
        if (Contrast_Ratio(at(middle), background) >= ratio)
            to = middle;
        else
            from = middle;
    }
    return at(to);
}

} // namespace qbc
