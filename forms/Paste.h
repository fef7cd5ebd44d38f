// What a paste puts into an edit box, decided the way Windows decides it, so
// that both programs take and refuse the same texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qbc {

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
