// What a paste puts into an edit box.
#include "forms/Paste.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

using namespace qbc;

namespace {

struct PasteCase {
    const char* name;
    std::u16string_view clipboard;
    std::size_t kept;
    std::optional<std::u16string_view> pasted;
    // The reader stopped at its limit with more to come.
    bool cut_short = false;
};

void PrintTo(const PasteCase& c, std::ostream* out)
{
    *out << c.name;
}

class Paste : public testing::TestWithParam<PasteCase> { };

// Taken whole or refused whole; only the line breaks a paste ends in go.
TEST_P(Paste, TakesTheTextWholeOrNothing)
{
    const PasteCase& c = GetParam();
    EXPECT_EQ(Pasted_Text(c.clipboard, c.kept, 10, c.cut_short), c.pasted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Paste,
    testing::Values(PasteCase { "a number", u"12", 0, u"12" },
        PasteCase { "a copied line", u"12\n", 0, u"12" },
        PasteCase { "a copied cell", u"12\r\n", 0, u"12" },
        PasteCase { "several line breaks at the end", u"1.5\r\n\r\n\n", 0, u"1.5" },
        PasteCase { "a Unicode line separator at the end", u"12\u2028", 0, u"12" },
        PasteCase { "two lines", u"12\n34", 0, std::nullopt },
        PasteCase { "two lines, Windows style", u"12\r\n34\r\n", 0, std::nullopt },
        PasteCase { "a line break first", u"\n12", 0, std::nullopt },
        PasteCase { "a paragraph separator inside", u"1\u20292", 0, std::nullopt },
        PasteCase { "only a line break: nothing to insert", u"\r\n", 0, u"" },
        PasteCase { "an empty clipboard", u"", 3, u"" },
        PasteCase { "up to the bound", u"12345", 5, u"12345" },
        PasteCase { "its line break does not count", u"12345\n", 5, u"12345" },
        PasteCase { "one past the bound", u"123456", 5, std::nullopt },
        PasteCase { "a box already past its bound", u"", 11, std::nullopt },
        // An emoji is two code units, as both toolkits count.
        PasteCase { "characters outside the first plane count two", u"\U0001F600\U0001F600", 7,
            std::nullopt },
        // Odd bytes, read as Windows reads a clipboard text.
        PasteCase { "a NUL ends the text", std::u16string_view(u"4\0 5", 4), 0, u"4" },
        PasteCase {
            "a NUL hides a line break after it", std::u16string_view(u"4\0\n5", 4), 0, u"4" },
        PasteCase { "a NUL first: nothing to insert",
            std::u16string_view(u"\0"
                                u"12",
                3),
            0, u"" },
        PasteCase { "a leading byte-order mark goes", u"\uFEFF90", 0, u"90" },
        PasteCase { "so it does not count", u"\uFEFF12345", 5, u"12345" },
        PasteCase { "a second one stays", u"\uFEFF\uFEFF9", 0, u"\uFEFF9" },
        PasteCase { "a byte-order mark inside stays", u"9\uFEFF0", 0, u"9\uFEFF0" },
        // A huge clipboard read no further than the limit.
        PasteCase { "cut short: refused unread", u"1234", 0, std::nullopt, true },
        PasteCase { "cut short after a NUL: what it ends",
            std::u16string_view(u"12\0"
                                u"3",
                4),
            0, u"12", true }));

} // namespace
