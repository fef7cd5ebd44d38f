// Twips, fonts, the icon and key codes: what the two Qt windows share.
#pragma once

#include "CentreOnScreen.h"
#include "forms/Keys.h"

#include <QFont>
#include <QIcon>
#include <QRect>

class QKeyEvent;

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

// The windows' own font. The layout is fixed in pixels, so the fonts are too:
// a desktop with a larger font or another DPI setting cannot push a caption
// out of its control.
QFont Window_Font();
// MS Sans Serif 8.25 pt bold, or the closest installed stand-in.
QFont Ms_Sans_Serif_Bold();
// Trebuchet MS 11.25 pt bold, or the closest installed stand-in.
QFont Trebuchet_Bold();

// The application icon: the sizes a window shows, each decoded when first
// drawn, and the larger pictures when asked for.
QIcon App_Icon();
// The About window's icon, in the same sizes: one for the whole session. On
// X11 every new QIcon set on a window leaves its own entry in the pixmap
// cache, so an icon made for each opening grows the process by 4 KB per
// opening up to the cache's 10 MB limit.
const QIcon& About_Icon();
// The About window's logo, drawn for scale factors 1, 1.5 and 2.
QIcon Logo_Picture();

// A key press as the shared key decisions describe it.
KeyStroke Key_Stroke(const QKeyEvent& event);

} // namespace qbc::qt
