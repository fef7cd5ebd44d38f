// Texts of megabytes, far beyond what the fuzzer feeds, through the
// calculations: each must give the outcome of its short equivalent, and the
// fuzz model must agree with the core on the whole state and on the state at
// each message.
#include "core/BanCalc.h"
#include "core/Presets.h"
#include "fuzz/BanModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace qbc;

namespace {

const NumFormat Dot { "." };

constexpr std::size_t Huge_Length = 4 << 20;

std::string Huge(const std::string& before, char fill, const std::string& after = "")
{
    return before + std::string(Huge_Length, fill) + after;
}

enum class Operation { Forward, Reverse, Preset };

struct HugeCase {
    const char* name;
    Operation operation;
    int box; // 0 Minutes .. 3 Weeks, 4 txtForward
    bool checked;
    std::string text;
    // What the window shows afterwards: txtForward, then the four row texts
    // from Minutes to Weeks, and how many warnings came first.
    std::string forward;
    std::array<const char*, 4> rows;
    int warnings;
};

// Every case starts from this window, so that a change shows.
BanState Start()
{
    BanState state;
    state.txtForward = "7";
    state.days.text = "5";
    state.lngTotal = 99;
    return state;
}

const std::array<const char*, 4> Untouched = { "0", "0", "5", "0" };
const std::array<const char*, 4> Cleared = { "0", "0", "0", "0" };

std::vector<HugeCase> Cases()
{
    using enum Operation;
    return {
        { "LeadingZeros", Forward, 0, true, Huge("", '0', "90"), "90", Untouched, 0 },
        { "BlanksAround", Forward, 1, true, Huge("", ' ', "1.5" + std::string(Huge_Length, '\t')),
            "90", Untouched, 0 },
        { "ZerosAfterTheSeparator", Forward, 1, true, Huge("1.", '0'), "60", Untouched, 0 },
        { "ExactHalfRoundsToEven", Forward, 0, true, Huge("2.5", '0'), "2", Untouched, 0 },
        // The real is read first, then rounded: 2.5 plus far less than a
        // double's step is the double 2.5, and that goes to even.
        { "DigitsBelowTheDoubleStep", Forward, 0, true, Huge("2.5", '0', "1"), "2", Untouched, 0 },
        { "TinyIsNothing", Forward, 0, true, Huge("0.", '0', "1"), "7", Untouched, 1 },
        { "LettersAreNotANumber", Forward, 0, true, Huge("", 'x'), "7", Untouched, 1 },
        { "OneLetterAtTheEnd", Forward, 0, true, Huge("1", '1', "x"), "7", Untouched, 1 },
        { "DigitsOverflowUnticked", Forward, 3, false, Huge("1", '9'), "7", Untouched, 0 },
        { "ReverseLeadingZeros", Reverse, 4, false, Huge("", '0', "100"), "",
            { "40", "1", "0", "0" }, 0 },
        { "ReverseFractionIgnored", Reverse, 4, false, Huge("6000.", '4'), "",
            { "0", "4", "4", "0" }, 0 },
        { "ReverseNegativeOverflow", Reverse, 4, false, Huge("-", '9'), "", Untouched, 0 },
        { "ReverseLetters", Reverse, 4, false, Huge("1", 'x'), "", Cleared, 1 },
        { "PresetOverflow", Preset, 4, false, Huge("", '9'), "", Untouched, 0 },
        { "PresetLetters", Preset, 4, false, Huge("", '-'), "", Cleared, 0 },
    };
}

class HugeTexts : public testing::TestWithParam<HugeCase> { };

TEST_P(HugeTexts, GiveTheOutcomeOfTheirShortForm)
{
    const HugeCase& c = GetParam();
    BanState state = Start();
    if (c.box == 4) {
        state.txtForward = c.text;
    } else {
        state.row(All_Units[c.box]).Set_Checked(c.checked);
        state.row(All_Units[c.box]).text = c.text;
    }
    const model::World before = model::World_Of(state);
    model::Recorder recorder(state);
    std::vector<model::Outcome> expected;
    switch (c.operation) {
    case Operation::Forward:
        expected = { model::Forward(before, ".") };
        Calculate_Forward(state, recorder, Dot);
        break;
    case Operation::Reverse:
        expected = { model::Reverse(before, ".") };
        Calculate_Reverse(state, recorder, Dot);
        break;
    case Operation::Preset:
        expected = model::Preset(before, "no such preset", ".");
        Apply_Preset(state, "no such preset", recorder, Dot);
        break;
    }

    EXPECT_TRUE(recorder.only_warnings);
    EXPECT_EQ(recorder.at_messages.size(), static_cast<std::size_t>(c.warnings));
    // The box written with the huge text keeps it; compare the others.
    if (c.box != 4) {
        EXPECT_EQ(state.txtForward, c.forward);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (static_cast<int>(i) != c.box) {
            EXPECT_EQ(state.row(All_Units[i]).text, c.rows[i]) << "row " << i;
        }
    }

    const model::Outcome got { model::World_Of(state), recorder.at_messages };
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_TRUE(got == expected[0]) << "core:\n" << got << "model:\n" << expected[0];
}

INSTANTIATE_TEST_SUITE_P(Megabytes, HugeTexts, testing::ValuesIn(Cases()),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
