#include "core/Presets.h"

#include "RecordingDesktop.h"
#include "cases/Rows.h"
#include "facts/WindowFacts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

using namespace qbc;

namespace facts {
// Names the case in test output.
void PrintTo(const PresetFact& preset, std::ostream* out)
{
    *out << '"' << preset.label << '"';
}
} // namespace facts

namespace {

const NumFormat Dot { "." };

// The list holds exactly the recorded presets, in their order.
TEST(PresetTable, IsTheRecordedOne)
{
    std::vector<std::pair<std::string_view, long>> table, recorded;
    for (const Preset& preset : PresetTable)
        table.emplace_back(preset.label, preset.minutes);
    for (const facts::PresetFact& preset : facts::Presets)
        recorded.emplace_back(preset.label, preset.minutes);
    EXPECT_EQ(table, recorded);
}

class ApplyPreset : public testing::TestWithParam<facts::PresetFact> { };

// Each recorded preset writes its minutes and splits them into the rows.
TEST_P(ApplyPreset, FillsTheMinutesAndSplitsThem)
{
    BanState state;
    // Stale rows from an earlier pick must not survive.
    state.hours.Set_Checked(true);
    state.hours.text = "3";
    RecordingDesktop desktop;
    const facts::PresetFact& preset = GetParam();
    Apply_Preset(state, preset.label, desktop, Dot);

    EXPECT_EQ(state.txtForward, std::to_string(preset.minutes));
    const auto counts = user_cases::Split_Counts(preset.minutes);
    for (std::size_t i = 0; i < std::size(Unit_Rows); ++i) {
        const UnitRow& row = state.row(Unit_Rows[i].unit);
        EXPECT_EQ(row.text, std::to_string(counts[i])) << Unit_Rows[i].box.name();
        EXPECT_EQ(row.checked(), counts[i] > 0) << Unit_Rows[i].box.name();
    }
    EXPECT_TRUE(desktop.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Record, ApplyPreset, testing::ValuesIn(facts::Presets));

TEST(ApplyPreset, DisableAfterAPickClearsWithoutAWarning)
{
    BanState state;
    RecordingDesktop desktop;
    Apply_Preset(state, "2 Days", desktop, Dot);
    // Stops the test if nothing was ticked, since the clearing checked below would then prove
    // nothing.
    ASSERT_TRUE(state.days.checked());
    Apply_Preset(state, "Disable Presets", desktop, Dot);
    for (const Unit unit : All_Units) {
        EXPECT_FALSE(state.row(unit).checked());
        EXPECT_EQ(state.row(unit).text, "0");
    }
    EXPECT_EQ(state.txtForward, "0");
    EXPECT_TRUE(desktop.messages.empty());

    // The name switches nothing off: later picks work as before.
    Apply_Preset(state, "1 Hour", desktop, Dot);
    EXPECT_TRUE(state.hours.checked());
}

struct UnknownLabelCase {
    const char* label;
    // Serves as both the text before the call and the text expected after it.
    const char* forward;
    // Compared with the Hours tick alone, so it is true only where the minutes reach an hour: "90"
    // and "60" do, "0.5" does not.
    bool splits;
    bool warns = false;
};

// Names the case in test output.
void PrintTo(const UnknownLabelCase& c, std::ostream* out)
{
    *out << '"' << c.label << '"';
}

class ApplyUnknownLabel : public testing::TestWithParam<UnknownLabelCase> { };

// A label that matches no row (the match is exact and case-sensitive) keeps
// txtForward and acts on whatever it holds.
TEST_P(ApplyUnknownLabel, KeepsTheMinutesAndActsOnThem)
{
    BanState state;
    state.txtForward = GetParam().forward;
    // A ticked row from before makes the clearing visible even where nothing is split, as with
    // "-5" or "letters".
    state.weeks.Set_Checked(true);
    state.weeks.text = "5";
    RecordingDesktop desktop;
    Apply_Preset(state, GetParam().label, desktop, Dot);
    EXPECT_EQ(state.txtForward, GetParam().forward);
    EXPECT_EQ(state.hours.checked(), GetParam().splits);
    EXPECT_FALSE(state.weeks.checked());
    EXPECT_EQ(desktop.messages,
        GetParam().warns ? std::vector { Idiot_Warning } : std::vector<RecordedMessage> {});
}

// "1 hour" differs from the preset in case and "1 Hour " in its trailing blank, so both miss it.
// Negative minutes and letters clear the rows without a message.
INSTANTIATE_TEST_SUITE_P(Cases, ApplyUnknownLabel,
    testing::Values(UnknownLabelCase { "1 hour", "90", true },
        UnknownLabelCase { "1 Hour ", "60", true }, UnknownLabelCase { "", "-5", false },
        UnknownLabelCase { "5 Years", "letters", false },
        // Positive, so it is split, but it rounds to no minutes at all.
        UnknownLabelCase { "5 Years", "0.5", false, true }));

TEST(ApplyUnknownLabel, OverflowingMinutesChangeNothing)
{
    BanState state;
    state.txtForward = std::string(400, '9');
    // Ticked so that clearing the rows, which is what letters in txtForward lead to, would show as
    // a difference.
    state.weeks.Set_Checked(true);
    const BanState before = state;
    RecordingDesktop desktop;
    Apply_Preset(state, "no such preset", desktop, Dot);
    // Compares the whole state: after an overflow the text, rows and ticks all stay as they were.
    EXPECT_EQ(state, before);
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
