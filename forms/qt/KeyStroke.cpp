/*
 * Reduces a Qt key event to a plain KeyStroke, so that the header's constexpr decisions need no Qt
 * event.
 */
#include "KeyStroke.h"

#include <QKeyEvent>

namespace qbc::qt {

KeyStroke Key_Stroke(const QKeyEvent& event)
{
    KeyStroke stroke;
    const int key = event.key();
    if (key == Qt::Key_Return)
        stroke.key = KeyName::Return;
    else if (key == Qt::Key_Enter)
        stroke.key = KeyName::Keypad_Enter;
    else if (key == Qt::Key_Escape)
        stroke.key = KeyName::Escape;
    else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        stroke.key = KeyName::Letter;
        // Qt numbers these keys in sequence: Key_C is Key_A + 2, giving 'C' with or without Shift.
        stroke.letter = static_cast<char>('A' + (key - Qt::Key_A));
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    stroke.shift = modifiers & Qt::ShiftModifier;
    stroke.ctrl = modifiers & Qt::ControlModifier;
    stroke.alt = modifiers & Qt::AltModifier;
    const QString text = event.text();
    // A key without text, such as Shift alone, leaves 0.
    if (!text.isEmpty())
        stroke.text = text.at(0).unicode();
    return stroke;
}

} // namespace qbc::qt
