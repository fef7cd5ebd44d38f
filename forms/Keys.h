// What a key press or a paste does, decided the way Windows decides it, so
// that both programs agree on what counts as Enter, which keys press a
// window's default and cancel buttons, and what a paste puts into a box.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qbc {

inline constexpr int Enter_Char_Code = 13;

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

template <typename Char> constexpr bool Is_Line_Break(Char c)
{
    static_assert(sizeof(Char) >= 2, "UTF-16 or wider");
    return c == Char('\n') || c == Char('\r') || c == Char(0x2028) || c == Char(0x2029);
}

// What a paste puts into a single-line box that keeps `kept` code units of
// its text: the clipboard's text without the line breaks it ends in (a
// copied cell or line brings one), or nothing at all, which the desktop's
// beep tells, when a line break is left inside it or the box would hold
// more than `bound`. A paste is never cut to fit: cut at a line break or at
// the bound, a text that is no number can become one. An empty text pastes
// nothing, and the box's selection stays.
//
// Lengths are UTF-16 code units, which both toolkits' boxes store and count:
// the bound keeps a box quick to lay out, and that work grows with the units
// it holds. Every character a number is written with is one unit.
template <typename Char>
constexpr std::optional<std::basic_string_view<Char>> Pasted_Text(
    std::basic_string_view<Char> clipboard, std::size_t kept, std::size_t bound)
{
    while (!clipboard.empty() && Is_Line_Break(clipboard.back()))
        clipboard.remove_suffix(1);
    for (const Char c : clipboard)
        if (Is_Line_Break(c))
            return std::nullopt;
    if (kept > bound || clipboard.size() > bound - kept)
        return std::nullopt;
    return clipboard;
}

} // namespace qbc
