/*
 * Calls the command's Run directly with lists of words and checks the Answer it returns: a status,
 * the text for standard output and the text for standard error. Two tables drive most of the
 * checks, one for failures and one for answers, while separate tests cover the presets, the
 * locale's separator, and help and version. The locale is a function passed to Run, so the tests
 * choose the separator and can count how often it is asked for.
 */
#include "app/cli/Command.h"

#include "core/Presets.h"
#include "shell/Identity.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc::cli;

namespace {

// Shared by both locale functions and never reset by them, so a test that reads it has to set it
// to zero first.
int separator_asked = 0;

std::string Dot_Locale()
{
    ++separator_asked;
    return ".";
}

std::string Comma_Locale()
{
    ++separator_asked;
    return ",";
}

// The words are only the arguments, without the program's name in front. The default locale gives
// a point, so a test names a locale only when the separator matters.
Answer Run_With(std::initializer_list<std::string_view> args, Separator_Source locale = Dot_Locale)
{
    const std::vector<std::string_view> list(args);
    return Run(list, locale);
}

// Copying a case does not copy its words, because args only refers to them. They live as long as
// the static table does; a case returned from a function would leave args dangling.
struct FailureCase {
    const char* name;
    std::initializer_list<std::string_view> args;
    Status status;
    std::string_view line; // after the program's name
};

// A message quotes the offending part, with separate words joined by a space, as in '1 week'.
// After "--" a word is no option, and "-5m" is read as a length even without it. Preset labels
// must match in case: "1 week" is not "1 Week". One term can be too much, as 213100 weeks are
// 2148048000 minutes, or only the sum: 2147040000 + 1440 + 600000 = 2147641440. Asking for JSON
// does not change how a failure is reported.
const FailureCase Failure_Cases[] = {
    { "no_arguments", {}, Status::Usage, "no ban length given; --help says how to write one" },
    { "empty_argument", { "" }, Status::Usage, "no ban length given" },
    { "unknown_option", { "--minutes", "5" }, Status::Usage,
        "unknown option '--minutes'; --help lists the options" },
    { "split_without_value", { "--split" }, Status::Usage, "--split needs a number of minutes" },
    { "preset_without_value", { "--json", "--preset" }, Status::Usage,
        "--preset needs a preset's label" },
    { "two_answers", { "--split", "5", "--presets" }, Status::Usage,
        "--presets asks for another answer than the option before it" },
    { "length_and_split", { "1h", "--split", "5" }, Status::Usage,
        "'1h': a ban length and --split, --preset or --presets together" },
    { "seconds", { "1h", "30s" }, Status::Not_A_Duration,
        "'30s': the server bans in whole minutes, not seconds" },
    { "months", { "1month" }, Status::Not_A_Duration,
        "'1month': a month has no fixed length; give weeks or days" },
    { "capital_m", { "5M" }, Status::Not_A_Duration,
        "'5M': M could mean months or minutes; write m for minutes" },
    { "foreign_comma", { "1,5h" }, Status::Not_A_Duration,
        "'1,5h': the decimal separator here is '.'; ',' could group digits or mark a fraction, "
        "so it is not read" },
    { "twice", { "2", "weeks", "1", "week" }, Status::Not_A_Duration,
        "'1 week': weeks given twice" },
    { "not_a_length", { "soon" }, Status::Not_A_Duration,
        "'soon' is not a ban length: give numbers with units, such as 1w 2d 3h 30m" },
    { "signed", { "--", "-5m" }, Status::Not_A_Duration, "'-5m': a ban length takes no sign" },
    { "negative_looks_like_a_length", { "-5m" }, Status::Not_A_Duration,
        "'-5m': a ban length takes no sign" },
    { "unknown_unit", { "3", "fortnights" }, Status::Not_A_Duration,
        "'3 fortnights': no such unit; the units are w, d, h and m (weeks, days, hours, minutes)" },
    { "unknown_preset", { "--preset", "1 week" }, Status::Not_A_Duration,
        "'1 week' is no preset's label; --presets lists them" },
    { "split_not_a_number", { "--split", "1h" }, Status::Not_A_Duration,
        "'1h' is not a number of minutes" },
    { "one_term_over", { "1d", "213100w" }, Status::Over_Bound,
        "'213100w' is more than the server's 2147483647 minutes" },
    { "sum_over", { "--json", "213000w", "1d", "10000h" }, Status::Over_Bound,
        "'213000w 1d 10000h' adds up to more than the server's 2147483647 minutes" },
    { "split_over", { "--split=3000000000" }, Status::Over_Bound,
        "'3000000000' is more than the server's 2147483647 minutes" },
    { "zero", { "0h", "0m" }, Status::Nothing, "'0h 0m' comes to no minutes; nothing to ban" },
    { "split_zero", { "--split", "-100" }, Status::Nothing, "'-100' is no minutes to split" },
};

class CommandFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(CommandFailure, OneLineOnStandardErrorAndNothingOnOutput)
{
    const FailureCase& c = GetParam();
    const Answer answer = Run_With(c.args);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.out, "");
    // The whole text is compared, so a second line or a missing line end fails too.
    EXPECT_EQ(answer.err, std::string(Program_Name) + ": " + std::string(c.line) + "\n");
}

// The names become part of the test names, where gtest accepts only letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandFailure, testing::ValuesIn(Failure_Cases),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Holds the exact output, line end included. Status and standard error need no fields, as they are
// the same for every answer.
struct AnswerCase {
    const char* name;
    std::initializer_list<std::string_view> args;
    std::string_view out;
};

// The forward sum is 10080 + 3600 + 180 + 30 = 13890. Splitting it gives 15 hours, not 3, because
// the half day comes back as 12 hours. Units with a count of zero are left out, so 100 is "1h
// 40m". A preset of no minutes is a valid answer and prints 0, whereas a typed length of zero is a
// failure.
const AnswerCase Answer_Cases[] = {
    { "forward", { "1w", "2.5d", "3h", "30m" }, "13890\n" },
    { "forward_in_one_word", { "1w2.5d3h30m" }, "13890\n" },
    { "forward_json", { "--json", "1h30m" }, "{\"minutes\":90}\n" },
    { "options_after_words", { "1h30m", "--json" }, "{\"minutes\":90}\n" },
    { "split", { "--split", "13890" }, "1w 2d 15h 30m\n" },
    { "split_joined", { "--split=100" }, "1h 40m\n" },
    { "split_json", { "--json", "--split", "13890" },
        "{\"minutes\":13890,\"split\":{\"weeks\":1,\"days\":2,\"hours\":15,\"minutes\":30},"
        "\"text\":\"1w 2d 15h 30m\"}\n" },
    { "preset_json", { "--preset", "1 Week", "--json" },
        "{\"label\":\"1 Week\",\"minutes\":10080}\n" },
    { "preset_of_no_minutes", { "--preset=Disable Presets" }, "0\n" },
};

class CommandAnswers : public testing::TestWithParam<AnswerCase> { };

TEST_P(CommandAnswers, OnStandardOutputOnly)
{
    const AnswerCase& c = GetParam();
    const Answer answer = Run_With(c.args);
    EXPECT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(answer.out, c.out);
    EXPECT_EQ(answer.err, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandAnswers, testing::ValuesIn(Answer_Cases),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST(CommandPresets, EveryLabelGivesItsMinutesAndTheListHasThemAll)
{
    std::string list;
    for (const qbc::Preset& preset : qbc::PresetTable) {
        const Answer answer = Run_With({ "--preset", preset.label });
        EXPECT_EQ(answer.status, Status::Ok) << preset.label;
        EXPECT_EQ(answer.out, std::to_string(preset.minutes) + "\n") << preset.label;
        // Builds the expected list along the way, so --presets must keep the table's order, with a
        // tab between minutes and label.
        list += std::to_string(preset.minutes) + "\t" + std::string(preset.label) + "\n";
    }
    EXPECT_EQ(Run_With({ "--presets" }).out, list);
}

TEST(CommandLocale, ItsSeparatorIsReadAndAskedForOnlyWhenTheTextNeedsIt)
{
    separator_asked = 0;
    // A point is read even where the locale uses a comma, and without asking for the locale: 90 +
    // 2880 = 2970.
    EXPECT_EQ(Run_With({ "1.5h", "2", "days" }, Comma_Locale).out, "2970\n");
    EXPECT_EQ(separator_asked, 0);
    EXPECT_EQ(Run_With({ "1,5h" }, Comma_Locale).out, "90\n");
    // 90.5 minutes is a tie and goes to the even 90, hence no odd minute in the split.
    EXPECT_EQ(Run_With({ "--split", "90,5" }, Comma_Locale).out, "1h 30m\n");
    // One request for each of the two texts with a comma.
    EXPECT_EQ(separator_asked, 2);

    // Point and comma each count as a separator here, so a number holding both is refused, not
    // read as grouped digits.
    const Answer grouped = Run_With({ "1.500,5h" }, Comma_Locale);
    EXPECT_EQ(grouped.status, Status::Not_A_Duration);
    EXPECT_EQ(grouped.err,
        "quelvane-ban-minutes: '1.500,5h': a number has at most one decimal separator, "
        "and no digit grouping\n");
    // The message names both accepted separators, while under the point locale it names only one.
    const Answer apostrophe = Run_With({ "1'5h" }, Comma_Locale);
    EXPECT_EQ(apostrophe.err,
        "quelvane-ban-minutes: '1'5h': the decimal separator here is '.' or ','; ''' could "
        "group digits or mark a fraction, so it is not read\n");
}

TEST(CommandIdentity, HelpAndVersionComeFromTheBuild)
{
    // A length beside --version is no conflict: the version is printed and the length ignored.
    const Answer version = Run_With({ "1h", "--version" });
    EXPECT_EQ(version.status, Status::Ok);
    // Title and numbers come from the build's constants, so a new version needs no change here.
    // The program's name is spelled out and does.
    EXPECT_EQ(version.out,
        "quelvane-ban-minutes (" + std::string(qbc::App_Title) + ") "
            + std::to_string(qbc::Version_Major) + "." + std::to_string(qbc::Version_Minor) + "."
            + std::to_string(qbc::Version_Revision) + "\n");
    const Answer help = Run_With({ "-h" });
    EXPECT_EQ(help.status, Status::Ok);
    // Only the opening and the title are fixed, which leaves the rest of the help free to be
    // reworded.
    EXPECT_TRUE(help.out.starts_with("Usage: quelvane-ban-minutes")) << help.out;
    EXPECT_NE(help.out.find(qbc::App_Title), std::string::npos);
}

} // namespace
