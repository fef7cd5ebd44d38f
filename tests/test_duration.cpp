/*
 * Checks how duration text is read and how it is calculated in both directions. Parse_Duration
 * turns text into one slot per unit and Forward_Minutes makes whole minutes of them; the other
 * way, Parse_Minutes reads a single number and Split_Minutes spells it out in units. The table
 * tests run one row through such a path and compare its error, word, outcome or value; an expected
 * value counts only when the row's outcome is Written. Those tests assert ok() before they
 * calculate, and the last test joins both directions into a round trip.
 */
#include "core/Duration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc;

namespace {

// The parsed arrays have one slot per unit, at the enumerator's own value, so the values must stay
// within the arrays' size.
std::size_t Index(Unit unit)
{
    return static_cast<std::size_t>(unit);
}

std::string Upper(std::string_view word)
{
    std::string upper(word);
    // toupper is undefined for a negative int other than EOF, so a char above 0x7F has to pass
    // through unsigned char first.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Each word of the unit table names its unit, after a number, with or
// without a blank, in any case but the refused capital M.
TEST(DurationGrammar, EveryUnitWordNamesItsUnit)
{
    for (const UnitWord& entry : Unit_Words) {
        std::vector<std::string> spellings = { std::string(entry.word) };
        if (entry.word != "m")
            spellings.push_back(Upper(entry.word));
        for (const std::string& word : spellings) {
            // The gap is part of the expected term but not of the number: "2.5\th" gives the
            // number "2.5" and the term "2.5\th".
            for (const std::string_view gap : { "", " ", "\t" }) {
                const std::string text = "2.5" + std::string(gap) + word;
                const ParsedDuration parsed = Parse_Duration(text, ".");
                ASSERT_TRUE(parsed.ok()) << text;
                // Looks at all the units, not just the expected one, so a word that also set a
                // second unit would fail here.
                for (const Unit unit : All_Units)
                    EXPECT_EQ(parsed.given[Index(unit)], unit == entry.unit) << text;
                EXPECT_EQ(parsed.number[Index(entry.unit)], "2.5") << text;
                EXPECT_EQ(parsed.term[Index(entry.unit)], text) << text;
            }
        }
    }
}

TEST(DurationGrammar, EveryRefusedWordIsRefusedByName)
{
    for (const RefusedWord& entry : Refused_Words) {
        // The valid "1h" in front shows that the refusal names only the term at fault: for a
        // refused word w the reported word is "30w", without the "1h ".
        const std::string text = "1h 30" + std::string(entry.word);
        const ParsedDuration parsed = Parse_Duration(text, ".");
        EXPECT_EQ(parsed.error, DurationError::Refused_Unit) << text;
        EXPECT_EQ(parsed.refused, entry.why) << text;
        EXPECT_EQ(parsed.word, "30" + std::string(entry.word)) << text;
    }
}

// The number a text gives one unit.
struct Given {
    Unit unit;
    const char* number;
};

using enum Unit;

// One text with either the units it gives or the error it stops on. The defaults let a row that
// reads leave out the last two fields, and an Empty row leave out the word, which is not compared
// for it.
struct GrammarCase {
    const char* name;
    std::string_view text;
    std::string_view separator;
    // When it reads: the units it gives, each once; a unit not named here
    // is not given.
    std::vector<Given> rows;
    DurationError error = DurationError::None;
    std::string_view word = {};
};

// Numbers are expected as text, so "007" and "1." stay as typed; only the locale's separator is
// turned into a dot, as "1,5h" giving "1.5" shows. In "1e3m" the reported word ends before the 3,
// at "1e". The multibyte literal is split in two because a hex escape takes in every hex digit
// after it, and would swallow the 5.
const GrammarCase Grammar_Cases[] = {
    { "apart", "1w 2.5d 3h 30m", ".",
        { { Weeks, "1" }, { Days, "2.5" }, { Hours, "3" }, { Minutes, "30" } } },
    { "together", "1h30m", ".", { { Hours, "1" }, { Minutes, "30" } } },
    { "long_names", "2 weeks 1 day", ".", { { Weeks, "2" }, { Days, "1" } } },
    { "any_order", "30m 1w", ".", { { Minutes, "30" }, { Weeks, "1" } } },
    { "bare_number_is_minutes", "90", ".", { { Minutes, "90" } } },
    { "bare_number_after_a_unit", "1h30", ".", { { Hours, "1" }, { Minutes, "30" } } },
    { "blanks_around", " \t1h  ", ".", { { Hours, "1" } } },
    { "fraction_only", ".5h", ".", { { Hours, ".5" } } },
    { "separator_last", "1.h", ".", { { Hours, "1." } } },
    { "leading_zeros", "007m", ".", { { Minutes, "007" } } },
    { "comma_in_a_comma_locale", "1,5h", ",", { { Hours, "1.5" } } },
    { "dot_in_a_comma_locale", "1.5h", ",", { { Hours, "1.5" } } },
    { "both_in_a_comma_locale", "1,5h 2.5d", ",", { { Hours, "1.5" }, { Days, "2.5" } } },
    { "multibyte_separator",
        "1\xd9\xab"
        "5h",
        "\xd9\xab", { { Hours, "1.5" } } },
    { "comma_in_a_dot_locale", "1,5h", ".", {}, DurationError::Foreign_Separator, "1,5h" },
    { "comma_bare", "1,5", ".", {}, DurationError::Foreign_Separator, "1,5" },
    { "apostrophe_group", "1'000m", ",", {}, DurationError::Foreign_Separator, "1'000m" },
    { "comma_first", ",5h", ".", {}, DurationError::Foreign_Separator, ",5h" },
    { "grouped_and_decimal", "1.500,5h", ",", {}, DurationError::Two_Separators, "1.500,5h" },
    { "two_dots", "1.5.3h", ".", {}, DurationError::Two_Separators, "1.5.3h" },
    { "repeated_unit", "1h 2d 1hour", ".", {}, DurationError::Repeated_Unit, "1hour" },
    { "bare_and_minutes", "30 15m", ".", {}, DurationError::Repeated_Unit, "15m" },
    { "bare_twice", "30 1h 15 ", ".", {}, DurationError::Repeated_Unit, "15" },
    { "signed", "-5m", ".", {}, DurationError::Signed, "-5m" },
    { "signed_later", "1h +5m", ".", {}, DurationError::Signed, "+5m" },
    { "word_only", "fortnight", ".", {}, DurationError::Not_A_Number, "fortnight" },
    { "unit_only", "1h h", ".", {}, DurationError::Not_A_Number, "h" },
    { "unknown_unit", "5 fortnights", ".", {}, DurationError::Unknown_Unit, "5 fortnights" },
    { "trailing_punctuation", "1h, 2m", ".", {}, DurationError::Not_A_Number, "1h," },
    { "slash", "5/2h", ".", {}, DurationError::Not_A_Number, "5/2h" },
    { "exponent", "1e3m", ".", {}, DurationError::Unknown_Unit, "1e" },
    { "empty", "", ".", {}, DurationError::Empty },
    { "blanks_only", "  \t", ".", {}, DurationError::Empty },
};

class Grammar : public testing::TestWithParam<GrammarCase> { };

TEST_P(Grammar, ReadsTheRowsOrNamesTheWord)
{
    const GrammarCase& c = GetParam();
    const ParsedDuration parsed = Parse_Duration(c.text, c.separator);
    EXPECT_EQ(parsed.error, c.error);
    // A failed text is judged by its error and word alone; what the slots hold after a failure is
    // not pinned down. An Empty text has no word to name.
    if (c.error != DurationError::None) {
        if (c.error != DurationError::Empty) {
            EXPECT_EQ(parsed.word, c.word);
        }
        return;
    }
    for (const Unit unit : All_Units) {
        const auto named = [unit](const Given& row) { return row.unit == unit; };
        // Checks the table itself: find_if below sees only the first row of a unit, so a second
        // one would go uncompared and unnoticed.
        ASSERT_LE(std::ranges::count_if(c.rows, named), 1) << Unit_Name(unit) << " named twice";
        const auto row = std::ranges::find_if(c.rows, named);
        EXPECT_EQ(parsed.given[Index(unit)], row != c.rows.end()) << Unit_Name(unit);
        // A unit without a row leaves the iterator at the end, which must not be dereferenced.
        if (row != c.rows.end()) {
            EXPECT_EQ(parsed.number[Index(unit)], row->number) << Unit_Name(unit);
        }
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, Grammar, testing::ValuesIn(Grammar_Cases),
    [](const testing::TestParamInfo<GrammarCase>& info) { return info.param.name; });

// The minutes are compared only for Written, so Warned and Stopped rows leave them at 0. In
// "10000h 1d 213000w" each term fits alone, but 600000 + 1440 + 2147040000 = 2147641440 is past
// 2147483647, so the sum has to be checked too.
struct ForwardCase {
    const char* name;
    std::string_view text;
    Outcome outcome;
    std::int32_t minutes = 0;
};

// The window's answers, reached through text.
const ForwardCase Forward_Cases[] = {
    { "hours_fraction", "1.5h", Outcome::Written, 90 },
    { "minutes_and_hours", "30m 1.5h", Outcome::Written, 120 },
    { "weeks_and_days", "1w 2d", Outcome::Written, 12960 },
    { "half_week", "0.5w", Outcome::Written, 5040 },
    { "half_to_even_down", "2.5m", Outcome::Written, 2 },
    { "half_to_even_up", "3.5m", Outcome::Written, 4 },
    // Each product rounds to a double: 4.5000000000000009 minutes, so 5.
    // Kept at 80 bits the chain would give exactly 4.5 and round to 4.
    { "products_round_at_each_step", "0.003125d", Outcome::Written, 5 },
    { "largest_weeks", "213000w", Outcome::Written, 2147040000 },
    { "bound_exactly", "2147483647", Outcome::Written, 2147483647 },
    { "zero", "0m", Outcome::Warned },
    { "rounds_to_zero", "0.4m", Outcome::Warned },
    { "tiny", "0.0000000000000000000000001w", Outcome::Warned },
    { "one_past_the_bound", "2147483648", Outcome::Stopped },
    { "weeks_overflow", "213100w", Outcome::Stopped },
    { "sum_overflows", "10000h 1d 213000w", Outcome::Stopped },
    { "beyond_doubles",
        std::string_view("9999999999999999999999999999999999999999999999999999999h"),
        Outcome::Stopped },
};

class TextForward : public testing::TestWithParam<ForwardCase> { };

TEST_P(TextForward, ComputesAsTheWindow)
{
    const ForwardCase& c = GetParam();
    const ParsedDuration parsed = Parse_Duration(c.text, ".");
    // Ends the test at once when the text does not read, since the calculation expects a parsed
    // duration.
    ASSERT_TRUE(parsed.ok());
    const ForwardAnswer answer = Forward_Minutes(parsed);
    EXPECT_EQ(answer.outcome, c.outcome);
    if (c.outcome == Outcome::Written) {
        EXPECT_EQ(answer.minutes, c.minutes);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextForward, testing::ValuesIn(Forward_Cases),
    [](const testing::TestParamInfo<ForwardCase>& info) { return info.param.name; });

struct SplitCase {
    const char* name;
    std::string_view text;
    Outcome outcome;
    std::string_view split = {};
};

const SplitCase Split_Cases[] = {
    { "all_units", "13890", Outcome::Written, "1w 2d 15h 30m" },
    { "hours_and_minutes", "100", Outcome::Written, "1h 40m" },
    { "days_and_hours", "6000", Outcome::Written, "4d 4h" },
    { "one_week", "10080", Outcome::Written, "1w" },
    { "bound", "2147483647", Outcome::Written, "213044w 2h 7m" },
    { "half_rounds_to_even_down", "90.5", Outcome::Written, "1h 30m" },
    { "half_rounds_to_even_up", "91.5", Outcome::Written, "1h 32m" },
    { "signed_plus", "+45", Outcome::Written, "45m" },
    { "zero", "0", Outcome::Warned },
    { "negative", "-100", Outcome::Warned },
    { "past_the_bound", "3000000000", Outcome::Stopped },
};

class TextSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(TextSplit, FillsTheRowsAsTheWindow)
{
    const SplitCase& c = GetParam();
    const ParsedDuration minutes = Parse_Minutes(c.text, ".");
    ASSERT_TRUE(minutes.ok());
    const SplitAnswer answer = Split_Minutes(minutes);
    EXPECT_EQ(answer.outcome, c.outcome);
    if (c.outcome == Outcome::Written) {
        EXPECT_EQ(answer.text, c.split);
    }
}

INSTANTIATE_TEST_SUITE_P(Minutes, TextSplit, testing::ValuesIn(Split_Cases),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(TextSplit, RefusesWhatIsNotOneNumber)
{
    // Parse_Minutes takes a bare number only: a unit, a second number or a second sign is refused.
    // The comma is refused for the dot locale alone, as the two checks after the loop show.
    for (const std::string_view text : { "", "abc", "1h", "1 2", "--5", "1,5" })
        EXPECT_FALSE(Parse_Minutes(text, ".").ok()) << text;
    EXPECT_EQ(Parse_Minutes("1,5", ".").error, DurationError::Foreign_Separator);
    EXPECT_TRUE(Parse_Minutes("1,5", ",").ok());
}

// What --split prints, the forward reading takes back to the same minutes.
TEST(TextSplit, ItsTextReadsBackToTheSameMinutes)
{
    // Held in 64 bits, because the last step of 1000003 takes n past the 32-bit maximum before the
    // loop ends.
    constexpr std::int64_t Last = std::numeric_limits<std::int32_t>::max();
    for (std::int64_t n = 1; n <= Last; n += n < 50000 ? 1 : 1000003) {
        // Walks from both ends at once: n = 1 also tests the bound itself, n = 2 the value just
        // below it. Every value up to 50000 is tried, then one in 1000003. Zero is left out since
        // it gives Warned and no text.
        for (const std::int64_t value : { n, Last - n + 1 }) {
            const std::string text = std::to_string(value);
            const SplitAnswer split = Split_Minutes(Parse_Minutes(text, "."));
            ASSERT_EQ(split.outcome, Outcome::Written) << text;
            const ParsedDuration back = Parse_Duration(split.text, ".");
            ASSERT_TRUE(back.ok()) << split.text;
            const ForwardAnswer forward = Forward_Minutes(back);
            ASSERT_EQ(forward.outcome, Outcome::Written) << split.text;
            ASSERT_EQ(forward.minutes, value) << split.text;
        }
    }
}

} // namespace
