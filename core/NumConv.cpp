#include "NumConv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace qbc {

namespace {

// Up to this many significant digits, the digits read as a whole number are
// exact in a double.
constexpr std::size_t Exact_Digits = 15;

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> Exact_Powers_Of_Ten = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

// Reads a run of digits onto the whole number in `mantissa`, counting in
// `significant` those from the first non-zero one on. Past 19 digits the
// number wraps, but the count then sends the caller to from_chars anyway.
const char* Read_Digits(
    const char* p, const char* end, std::uint64_t& mantissa, std::size_t& significant)
{
    if (mantissa == 0) {
        while (p != end && *p == '0')
            ++p;
    }
    const char* const first = p;
    for (; p != end && Is_Digit(*p); ++p)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    significant += static_cast<std::size_t>(p - first);
    return p;
}

// The general path, for digits already checked: from_chars, which wants "."
// as the separator. `digits` is the text from the first digit to the last.
Converted<double> Read_With_From_Chars(std::string_view digits, std::string_view integer,
    std::string_view fraction, bool other_separator)
{
    std::string normalised;
    if (other_separator) {
        normalised.reserve(integer.size() + 1 + fraction.size());
        normalised.append(integer).append(".").append(fraction);
        digits = normalised;
    }

    double value = 0.0;
    const auto [end, ec] = std::from_chars(
        digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports underflow and overflow alike. With a non-zero
        // integer part the magnitude is at least 1, so it can only be too big.
        if (integer.find_first_not_of('0') != std::string_view::npos)
            return ConvError::Overflow;
        return 0.0;
    }
    if (ec != std::errc() || end != digits.data() + digits.size())
        return ConvError::Type_Mismatch;
    return value;
}

} // namespace

TextNumber Read_Number(std::string_view text, const NumFormat& format)
{
    const std::string_view separator =
        format.decimal_separator.empty() ? std::string_view(".") : format.decimal_separator;

    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && Is_Blank(*p))
        ++p;
    while (end != p && Is_Blank(end[-1]))
        --end;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // The form check reads the value as it goes: the digits without the
    // separator as one whole number, and how many of them follow it.
    std::uint64_t mantissa = 0;
    std::size_t significant = 0;
    const char* const integer_begin = p;
    p = Read_Digits(p, end, mantissa, significant);
    const std::string_view integer(integer_begin, static_cast<std::size_t>(p - integer_begin));
    std::string_view fraction;
    bool has_separator = false;
    if (std::string_view(p, static_cast<std::size_t>(end - p)).starts_with(separator)) {
        has_separator = true;
        p += separator.size();
        const char* const fraction_begin = p;
        p = Read_Digits(p, end, mantissa, significant);
        fraction = std::string_view(fraction_begin, static_cast<std::size_t>(p - fraction_begin));
    }
    if (p != end || (integer.empty() && fraction.empty()))
        return { ConvError::Type_Mismatch };

    if (significant <= Exact_Digits && fraction.empty()) {
        const auto whole = static_cast<std::int64_t>(mantissa);
        const auto value = static_cast<double>(mantissa);
        return { negative ? -value : value, true, negative ? -whole : whole };
    }
    double value;
    if (significant <= Exact_Digits && fraction.size() < Exact_Powers_Of_Ten.size()) {
        // Both are exact, and one correctly rounded division gives the same
        // double as from_chars.
        value = static_cast<double>(mantissa) / Exact_Powers_Of_Ten[fraction.size()];
    } else {
        const Converted<double> read = Read_With_From_Chars(
            std::string_view(integer_begin, static_cast<std::size_t>(end - integer_begin)), integer,
            fraction, has_separator && separator != ".");
        if (!read.ok())
            return { read };
        value = read.value();
    }
    return { negative ? -value : value };
}

Converted<double> Text_To_Double(std::string_view text, const NumFormat& format)
{
    return Read_Number(text, format).real;
}

Converted<std::int32_t> Text_To_Long(std::string_view text, const NumFormat& format)
{
    const TextNumber x = Read_Number(text, format);
    if (x.whole)
        return Whole_To_Long(x.integer);
    if (!x.real.ok())
        return x.real.error();
    return Double_To_Long(x.real.value());
}

Converted<std::int32_t> Double_To_Long(double x)
{
    // Anything this large, infinities and NaN cannot round into the range.
    if (!(std::fabs(x) < 4294967296.0))
        return ConvError::Overflow;
    // Below 2^32 the truncation and what it leaves are both exact, so the
    // rounding needs no libm call, and whole values need none at all.
    const auto whole = static_cast<std::int64_t>(x);
    const double left = x - static_cast<double>(whole);
    std::int64_t rounded = whole;
    if (left != 0.0) {
        const bool odd = (whole & 1) != 0;
        if (left > 0.5 || (left == 0.5 && odd))
            ++rounded;
        else if (left < -0.5 || (left == -0.5 && odd))
            --rounded;
    }
    return Whole_To_Long(rounded);
}

std::string Long_To_Text(std::int32_t n)
{
    std::string text;
    Long_To_Text(n, text);
    return text;
}

void Long_To_Text(std::int32_t n, std::string& text)
{
    // Eleven characters hold any whole number, and the target keeps its buffer.
    text.resize(11);
    const auto result = std::to_chars(text.data(), text.data() + text.size(), n);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
}

} // namespace qbc
