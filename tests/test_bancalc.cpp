/*
 * Checks the conversions between the unit rows of a BanState and its txtForward text, in both
 * directions. The conversion tests build a state, pass it to Calculate_Forward or
 * Calculate_Reverse with a message recorder and a number format, then compare rows, text, working
 * variables or messages with what is expected. Three outcomes are kept apart: a result, a warning,
 * and a silent stop on overflow. The round trip chains the two functions on one state, since each
 * reads what the other writes.
 */
#include "core/BanCalc.h"

#include "RecordingDesktop.h"
#include "cases/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using namespace qbc;

namespace {

// The separator is passed in, not taken from the machine's locale, so "1.5" reads the same
// wherever the tests run.
const NumFormat Dot { "." };

using enum Unit;

// One unit row as the user left it: the box's text, ticked unless said.
struct Entry {
    Unit unit;
    const char* text;
    bool checked = true;
};

// The rows named as given, every other one as the window starts it.
BanState With_Rows(std::initializer_list<Entry> entries, const char* forward = "0")
{
    BanState state;
    for (const Entry& entry : entries) {
        UnitRow& row = state.row(entry.unit);
        // Set_Checked is used because enabled has to follow checked. An unticked row still gets
        // its text, which the overflow cases depend on.
        row.Set_Checked(entry.checked);
        row.text = entry.text;
    }
    state.txtForward = forward;
    return state;
}

TEST(UnitRow, EnabledFollowsEveryChangeOfChecked)
{
    UnitRow row;
    EXPECT_FALSE(row.checked());
    EXPECT_FALSE(row.enabled());
    row.text = "12";
    row.Set_Checked(true);
    EXPECT_TRUE(row.enabled());
    // Unticking disables the row but must not wipe what was typed into it.
    row.Set_Checked(false);
    EXPECT_FALSE(row.enabled());
    EXPECT_EQ(row.text, "12");
}

TEST(BanState, StartsAsTheWindowIsDrawn)
{
    const BanState state;
    // Rows start with "0", not with empty text. With_Rows leaves that in place for every row it is
    // not given.
    for (const Unit unit : All_Units) {
        EXPECT_FALSE(state.row(unit).checked());
        EXPECT_EQ(state.row(unit).text, "0");
    }
    EXPECT_EQ(state.txtForward, "0");
    EXPECT_EQ(state.lngTotal, 0);
}

// The state in before serves twice: as the input, and as the rows expected afterwards, because the
// forward calculation must leave the rows alone.
struct ForwardCase {
    const char* name;
    BanState before;
    // Expected txtForward; nullopt means the warning and no change.
    std::optional<std::string> result;
};

// Names the case in test output.
void PrintTo(const ForwardCase& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}

class Forward : public testing::TestWithParam<ForwardCase> { };

TEST_P(Forward, WritesOnlyTheServerMinutesOrWarns)
{
    BanState state = GetParam().before;
    // No calculation produces this text, so a warning that also rewrote the field would be
    // noticed.
    state.txtForward = "previous";
    RecordingDesktop desktop;
    Calculate_Forward(state, desktop, Dot);

    BanState expected = GetParam().before;
    expected.txtForward = GetParam().result.value_or("previous");
    // Only the visible fields are compared; the working variables are free.
    for (const Unit unit : All_Units)
        EXPECT_EQ(state.row(unit), expected.row(unit));
    EXPECT_EQ(state.txtForward, expected.txtForward);
    // A result must come without any message. Without a result there must be exactly one message,
    // equal to Idiot_Warning.
    if (GetParam().result)
        EXPECT_TRUE(desktop.messages.empty());
    else
        EXPECT_EQ(desktop.messages, std::vector { Idiot_Warning });
}

// One week and two days are 10080 + 2880 = 12960. Ties go to the even number, so 2.5 gives 2 and
// 3.5 gives 4. On paper 0.003125 days is 4.5 minutes, which as a tie would give 4; the double
// product lies just above, hence 5. Likewise 0.059375 days is 85.5 on paper but gives 85, not 86.
// The largest whole thousand of weeks, 213000, makes 2147040000 and still fits 32 bits. A total
// has to be above zero: -60 + 60 warns just as -5 does.
INSTANTIATE_TEST_SUITE_P(Cases, Forward,
    testing::Values(ForwardCase { "HoursOnly", With_Rows({ { Hours, "1.5" } }), "90" },
        ForwardCase {
            "MinutesAndHours", With_Rows({ { Minutes, "30" }, { Hours, "1.5" } }), "120" },
        ForwardCase { "WeeksAndDays", With_Rows({ { Days, "2" }, { Weeks, "1" } }), "12960" },
        ForwardCase { "HalfAWeek", With_Rows({ { Weeks, "0.5" } }), "5040" },
        ForwardCase { "MinutesHalfDown", With_Rows({ { Minutes, "2.5" } }), "2" },
        ForwardCase { "MinutesHalfUp", With_Rows({ { Minutes, "3.5" } }), "4" },
        ForwardCase { "UncheckedRowsDoNotCount",
            With_Rows({ { Minutes, "30", false }, { Hours, "1" }, { Days, "5", false } }), "60" },
        ForwardCase { "FractionalHoursRoundOnce", With_Rows({ { Hours, "0.0125" } }), "1" },
        // Each product rounds to a double at every step: a unit that kept
        // extra precision through the chain would round these the other way.
        ForwardCase { "DaysProductJustAboveAHalf", With_Rows({ { Days, "0.003125" } }), "5" },
        ForwardCase { "DaysProductJustBelowAHalf", With_Rows({ { Days, "0.059375" } }), "85" },
        ForwardCase { "WeeksProductJustAboveAHalf", With_Rows({ { Weeks, "0.009375" } }), "95" },
        ForwardCase { "LettersInOneCheckedRowAreSkipped",
            With_Rows({ { Minutes, "abc" }, { Hours, "2" } }), "120" },
        ForwardCase { "LargestWeeks", With_Rows({ { Weeks, "213000" } }), "2147040000" },
        ForwardCase { "NothingChecked", With_Rows({}), std::nullopt },
        ForwardCase {
            "CheckedButEmpty", With_Rows({ { Minutes, "" }, { Hours, "x" } }), std::nullopt },
        ForwardCase { "NegativeTotal", With_Rows({ { Minutes, "-5" } }), std::nullopt },
        ForwardCase {
            "ZeroTotal", With_Rows({ { Minutes, "-60" }, { Hours, "1" } }), std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

// There is no result field here, because before is also the whole expectation.
struct SilentStopCase {
    const char* name;
    BanState before;
};

// Names the case in test output.
void PrintTo(const SilentStopCase& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}

class ForwardOverflow : public testing::TestWithParam<SilentStopCase> { };

TEST_P(ForwardOverflow, StopsWithoutAWordOrAChange)
{
    BanState state = GetParam().before;
    RecordingDesktop desktop;
    Calculate_Forward(state, desktop, Dot);
    for (const Unit unit : All_Units)
        EXPECT_EQ(state.row(unit), GetParam().before.row(unit));
    // The cases start from "77" instead of the default "0", so a field reset to zero cannot pass
    // for an unchanged one.
    EXPECT_EQ(state.txtForward, GetParam().before.txtForward);
    EXPECT_TRUE(desktop.messages.empty());
}

// The limit is 2147483647: 213100 weeks would be 2148048000 minutes. Unticked rows are converted
// too, so an overflow there stops the calculation although the row would not count. In
// SumAtTheLastStep each product fits, but 600000 + 1440 + 2147040000 = 2147641440 does not. The
// negative side has its own limit: -40000000 hours are -2400000000 minutes.
INSTANTIATE_TEST_SUITE_P(Cases, ForwardOverflow,
    testing::Values(SilentStopCase { "WeeksProduct", With_Rows({ { Weeks, "213100" } }, "77") },
        SilentStopCase {
            "InAnUncheckedRow", With_Rows({ { Minutes, "5" }, { Weeks, "213100", false } }, "77") },
        SilentStopCase { "UncheckedMinutesText",
            With_Rows({ { Minutes, "3000000000", false }, { Hours, "1" } }, "77") },
        SilentStopCase { "SumAtTheLastStep",
            With_Rows({ { Hours, "10000" }, { Days, "1" }, { Weeks, "213000" } }, "77") },
        SilentStopCase { "DaysProduct", With_Rows({ { Days, "100000000" } }, "77") },
        SilentStopCase { "NegativeHoursProduct", With_Rows({ { Hours, "-40000000" } }, "77") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForwardOverflow, TextBeyondTheDoubleRangeStopsToo)
{
    BanState state = With_Rows({ { Hours, "1" } }, "77");
    // 400 nines lie far above the largest double, about 1.8e308, so reading the text already
    // overflows, before any multiplication by 60.
    state.hours.text = std::string(400, '9');
    const BanState before = state;
    RecordingDesktop desktop;
    Calculate_Forward(state, desktop, Dot);
    EXPECT_EQ(state.txtForward, before.txtForward);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(Forward, StartsFromZeroEveryTime)
{
    BanState state = With_Rows({ { Minutes, "30" } });
    RecordingDesktop desktop;
    Calculate_Forward(state, desktop, Dot);
    // The second call runs on the state the first one left. A total carried over would give 60
    // instead of 30.
    Calculate_Forward(state, desktop, Dot);
    EXPECT_EQ(state.txtForward, "30");
    EXPECT_EQ(state.lngTotal, 30);

    // A skipped row keeps the zero of the fresh start, not an earlier value.
    state.minutes.text = "abc";
    // The minutes row stays ticked but is now unreadable, so the hour alone must make up the 60.
    // Keeping the earlier 30 would give 90.
    state.hours.Set_Checked(true);
    state.hours.text = "1";
    Calculate_Forward(state, desktop, Dot);
    EXPECT_EQ(state.lngMinutes, 0);
    EXPECT_EQ(state.txtForward, "60");
}

TEST(Forward, ReadsTheLocalesDecimalSeparator)
{
    BanState state = With_Rows({ { Hours, "1,5" } });
    RecordingDesktop desktop;
    // With the comma as separator "1,5" is one and a half hours, so 90 minutes.
    Calculate_Forward(state, desktop, NumFormat { "," });
    EXPECT_EQ(state.txtForward, "90");
}

struct ReverseCase {
    const char* input;
    // The whole minutes the input reads as; the rows must show them split.
    std::int32_t minutes;
    // Set for input that reads as zero or less, which includes empty text and letters.
    bool warns = false;
};

// Names the case in test output.
void PrintTo(const ReverseCase& c, std::ostream* out)
{
    *out << '"' << c.input << '"';
}

class Reverse : public testing::TestWithParam<ReverseCase> { };

TEST_P(Reverse, SplitsTheServerMinutesIntoRows)
{
    // Every row starts ticked with stale text, so clearing is visible too.
    BanState state = With_Rows({}, GetParam().input);
    for (const Unit unit : All_Units) {
        state.row(unit).Set_Checked(true);
        state.row(unit).text = "9";
    }
    RecordingDesktop desktop;
    Calculate_Reverse(state, desktop, Dot);

    // The number is stored even when it draws a warning: "-100" leaves -100 here while the rows
    // are cleared.
    EXPECT_EQ(state.lngServerMinutes, GetParam().minutes);
    // The counts come in the order of Unit_Rows, so one index serves both. Reordering one without
    // the other would compare different units.
    const auto counts = user_cases::Split_Counts(GetParam().minutes);
    for (std::size_t i = 0; i < std::size(Unit_Rows); ++i) {
        const UnitRow& row = state.row(Unit_Rows[i].unit);
        const long count = counts[i];
        const std::string_view name = Unit_Rows[i].box.name();
        // Only a count above zero ticks a row. A zero or negative count leaves it unticked,
        // disabled and showing "0", whatever it held before.
        EXPECT_EQ(row.checked(), count > 0) << name;
        EXPECT_EQ(row.enabled(), count > 0) << name;
        EXPECT_EQ(row.text, count > 0 ? std::to_string(count) : "0") << name;
    }
    // The input stays as typed, so " 60 " keeps its spaces.
    EXPECT_EQ(state.txtForward, GetParam().input);
    EXPECT_EQ(desktop.messages,
        GetParam().warns ? std::vector { Idiot_Warning } : std::vector<RecordedMessage> {});
}

// Ties go to the even number here too: 90.5 reads as 90 and 91.5 as 92. "0.4" rounds to 0 and
// therefore warns. The lowest value is written as -2147483647 - 1 because the minus sign is
// applied after the literal, and 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, Reverse,
    testing::Values(ReverseCase { "100", 100 }, ReverseCase { "6000", 6000 },
        ReverseCase { "45", 45 }, ReverseCase { "10080", 10080 }, ReverseCase { "720", 720 },
        ReverseCase { "1", 1 }, ReverseCase { "2147483647", 2147483647 },
        ReverseCase { "90.5", 90 }, ReverseCase { "91.5", 92 }, ReverseCase { " 60 ", 60 },
        ReverseCase { "0", 0, true }, ReverseCase { "", 0, true },
        ReverseCase { "letters", 0, true }, ReverseCase { "0.4", 0, true },
        ReverseCase { "-100", -100, true }, ReverseCase { "-2147483648", -2147483647 - 1, true }));

TEST(Reverse, NegativeInputGivesNonPositiveCounts)
{
    BanState state = With_Rows({}, "-20000");
    RecordingDesktop desktop;
    Calculate_Reverse(state, desktop, Dot);
    const auto counts = user_cases::Split_Counts(-20000);
    // The working variables keep the signed split, which the rows cannot show because they display
    // "0" for any count not above zero.
    for (std::size_t i = 0; i < std::size(Unit_Rows); ++i)
        EXPECT_EQ(state.working(Unit_Rows[i].unit), counts[i]) << Unit_Rows[i].box.name();
}

// The warning comes before the rows are cleared; a recorder that looks at
// the state when called shows the order.
TEST(Reverse, WarnsBeforeClearingTheRows)
{
    BanState state = With_Rows({ { Minutes, "5" } }, "0");
    struct Snapshot : Messages {
        const BanState* state = nullptr;
        // Stays empty until a message is shown, so a missing warning differs from one shown over
        // an unticked row.
        std::optional<UnitRow> minutes_when_shown;
        void Show_Message(std::string_view, MessageIcon, std::string_view) override
        {
            minutes_when_shown = state->minutes;
        }
    } messages;
    // Must be set before the calculation, since Show_Message reads the rows through this pointer.
    messages.state = &state;
    Calculate_Reverse(state, messages, Dot);
    // An assertion that ends the test, because the next line dereferences the optional.
    ASSERT_TRUE(messages.minutes_when_shown);
    EXPECT_TRUE(messages.minutes_when_shown->checked());
    EXPECT_FALSE(state.minutes.checked());
}

TEST(Reverse, OverflowChangesNothing)
{
    // The middle input is within range until it is rounded: the tie goes to the even 2147483648,
    // one too many. The last is one below the lowest 32-bit value.
    for (const char* input : { "3000000000", "2147483647.5", "-2147483649" }) {
        BanState state =
            With_Rows({ { Minutes, "5" }, { Hours, "7", false }, { Weeks, "2" } }, input);
        const BanState before = state;
        RecordingDesktop desktop;
        Calculate_Reverse(state, desktop, Dot);
        EXPECT_EQ(state, before) << input;
        EXPECT_TRUE(desktop.messages.empty()) << input;
    }
}

// Reverse, then forward over the rows it wrote, must give back the minutes.
// The exhaustive check is tools/verify_round_trip; this samples the range.
TEST(RoundTrip, ForwardAfterReverseReproducesTheMinutes)
{
    std::vector<std::int32_t> values;
    for (std::int32_t n = 1; n <= 30000; ++n)
        values.push_back(n);
    // The counter has 64 bits because the last step of 7919 goes past the largest 32-bit value
    // before the loop ends.
    for (std::int64_t n = 30001; n <= 2147483647; n += 7919)
        values.push_back(static_cast<std::int32_t>(n));
    for (std::int32_t d = 0; d < 30000; ++d)
        values.push_back(2147483647 - d);
    // Either side of every whole number of each larger unit.
    for (const Unit each : All_Units) {
        const std::int64_t unit = Minutes_In(each);
        // A one-minute unit has no neighbours that split differently around its multiples.
        if (unit == 1)
            continue;
        for (std::int64_t k = 1; k * unit <= 2147483647; k += 997)
            for (const std::int64_t n : { k * unit - 1, k * unit, k * unit + 1 })
                if (n >= 1 && n <= 2147483647)
                    values.push_back(static_cast<std::int32_t>(n));
    }

    RecordingDesktop desktop;
    // One state is reused for all values, so anything left over from the previous value would
    // spoil the next and show as a mismatch.
    BanState state;
    int mismatches = 0;
    for (const std::int32_t n : values) {
        state.txtForward = Long_To_Text(n);
        Calculate_Reverse(state, desktop, Dot);
        Calculate_Forward(state, desktop, Dot);
        // Every mismatch is counted, but only the first ten are printed, so a broken conversion
        // does not flood the output.
        if (state.txtForward != Long_To_Text(n) && ++mismatches <= 10)
            ADD_FAILURE() << n << " came back as " << state.txtForward;
    }
    EXPECT_EQ(mismatches, 0);
    // All values are at least 1, so neither direction has reason to warn.
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
