#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace qbc::qt {

namespace {

// The layout assumes MS Sans Serif at 8.25 pt (11 px at 96 dots per inch).
// Liberation Sans has Arial's metrics and is wider: at 11 px "minutes." and
// the About window's longest line overrun their labels by 1 and 2 px. Drawn
// at 96 % of its width it keeps the designed height and fits every caption
// with a pixel to spare, at any scale factor.
constexpr int Ms_Sans_Serif_Pixels = 11;
constexpr int Stand_In_Stretch = 96;
constexpr int Trebuchet_Pixels = 15; // 11.25 pt

QFont Font_From(
    const QStringList& families, int pixels, bool bold, int stretch = QFont::Unstretched)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(stretch);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont Window_Font()
{
    return Font_From({ "Liberation Sans", "Arial" }, Ms_Sans_Serif_Pixels, false, Stand_In_Stretch);
}

QFont Ms_Sans_Serif_Bold()
{
    const QString family = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(family))
        return Font_From({ family }, Ms_Sans_Serif_Pixels, true);
    QFont font = Window_Font();
    font.setBold(true);
    return font;
}

QFont Trebuchet_Bold()
{
    // DejaVu Sans is, like Trebuchet MS, a humanist sans.
    return Font_From({ "Trebuchet MS", "DejaVu Sans" }, Trebuchet_Pixels, true);
}

} // namespace qbc::qt
