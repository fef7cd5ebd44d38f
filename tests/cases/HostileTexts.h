// Texts another program may hand a box, and what the box holds afterwards,
// whichever way they come in: both programs play every row through each of
// their routes (the clipboard's, a drop, a screen reader's or another
// program's edit).
#pragma once

#include "forms/frmMainDesign.h"

#include <optional>
#include <string>
#include <vector>

namespace user_cases {

struct HostileText {
    std::string name;
    std::string text; // UTF-8
    // What an empty box holds afterwards; none: refused whole, with the beep.
    std::optional<std::string> held;
};

inline const std::vector<HostileText>& Hostile_Texts()
{
    static const std::vector<HostileText> texts = [] {
        const std::size_t bound = qbc::main_design::Edit_Box_Max_Length;
        return std::vector<HostileText> {
            { "a number", "90", "90" },
            { "a copied cell", "12\r\n", "12" },
            { "two lines", "12\n34", std::nullopt },
            { "a line separator inside", "1\u20282", std::nullopt },
            { "a NUL inside", std::string("4\0 5", 4), "4" },
            { "a leading byte-order mark",
                "\xEF\xBB\xBF"
                "90",
                "90" },
            { "the bound", std::string(bound, '9'), std::string(bound, '9') },
            { "one past the bound", std::string(bound + 1, '9'), std::nullopt },
            { "3 MiB", std::string(3 * 1024 * 1024, '9'), std::nullopt },
        };
    }();
    return texts;
}

} // namespace user_cases
