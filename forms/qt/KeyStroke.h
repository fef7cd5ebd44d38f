// A key press as the Qt windows decide it: what it types, and which of a
// window's buttons it presses, as Windows decides for the Windows program.
#pragma once

#include "forms/Keys.h"

class QKeyEvent;

namespace qbc::qt {

enum class KeyName {
    Return,
    Keypad_Enter,
    Escape,
    Letter, // A to Z, whatever the layout types for it
    Other,
};

struct KeyStroke {
    KeyName key = KeyName::Other;
    // For Letter: 'A' to 'Z'.
    char letter = 0;
    bool shift = false, ctrl = false, alt = false;
    // What the toolkit says the key types, or 0 for none; with Ctrl the
    // key itself decides.
    char32_t text = 0;
};

// The character code a key press delivers to the focused box, or 0 for none.
// Return and keypad Enter type 13, with Shift too, and Ctrl+M is 13 as every
// Ctrl+letter is its control character; Ctrl+Return is a line feed (10), and
// with Alt (but not Ctrl, which with Alt is AltGr) a key types nothing: it is
// a system key.
constexpr int Char_Code(const KeyStroke& stroke)
{
    if (stroke.alt && !stroke.ctrl)
        return 0;
    switch (stroke.key) {
    case KeyName::Return:
    case KeyName::Keypad_Enter:
        return stroke.ctrl ? 10 : Enter_Char_Code;
    case KeyName::Letter:
        if (stroke.ctrl && !stroke.alt && stroke.letter >= 'A' && stroke.letter <= 'Z')
            return stroke.letter - 'A' + 1;
        break;
    case KeyName::Escape:
    case KeyName::Other:
        break;
    }
    if (stroke.ctrl && !stroke.alt)
        return 0;
    return static_cast<int>(stroke.text);
}

// A system key that reaches an edit box: Alt with a key that would type, and
// no access key took it. It types nothing and the desktop beeps. AltGr
// (Ctrl with Alt) is no system key: it types its character.
constexpr bool Is_Unused_System_Key(const KeyStroke& stroke)
{
    return stroke.alt && !stroke.ctrl && stroke.text != 0;
}

enum class WindowButton { None, Default, Cancel };

// The button of the window a key presses when no control takes the key
// itself: Esc the cancel button and Enter the default one, whatever the
// Shift key. With Ctrl or Alt they are other keys (Ctrl+Esc and Alt+Esc
// belong to the desktop).
constexpr WindowButton Button_For_Key(const KeyStroke& stroke)
{
    if (stroke.ctrl || stroke.alt)
        return WindowButton::None;
    switch (stroke.key) {
    case KeyName::Escape:
        return WindowButton::Cancel;
    case KeyName::Return:
    case KeyName::Keypad_Enter:
        return WindowButton::Default;
    case KeyName::Letter:
    case KeyName::Other:
        break;
    }
    return WindowButton::None;
}

// A key press as the decisions above describe it.
KeyStroke Key_Stroke(const QKeyEvent& event);

} // namespace qbc::qt
