/*
 * Pins down how text becomes a double or a 32-bit integer, how such integers are added, and how
 * they are written back as text. The conversions keep no state between calls here: the text and
 * its decimal separator go in, and a Converted comes out that holds either a value or a ConvError.
 * Comparing whole Converted objects therefore checks success, value and kind of error at once. Two
 * tables cover short texts, and the single tests after them cover other separators, very long
 * texts and the edges of the integer range.
 */
#include "core/NumConv.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>

using namespace qbc;

namespace {

// The separator is a string and not a single character because one like the Arabic one below takes
// more than one byte.
const NumFormat Dot { "." };
const NumFormat Comma { "," };
// U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
const NumFormat Arabic { "\u066B" };

struct TextCase {
    const char* text;
    // Built from a plain number for a text that must read, or from a ConvError for one that must
    // not.
    Converted<double> expected;
};

// Names the case in test output.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class TextToDoubleDot : public testing::TestWithParam<TextCase> { };

TEST_P(TextToDoubleDot, ReadsPlainDecimalForms)
{
    EXPECT_EQ(Text_To_Double(GetParam().text, Dot), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// Blanks and tabs around the number, one sign directly before it, and missing digits on one side
// of the separator are accepted. A separator or sign with no digit at all is not. The forms 1e3,
// 0x10, inf and nan are here because strtod and its relatives would take them, so a switch to such
// a function would show up as failures.
INSTANTIATE_TEST_SUITE_P(Forms, TextToDoubleDot,
    testing::Values(TextCase { "1.5", 1.5 }, TextCase { "0", 0.0 }, TextCase { "90", 90.0 },
        TextCase { "  12  ", 12.0 }, TextCase { "\t7\t", 7.0 }, TextCase { "+3", 3.0 },
        TextCase { "-40", -40.0 }, TextCase { " -2.25 ", -2.25 }, TextCase { ".5", 0.5 },
        TextCase { "5.", 5.0 }, TextCase { "-.5", -0.5 }, TextCase { "007", 7.0 },
        TextCase { "", ConvError::Type_Mismatch }, TextCase { "   ", ConvError::Type_Mismatch },
        TextCase { "abc", ConvError::Type_Mismatch }, TextCase { ".", ConvError::Type_Mismatch },
        TextCase { "-", ConvError::Type_Mismatch }, TextCase { "+-1", ConvError::Type_Mismatch },
        TextCase { "1 2", ConvError::Type_Mismatch },
        TextCase { "1.2.3", ConvError::Type_Mismatch },
        TextCase { "1,5", ConvError::Type_Mismatch }, TextCase { "1e3", ConvError::Type_Mismatch },
        TextCase { "1,000", ConvError::Type_Mismatch },
        TextCase { "0x10", ConvError::Type_Mismatch }, TextCase { "$5", ConvError::Type_Mismatch },
        TextCase { "(5)", ConvError::Type_Mismatch }, TextCase { "inf", ConvError::Type_Mismatch },
        TextCase { "nan", ConvError::Type_Mismatch }, TextCase { "- 5", ConvError::Type_Mismatch },
        TextCase { "5-", ConvError::Type_Mismatch }));

TEST(TextToDouble, UsesTheGivenDecimalSeparatorOnly)
{
    EXPECT_EQ(Text_To_Double("1,5", Comma), Converted<double>(1.5));
    EXPECT_EQ(Text_To_Double(",5", Comma), Converted<double>(0.5));
    // A dot is no fallback when the separator is a comma.
    EXPECT_EQ(Text_To_Double("1.5", Comma), Converted<double>(ConvError::Type_Mismatch));
    EXPECT_EQ(Text_To_Double("1\u066B5", Arabic), Converted<double>(1.5));
    EXPECT_EQ(Text_To_Double("-2\u066B", Arabic), Converted<double>(-2.0));
    // Half of the two-byte separator is not a separator.
    EXPECT_EQ(Text_To_Double("1\xD9"
                             "5",
                  Arabic),
        Converted<double>(ConvError::Type_Mismatch));
    EXPECT_EQ(Text_To_Double("1.5", Arabic), Converted<double>(ConvError::Type_Mismatch));
}

TEST(TextToDouble, OverflowIsErrorSixButTinyValuesAreNearZero)
{
    // About 1e400, while the largest double is about 1.8e308.
    const std::string huge(400, '9');
    EXPECT_EQ(Text_To_Double(huge, Dot), Converted<double>(ConvError::Overflow));
    EXPECT_EQ(Text_To_Double("-" + huge + ".5", Dot), Converted<double>(ConvError::Overflow));
    // Overflow depends on the value and not on the length: these 401 digits are just 1.
    EXPECT_EQ(Text_To_Double(std::string(400, '0') + "1", Dot), Converted<double>(1.0));

    // This is 1e-401, below the smallest double above zero (about 4.9e-324), so it reads as zero
    // without an error.
    const Converted<double> tiny = Text_To_Double("0." + std::string(400, '0') + "1", Dot);
    // ASSERT ends the test on a failure, so value() is read only from a conversion that succeeded.
    ASSERT_TRUE(tiny.ok());
    EXPECT_EQ(tiny.value(), 0.0);
    const Converted<double> tiny_comma = Text_To_Double("-0," + std::string(400, '0') + "1", Comma);
    ASSERT_TRUE(tiny_comma.ok());
    // Negative zero compares equal to 0.0, so this leaves the sign of the zero open.
    EXPECT_EQ(tiny_comma.value(), 0.0);

    // The largest double still reads; one digit more does not.
    EXPECT_EQ(Text_To_Double("179769313486231570" + std::string(291, '0'), Dot),
        Converted<double>(std::numeric_limits<double>::max()));
    // This is 1e309, with 310 digits against the 309 of the number above.
    EXPECT_EQ(
        Text_To_Double("1" + std::string(309, '0'), Dot), Converted<double>(ConvError::Overflow));
}

TEST(TextToDouble, AMegabyteOfDigitsIsAnswered)
{
    // 1 << 20 is 1,048,576 digits.
    const std::string digits(1 << 20, '7');
    EXPECT_EQ(Text_To_Double(digits, Dot), Converted<double>(ConvError::Overflow));
    // 0.777... is 7/9, to far more digits than a double holds.
    EXPECT_EQ(Text_To_Double("0." + digits, Dot), Converted<double>(7.0 / 9.0));
    // The digits alone would overflow, but the letter at the very end makes it a type mismatch, so
    // an overflow may not be reported before the whole text is checked.
    EXPECT_EQ(Text_To_Double(digits + "x", Dot), Converted<double>(ConvError::Type_Mismatch));
}

struct LongCase {
    const char* text;
    Converted<std::int32_t> expected;
};

// Names the case in test output.
void PrintTo(const LongCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class TextToLong : public testing::TestWithParam<LongCase> { };

TEST_P(TextToLong, RoundsHalvesToEvenAndChecksTheRange)
{
    EXPECT_EQ(Text_To_Long(GetParam().text, Dot), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// Rounding comes before the range check. 2147483647.4 rounds down to the largest value and fits,
// while 2147483647.5 is a tie that goes to the even 2147483648 and overflows. At the other end the
// tie -2147483648.5 goes to the even -2147483648, which still fits.
INSTANTIATE_TEST_SUITE_P(Values, TextToLong,
    testing::Values(LongCase { "2.5", 2 }, LongCase { "3.5", 4 }, LongCase { "90.5", 90 },
        LongCase { "91.5", 92 }, LongCase { "-2.5", -2 }, LongCase { "0.4999", 0 },
        LongCase { "2147483647", 2147483647 }, LongCase { "2147483647.4", 2147483647 },
        LongCase { "2147483647.5", ConvError::Overflow },
        LongCase { "2147483648", ConvError::Overflow },
        LongCase { "-2147483648", std::numeric_limits<std::int32_t>::min() },
        LongCase { "-2147483648.5", std::numeric_limits<std::int32_t>::min() },
        LongCase { "-2147483649", ConvError::Overflow },
        LongCase { "3000000000", ConvError::Overflow }, LongCase { "", ConvError::Type_Mismatch },
        LongCase { "  ", ConvError::Type_Mismatch }, LongCase { "ten", ConvError::Type_Mismatch }));

TEST(DoubleToLong, RejectsWhatIsNotFinite)
{
    EXPECT_EQ(Double_To_Long(std::numeric_limits<double>::infinity()),
        Converted<std::int32_t>(ConvError::Overflow));
    EXPECT_EQ(Double_To_Long(-std::numeric_limits<double>::infinity()),
        Converted<std::int32_t>(ConvError::Overflow));
    // NaN compares false with both limits, so a check that only asks whether the value is too
    // small or too large would let it through.
    EXPECT_EQ(Double_To_Long(std::nan("")), Converted<std::int32_t>(ConvError::Overflow));
    EXPECT_EQ(Double_To_Long(2147483647.4), Converted<std::int32_t>(2147483647));
    EXPECT_EQ(Double_To_Long(2147483647.5), Converted<std::int32_t>(ConvError::Overflow));
    // The tie between -1 and 0 goes to the even 0.
    EXPECT_EQ(Double_To_Long(-0.5), Converted<std::int32_t>(0));
    EXPECT_EQ(Double_To_Long(1.5), Converted<std::int32_t>(2));
}

TEST(AddLong, NeverWrapsAround)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // The sum is 2147641440, which is 157793 above the largest value.
    EXPECT_EQ(Add_Long(2147040000, 601440), Converted<std::int32_t>(ConvError::Overflow));
    EXPECT_EQ(Add_Long(max, 1), Converted<std::int32_t>(ConvError::Overflow));
    EXPECT_EQ(Add_Long(min, -1), Converted<std::int32_t>(ConvError::Overflow));
    // Operands of opposite sign cannot overflow, so even the two extremes must add up normally.
    EXPECT_EQ(Add_Long(max, min), Converted<std::int32_t>(-1));
    // Reaching the limit exactly is still in range.
    EXPECT_EQ(Add_Long(max - 5, 5), Converted<std::int32_t>(max));
    EXPECT_EQ(Add_Long(30, 90), Converted<std::int32_t>(120));
}

TEST(LongToText, WritesPlainDigits)
{
    EXPECT_EQ(Long_To_Text(0), "0");
    EXPECT_EQ(Long_To_Text(10080), "10080");
    EXPECT_EQ(Long_To_Text(-40), "-40");
    EXPECT_EQ(Long_To_Text(2147483647), "2147483647");
    // The smallest value has no positive counterpart in 32 bits, so code that negates first and
    // then writes the digits would fail here.
    EXPECT_EQ(Long_To_Text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

} // namespace
