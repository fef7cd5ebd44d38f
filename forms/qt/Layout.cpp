#include "Layout.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QStringList>

namespace qbc::qt {

namespace {

// The layout assumes MS Sans Serif at 8.25 pt (11 px at 96 dots per inch).
// Liberation Sans has Arial's metrics and is wider: at 10 px its captions take
// the room MS Sans Serif's do at 11 px, so every one fits its control.
constexpr int Ms_Sans_Serif_Pixels = 11;
constexpr int Stand_In_Pixels = 10;
constexpr int Trebuchet_Pixels = 15; // 11.25 pt

QFont Font_From(const QStringList& families, int pixels, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont Window_Font()
{
    return Font_From({ "Liberation Sans", "Arial" }, Stand_In_Pixels, false);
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
