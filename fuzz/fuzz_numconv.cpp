// Any bytes through the text conversions.
//
// Input: when it holds a line feed, the bytes before the first one are the
// decimal separator and the rest is the text; otherwise the separator is "."
// and every byte is text. The first eight bytes also serve as a raw double
// for Double_To_Long and as two whole numbers for Add_Long.
#include "FuzzCheck.h"
#include "core/NumConv.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

using namespace qbc;

namespace {

bool Known_Error(ConvError e)
{
    return Error_Number(e) == 13 || Error_Number(e) == 6;
}

// Nearest whole number with halves to even, worked out without nearbyint.
void Check_Double_To_Long(double x)
{
    const Converted<std::int32_t> got = Double_To_Long(x);
    if (!got.ok()) {
        FUZZ_CHECK(got.error() == ConvError::Overflow);
        // Only a value that cannot round into the range may fail.
        FUZZ_CHECK(!(x >= -2147483648.5 && x < 2147483647.5));
        return;
    }
    FUZZ_CHECK(std::isfinite(x));
    const double distance = std::fabs(x - static_cast<double>(got.value()));
    FUZZ_CHECK(distance <= 0.5);
    if (distance == 0.5)
        FUZZ_CHECK(got.value() % 2 == 0);
}

void Check_Add_Long(std::int32_t a, std::int32_t b)
{
    const std::int64_t exact = std::int64_t { a } + std::int64_t { b };
    const Converted<std::int32_t> got = Add_Long(a, b);
    if (exact < INT32_MIN || exact > INT32_MAX)
        FUZZ_CHECK(!got.ok() && got.error() == ConvError::Overflow);
    else
        FUZZ_CHECK(got.ok() && got.value() == exact);
}

bool Is_Blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// The accepted form, read one character at a time. Only used with separators
// free of digits, signs and blanks, where the form is unambiguous.
bool Plain_Decimal(std::string_view text, std::string_view separator, std::string& normalised)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && Is_Blank(text[i]))
        ++i;
    while (end > i && Is_Blank(text[end - 1]))
        --end;
    normalised.clear();
    if (i < end && (text[i] == '+' || text[i] == '-'))
        normalised += text[i++];
    std::size_t digits = 0;
    while (i < end && Is_Digit(text[i])) {
        normalised += text[i++];
        ++digits;
    }
    if (text.substr(i, end - i).starts_with(separator)) {
        i += separator.size();
        normalised += '.';
        while (i < end && Is_Digit(text[i])) {
            normalised += text[i++];
            ++digits;
        }
    }
    return i == end && digits > 0;
}

bool Unambiguous(std::string_view separator)
{
    if (separator.empty())
        return false;
    for (const char c : separator)
        if (Is_Digit(c) || Is_Blank(c) || c == '+' || c == '-' || c == '\0')
            return false;
    return true;
}

void Check_Text(std::string_view text, const NumFormat& format)
{
    const Converted<double> real = Text_To_Double(text, format);
    const Converted<std::int32_t> whole = Text_To_Long(text, format);

    if (!real.ok())
        FUZZ_CHECK(Known_Error(real.error()));
    if (!whole.ok())
        FUZZ_CHECK(Known_Error(whole.error()));

    // Text_To_Long is Text_To_Double then Double_To_Long, failures included.
    const Converted<std::int32_t> composed =
        real.ok() ? Double_To_Long(real.value()) : Converted<std::int32_t>(real.error());
    FUZZ_CHECK(whole == composed);

    if (real.ok())
        Check_Double_To_Long(real.value());

    if (whole.ok()) {
        const std::string written = Long_To_Text(whole.value());
        FUZZ_CHECK(!written.empty() && written.size() <= 11);
        FUZZ_CHECK(written == std::to_string(whole.value()));
        FUZZ_CHECK(Text_To_Long(written, format) == whole);
    }

    // An empty separator stands for ".".
    const std::string_view separator =
        format.decimal_separator.empty() ? std::string_view(".") : format.decimal_separator;
    if (!Unambiguous(separator))
        return;
    std::string normalised;
    const bool plain = Plain_Decimal(text, separator, normalised);
    if (!plain) {
        FUZZ_CHECK(!real.ok() && real.error() == ConvError::Type_Mismatch);
        return;
    }
    // The C library reads the same plain decimal, correctly rounded (the
    // fuzzer never changes the C locale, so its separator is ".").
    FUZZ_CHECK(real.ok() || real.error() == ConvError::Overflow);
    errno = 0;
    const double reference = std::strtod(normalised.c_str(), nullptr);
    if (!real.ok()) {
        FUZZ_CHECK(std::isinf(reference));
        return;
    }
    // Below the normal range only "about zero" is promised.
    if (std::fabs(reference) < DBL_MIN)
        FUZZ_CHECK(std::fabs(real.value()) < DBL_MIN);
    else
        FUZZ_CHECK(real.value() == reference);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    if (size >= 8) {
        double x;
        std::memcpy(&x, data, sizeof x);
        Check_Double_To_Long(x);
        std::int32_t a, b;
        std::memcpy(&a, data, sizeof a);
        std::memcpy(&b, data + 4, sizeof b);
        Check_Add_Long(a, b);
        // Random pairs rarely land on the edge of the range, so aim at it.
        const std::int64_t edge = std::int64_t { a >= 0 ? INT32_MAX : INT32_MIN } - a + b % 3 - 1;
        if (edge >= INT32_MIN && edge <= INT32_MAX)
            Check_Add_Long(a, static_cast<std::int32_t>(edge));
    }

    NumFormat format;
    std::string_view text = input;
    if (const std::size_t newline = input.find('\n'); newline != std::string_view::npos) {
        format.decimal_separator = std::string(input.substr(0, newline));
        text = input.substr(newline + 1);
    }
    Check_Text(text, format);
    return 0;
}
