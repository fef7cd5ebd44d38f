// Texts of megabytes, far beyond what the fuzzer feeds, through the
// calculations: each must give the outcome of its short equivalent, and the
// fuzz model must agree with the core on the whole state and on the state at
// each message.
#include "core/BanCalc.h"
#include "core/Presets.h"
#include "fuzz/BanModel.h"
#include "tests/cases/Rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace qbc;

namespace {

const NumFormat Dot { "." };

constexpr std::size_t Huge_Length = 4 << 20;

std::string Huge(const std::string& before, char fill, const std::string& after = "")
{
    return before + std::string(Huge_Length, fill) + after;
}

enum class Operation { Forward, Reverse, Preset };

// What the rows show afterwards.
enum class Rows {
    Untouched, // as Start() left them
    Cleared, // not ticked and 0
    Split, // the case's minutes split into whole units
};

struct HugeCase {
    const char* name;
    Operation operation;
    // The row whose box gets the text, or none for txtForward.
    std::optional<Unit> box;
    bool checked;
    std::string text;
    // What the window shows afterwards: txtForward, the rows, and how many
    // warnings came first.
    std::string forward;
    Rows rows;
    int warnings;
    long minutes = 0; // for Rows::Split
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

// The text each row's box shows afterwards, in the order of Unit_Rows.
std::vector<std::string> Row_Texts(const HugeCase& c)
{
    std::vector<std::string> texts;
    const auto counts = user_cases::Split_Counts(c.minutes);
    for (std::size_t i = 0; i < std::size(Unit_Rows); ++i) {
        if (c.rows == Rows::Untouched)
            texts.push_back(Start().row(Unit_Rows[i].unit).text);
        else if (c.rows == Rows::Split && counts[i] > 0)
            texts.push_back(std::to_string(counts[i]));
        else
            texts.push_back("0");
    }
    return texts;
}

std::vector<HugeCase> Cases()
{
    using enum Operation;
    using enum Rows;
    using enum Unit;
    return {
        { "LeadingZeros", Forward, Minutes, true, Huge("", '0', "90"), "90", Untouched, 0 },
        { "BlanksAround", Forward, Hours, true,
            Huge("", ' ', "1.5" + std::string(Huge_Length, '\t')), "90", Untouched, 0 },
        { "ZerosAfterTheSeparator", Forward, Hours, true, Huge("1.", '0'), "60", Untouched, 0 },
        { "ExactHalfRoundsToEven", Forward, Minutes, true, Huge("2.5", '0'), "2", Untouched, 0 },
        // The real is read first, then rounded: 2.5 plus far less than a
        // double's step is the double 2.5, and that goes to even.
        { "DigitsBelowTheDoubleStep", Forward, Minutes, true, Huge("2.5", '0', "1"), "2", Untouched,
            0 },
        { "TinyIsNothing", Forward, Minutes, true, Huge("0.", '0', "1"), "7", Untouched, 1 },
        { "LettersAreNotANumber", Forward, Minutes, true, Huge("", 'x'), "7", Untouched, 1 },
        { "OneLetterAtTheEnd", Forward, Minutes, true, Huge("1", '1', "x"), "7", Untouched, 1 },
        { "DigitsOverflowUnticked", Forward, Weeks, false, Huge("1", '9'), "7", Untouched, 0 },
        { "ReverseLeadingZeros", Reverse, {}, false, Huge("", '0', "100"), "", Split, 0, 100 },
        { "ReverseFractionIgnored", Reverse, {}, false, Huge("6000.", '4'), "", Split, 0, 6000 },
        { "ReverseNegativeOverflow", Reverse, {}, false, Huge("-", '9'), "", Untouched, 0 },
        { "ReverseLetters", Reverse, {}, false, Huge("1", 'x'), "", Cleared, 1 },
        { "PresetOverflow", Preset, {}, false, Huge("", '9'), "", Untouched, 0 },
        { "PresetLetters", Preset, {}, false, Huge("", '-'), "", Cleared, 0 },
    };
}

class HugeTexts : public testing::TestWithParam<HugeCase> { };

TEST_P(HugeTexts, GiveTheOutcomeOfTheirShortForm)
{
    const HugeCase& c = GetParam();
    BanState state = Start();
    if (c.box) {
        state.row(*c.box).Set_Checked(c.checked);
        state.row(*c.box).text = c.text;
    } else {
        state.txtForward = c.text;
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
    if (c.box) {
        EXPECT_EQ(state.txtForward, c.forward);
    }
    const std::vector<std::string> texts = Row_Texts(c);
    for (std::size_t i = 0; i < std::size(Unit_Rows); ++i) {
        if (Unit_Rows[i].unit != c.box) {
            EXPECT_EQ(state.row(Unit_Rows[i].unit).text, texts[i]) << Unit_Rows[i].box.name();
        }
    }

    const model::Outcome got { model::World_Of(state), recorder.at_messages };
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_TRUE(got == expected[0]) << "core:\n" << got << "model:\n" << expected[0];
}

INSTANTIATE_TEST_SUITE_P(Megabytes, HugeTexts, testing::ValuesIn(Cases()),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
