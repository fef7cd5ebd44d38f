/*
 * Checks what picking a preset does to a BanState. For a known label, Apply_Preset puts the
 * preset's minutes into txtForward and splits them over the Weeks, Days, Hours and Minutes rows;
 * for an unknown one it works from the text already there. Each call gets a RecordingDesktop,
 * whose message list shows whether a warning came. Each test builds its own state, so none depends
 * on another.
 */
#include "core/Presets.h"

#include "RecordingDesktop.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

using namespace qbc;

namespace {

const NumFormat Dot { "." };

struct PresetCase {
    const char* label;
    const char* minutes;
    // Texts of the Weeks, Days, Hours and Minutes rows; "0" means unticked.
    const char* weeks;
    const char* days;
    const char* hours;
    const char* mins;
};

// Names the case in test output.
void PrintTo(const PresetCase& c, std::ostream* out)
{
    *out << '"' << c.label << '"';
}

class ApplyPreset : public testing::TestWithParam<PresetCase> { };

TEST_P(ApplyPreset, FillsTheMinutesAndSplitsThem)
{
    BanState state;
    // Stale rows from an earlier pick must not survive.
    state.hours.Set_Checked(true);
    // For "15 Minutes" the Hours row must return to "0" and unticked; a split that wrote only the
    // rows it fills would leave this 3 behind.
    state.hours.text = "3";
    RecordingDesktop desktop;
    Apply_Preset(state, GetParam().label, desktop, Dot);

    EXPECT_EQ(state.txtForward, GetParam().minutes);
    const std::pair<Unit, const char*> rows[] = { { Unit::Weeks, GetParam().weeks },
        { Unit::Days, GetParam().days }, { Unit::Hours, GetParam().hours },
        { Unit::Minutes, GetParam().mins } };
    for (const auto& [unit, text] : rows) {
        EXPECT_EQ(state.row(unit).text, text);
        // A row is ticked exactly when its text is not "0". The std::string makes this compare
        // characters; two plain char pointers would compare addresses.
        EXPECT_EQ(state.row(unit).checked(), std::string(text) != "0");
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// The largest unit that fits is filled first: 1440 minutes become one day, not 24 hours, and 10080
// become one week, not seven days. 720 is less than a day and stays 12 hours.
INSTANTIATE_TEST_SUITE_P(Table, ApplyPreset,
    testing::Values(PresetCase { "Disable Presets", "0", "0", "0", "0", "0" },
        PresetCase { "15 Minutes", "15", "0", "0", "0", "15" },
        PresetCase { "30 Minutes", "30", "0", "0", "0", "30" },
        PresetCase { "1 Hour", "60", "0", "0", "1", "0" },
        PresetCase { "2 Hours", "120", "0", "0", "2", "0" },
        PresetCase { "3 Hours", "180", "0", "0", "3", "0" },
        PresetCase { "4 Hours", "240", "0", "0", "4", "0" },
        PresetCase { "12 Hours", "720", "0", "0", "12", "0" },
        PresetCase { "1 Day", "1440", "0", "1", "0", "0" },
        PresetCase { "2 Days", "2880", "0", "2", "0", "0" },
        PresetCase { "3 Days", "4320", "0", "3", "0", "0" },
        PresetCase { "1 Week", "10080", "1", "0", "0", "0" },
        PresetCase { "2 Weeks", "20160", "2", "0", "0", "0" },
        PresetCase { "3 Weeks", "30240", "3", "0", "0", "0" },
        PresetCase { "4 Weeks", "40320", "4", "0", "0", "0" }));

TEST(ApplyPreset, TableIsInListOrder)
{
    EXPECT_EQ(PresetTable.front().label, "Disable Presets");
    EXPECT_EQ(PresetTable.back().label, "4 Weeks");
}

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
