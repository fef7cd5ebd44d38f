#include "Layout.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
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

QIcon App_Icon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    return icon;
}

const QIcon& About_Icon()
{
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(QStringLiteral(":/icons/about-32.png"));
        // Pixmaps must go before the application does.
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

KeyStroke Key_Stroke(const QKeyEvent& event)
{
    KeyStroke stroke;
    const int key = event.key();
    if (key == Qt::Key_Return)
        stroke.key = KeyName::Return;
    else if (key == Qt::Key_Enter)
        stroke.key = KeyName::Keypad_Enter;
    else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        stroke.key = KeyName::Letter;
        stroke.letter = static_cast<char>('A' + (key - Qt::Key_A));
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    stroke.shift = modifiers & Qt::ShiftModifier;
    stroke.ctrl = modifiers & Qt::ControlModifier;
    stroke.alt = modifiers & Qt::AltModifier;
    const QString text = event.text();
    if (!text.isEmpty())
        stroke.text = text.at(0).unicode();
    return stroke;
}

} // namespace qbc::qt
