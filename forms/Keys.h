// Which character a key press types, decided the way Windows decides it, so
// that both programs agree on what counts as Enter.
#pragma once

#include <cstdint>

namespace qbc {

inline constexpr int Enter_Char_Code = 13;

enum class KeyName {
    Return,
    Keypad_Enter,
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
    case KeyName::Other:
        break;
    }
    if (stroke.ctrl && !stroke.alt)
        return 0;
    return static_cast<int>(stroke.text);
}

} // namespace qbc
