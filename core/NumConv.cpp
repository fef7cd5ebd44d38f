#include "NumConv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace qbc {

namespace {

constexpr bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim_Blanks(std::string_view text)
{
    while (!text.empty() && Is_Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Is_Blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t Count_Digits(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && Is_Digit(text[n]))
        ++n;
    return n;
}

} // namespace

Converted<double> Text_To_Double(std::string_view text, const NumFormat& format)
{
    const std::string_view separator =
        format.decimal_separator.empty() ? std::string_view(".") : format.decimal_separator;

    text = Trim_Blanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const std::string_view integer = text.substr(0, Count_Digits(text));
    std::string_view rest = text.substr(integer.size());
    std::string_view fraction;
    bool has_separator = false;
    if (rest.starts_with(separator)) {
        has_separator = true;
        rest.remove_prefix(separator.size());
        fraction = rest.substr(0, Count_Digits(rest));
        rest.remove_prefix(fraction.size());
    }
    if (!rest.empty() || (integer.empty() && fraction.empty()))
        return ConvError::TypeMismatch;

    // from_chars wants "." as the separator; other separators are swapped
    // into a copy. It never sees a sign, so "+" needs no special case.
    std::string normalised;
    std::string_view digits = text.substr(0, text.size() - rest.size());
    if (has_separator && separator != ".") {
        normalised.reserve(integer.size() + 1 + fraction.size());
        normalised.append(integer).append(".").append(fraction);
        digits = normalised;
    }

    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports underflow and overflow alike. With a non-zero
        // integer part the magnitude is at least 1, so it can only be too big.
        if (integer.find_first_not_of('0') != std::string_view::npos)
            return ConvError::Overflow;
        value = 0.0;
    } else if (ec != std::errc() || end != digits.data() + digits.size()) {
        return ConvError::TypeMismatch;
    }
    return negative ? -value : value;
}

Converted<std::int32_t> Text_To_Long(std::string_view text, const NumFormat& format)
{
    const Converted<double> x = Text_To_Double(text, format);
    if (!x.ok())
        return x.error();
    return Double_To_Long(x.value());
}

Converted<std::int32_t> Double_To_Long(double x)
{
    if (!std::isfinite(x))
        return ConvError::Overflow;
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(x);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (rounded < lowest || rounded > highest)
        return ConvError::Overflow;
    return static_cast<std::int32_t>(rounded);
}

Converted<std::int32_t> Add_Long(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum < std::numeric_limits<std::int32_t>::min() ||
        sum > std::numeric_limits<std::int32_t>::max())
        return ConvError::Overflow;
    return static_cast<std::int32_t>(sum);
}

std::string Long_To_Text(std::int32_t n)
{
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    return std::string(buffer.data(), result.ptr);
}

} // namespace qbc
