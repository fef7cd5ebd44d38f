// The designs' twips as the Qt windows' pixels.
#pragma once

#include <QRect>

namespace qbc::qt {

// The windows were laid out in twips, 15 to a logical pixel.
constexpr int Twips_Per_Pixel = 15;

constexpr int From_Twips(int twips)
{
    return (twips + Twips_Per_Pixel / 2) / Twips_Per_Pixel;
}

constexpr QRect Twips_Rect(int left, int top, int width, int height)
{
    return QRect(From_Twips(left), From_Twips(top), From_Twips(width), From_Twips(height));
}

} // namespace qbc::qt
