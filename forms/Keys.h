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

// A clipboard's text as both programs read it: Windows ends a clipboard
// text at its first NUL, and a leading byte-order mark is an encoding's
// mark, not a character of the text.
template <typename Char>
constexpr std::basic_string_view<Char> Clipboard_Text(std::basic_string_view<Char> text)
{
    if (const std::size_t nul = text.find(Char(0)); nul != text.npos)
        text = text.substr(0, nul);
    if (!text.empty() && text.front() == Char(0xFEFF))
        text.remove_prefix(1);
    return text;
}

// How much of a clipboard's text a paste into a box of `bound` units reads:
// the most the box takes, a byte-order mark and the line break a copied
// line ends in. A huge clipboard is refused from that much, never read whole.
constexpr std::size_t Clipboard_Read_Limit(std::size_t bound)
{
    constexpr std::size_t extra = 3;
    return bound > std::size_t(-1) - extra ? bound : bound + extra;
}

// What a paste puts into a single-line box that keeps `kept` code units of
// its text: the clipboard's text (Clipboard_Text) without the line breaks it
// ends in, or nothing at all, which the desktop's beep tells, when a line
// break is left inside it or the box would hold more than `bound`. A paste
// is never cut to fit: cut at a line break or at the bound, a text that is
// no number can become one. An empty text pastes nothing, and the box's
// selection stays. `cut_short` says the reader stopped at its read limit
// with more to come: refused, unless a NUL ends the text within what it read.
//
// Lengths are UTF-16 code units, which both toolkits' boxes store and count:
// the bound keeps a box quick to lay out, and that work grows with the units
// it holds. Every character a number is written with is one unit.
template <typename Char>
constexpr std::optional<std::basic_string_view<Char>> Pasted_Text(
    std::basic_string_view<Char> clipboard, std::size_t kept, std::size_t bound,
    bool cut_short = false)
{
    if (cut_short && clipboard.find(Char(0)) == clipboard.npos)
        return std::nullopt;
    clipboard = Clipboard_Text(clipboard);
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
