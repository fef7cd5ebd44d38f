// The conversions read the plain form themselves and keep from_chars and
// double rounding for what they cannot do exactly. These tests hold both
// short cuts to the general path: the same double, bit for bit, and the same
// whole numbers.
#include "core/BanCalc.h"
#include "core/NumConv.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc;

namespace {

struct SilentMessages final : Messages {
    void Show_Message(std::string_view, MessageIcon, std::string_view) override { }
};

// One accepted form, taken apart: sign, digits before the separator, and the
// digits after it when there is one.
struct Form {
    std::string sign;
    std::string integer;
    bool separator = false;
    std::string fraction;

    std::string Written(std::string_view with) const
    {
        return sign + integer + (separator ? std::string(with) + fraction : std::string());
    }
};

// What from_chars makes of the same digits, with the sign applied after.
Converted<double> Reference(const Form& form)
{
    const std::string digits = form.Written(".");
    const std::string unsigned_digits = digits.substr(form.sign.size());
    double value = 0.0;
    const auto [end, ec] = std::from_chars(unsigned_digits.data(),
        unsigned_digits.data() + unsigned_digits.size(), value, std::chars_format::fixed);
    EXPECT_EQ(end, unsigned_digits.data() + unsigned_digits.size()) << digits;
    if (ec == std::errc::result_out_of_range)
        return form.integer.find_first_not_of('0') == std::string::npos ? Converted<double>(0.0)
                                                                        : ConvError::Overflow;
    EXPECT_EQ(ec, std::errc()) << digits;
    return form.sign == "-" ? -value : value;
}

// Nearest whole number, halves to even, by the C library.
Converted<std::int32_t> Reference_Long(double x)
{
    if (!std::isfinite(x))
        return ConvError::Overflow;
    const double rounded = std::nearbyint(x);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return ConvError::Overflow;
    return static_cast<std::int32_t>(rounded);
}

// Equal as values and as bits, so that -0 and 0 differ.
void Expect_Same(
    const Converted<double>& got, const Converted<double>& expected, const std::string& text)
{
    ASSERT_EQ(got.ok(), expected.ok()) << '"' << text << '"';
    if (got.ok())
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got.value()),
            std::bit_cast<std::uint64_t>(expected.value()))
            << '"' << text << "\" gave " << got.value() << ", from_chars " << expected.value();
    else
        EXPECT_EQ(got.error(), expected.error()) << '"' << text << '"';
}

void Expect_Agrees(const Form& form)
{
    const Converted<double> expected = Reference(form);
    const Converted<std::int32_t> expected_long = expected.ok()
        ? Reference_Long(expected.value())
        : Converted<std::int32_t>(expected.error());
    const std::pair<NumFormat, std::string_view> formats[] = { { NumFormat { "." }, "." },
        { NumFormat { "," }, "," }, { NumFormat { "\u066B" }, "\u066B" } };
    for (const auto& [format, separator] : formats) {
        const std::string text = form.Written(separator);
        Expect_Same(Text_To_Double(text, format), expected, text);
        EXPECT_EQ(Text_To_Long(text, format), expected_long) << '"' << text << '"';
    }
}

// Around each limit of the short cuts: 15 and 16 significant digits, 22 and
// 23 digits after the separator, leading zeros that do not count, 2^53 + 1,
// halves, and the edges of the 32-bit range.
TEST(ConversionPaths, AgreeWithFromCharsOnEveryGeneratedForm)
{
    const char* const integers[] = { "", "0", "7", "000123", "2147483647", "2147483648",
        "999999999999999", "1000000000000001", "9007199254740993", "0000000000000000000042",
        "123456789012345678901234" };
    const char* const fractions[] = { "", "5", "25", "3", "1", "4999999999999999",
        "000000000000001", "0000000000000000000001", "00000000000000000000001", "123456789012345",
        "1234567890123456", "5000000000000000000000", "9999999999999999999999999" };
    for (const char* sign : { "", "+", "-" }) {
        for (const char* integer : integers) {
            if (*integer != '\0')
                Expect_Agrees({ sign, integer, false, "" });
            for (const char* fraction : fractions) {
                if (*integer != '\0' || *fraction != '\0')
                    Expect_Agrees({ sign, integer, true, fraction });
            }
        }
    }
}

TEST(ConversionPaths, AgreeWithFromCharsOnRandomForms)
{
    std::mt19937 random(1357911);
    std::uniform_int_distribution<int> length(0, 20);
    std::uniform_int_distribution<int> digit(0, 9);
    std::bernoulli_distribution coin;
    // Zeros more often than other digits, for leading and trailing zeros.
    const auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + (coin(random) ? 0 : digit(random)));
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        Form form;
        form.sign = coin(random) ? "" : (coin(random) ? "-" : "+");
        form.integer = digits(length(random));
        form.separator = coin(random);
        if (form.separator)
            form.fraction = digits(length(random));
        if (form.integer.empty() && form.fraction.empty())
            continue;
        Expect_Agrees(form);
        if (HasFailure())
            break;
    }
}

TEST(ConversionPaths, DoubleToLongRoundsAsTheCLibraryDoes)
{
    const double table[] = { 0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994, 1e-300,
        2147483646.5, 2147483647.0, 2147483647.4999998, 2147483647.5, 2147483648.0, -2147483647.5,
        -2147483648.0, -2147483648.5, -2147483648.5000005, -2147483649.0, 4294967295.5,
        4294967296.0, -4294967296.0, 1e300, -1e300, std::nextafter(0.5, 1.0),
        std::nextafter(-1.5, 0.0), std::ldexp(1.0, 52) + 1, HUGE_VAL, -HUGE_VAL, std::nan("") };
    for (const double x : table)
        EXPECT_EQ(Double_To_Long(x), Reference_Long(x)) << x;

    // Random halves and near-halves over the whole range, then any bits.
    std::mt19937_64 random(24681012);
    std::uniform_int_distribution<std::int64_t> whole(-4294967296LL, 4294967296LL);
    const double offsets[] = { 0.0, 0.25, 0.5, -0.5, 0.75 };
    for (int i = 0; i < 20000; ++i) {
        for (const double offset : offsets) {
            const double x = static_cast<double>(whole(random)) + offset;
            ASSERT_EQ(Double_To_Long(x), Reference_Long(x)) << x;
        }
        const double any = std::bit_cast<double>(random());
        ASSERT_EQ(Double_To_Long(any), Reference_Long(any)) << any;
    }
}

// Whole entries go through whole-number arithmetic; the result must be the
// double products of the general path, rounded once.
TEST(ConversionPaths, WholeEntriesGiveTheMinutesOfTheDoubleProducts)
{
    const char* const entries[] = { "0", "-0", "1", "-1", "35791394", "35791395", "-35791394",
        "-35791395", "1491308", "1491309", "213044", "213045", "-213044", "-213045", "2147483647",
        "2147483648", "-2147483649", "999999999999999", "-999999999999999", "1000000000000000" };
    const NumFormat dot;
    SilentMessages messages;
    for (const char* entry : entries) {
        BanState state;
        state.hours.text = entry;
        state.days.text = entry;
        state.weeks.text = entry;
        Calculate_Forward(state, messages, dot);

        const double x = Text_To_Double(entry, dot).value();
        const Converted<std::int32_t> hours = Reference_Long(x * 60);
        const Converted<std::int32_t> days = Reference_Long(x * 24 * 60);
        const Converted<std::int32_t> weeks = Reference_Long(x * 7 * 24 * 60);
        // The first overflow stops the calculation; rows after it stay 0.
        const std::int32_t zero = 0;
        EXPECT_EQ(state.lngHours, hours.ok() ? hours.value() : zero) << entry;
        EXPECT_EQ(state.lngDays, hours.ok() && days.ok() ? days.value() : zero) << entry;
        EXPECT_EQ(state.lngWeeks, hours.ok() && days.ok() && weeks.ok() ? weeks.value() : zero)
            << entry;
    }
}

} // namespace
