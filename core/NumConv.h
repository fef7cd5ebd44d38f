// Reading numbers out of edit-box text and writing them back.
#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

// Every real operation must round to a double: the same entry gives other
// minutes where intermediate results keep more precision (x87 code, which a
// 32-bit build uses unless told to compute with SSE2).
static_assert(FLT_EVAL_METHOD == 0,
    "the core needs double arithmetic: build with -msse2 -mfpmath=sse on 32-bit x86");

namespace qbc {

// The blanks a number may have around it, and its digits: the same for
// every text the program reads a number from.
constexpr bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// The only two failures a conversion or a checked addition can have; the
// enumerator values are the error numbers the calculations look at.
enum class ConvError { Type_Mismatch = 13, Overflow = 6 };

constexpr int Error_Number(ConvError error)
{
    return static_cast<int>(error);
}

// A value or the ConvError that stopped it.
template <typename T> class Converted {
public:
    constexpr Converted(T value)
        : m_value(value)
    {
    }
    constexpr Converted(ConvError error)
        : m_error(Error_Number(error))
    {
    }

    constexpr bool ok() const { return m_error == 0; }
    constexpr T value() const { return m_value; }
    constexpr ConvError error() const { return static_cast<ConvError>(m_error); }

    friend constexpr bool operator==(const Converted&, const Converted&) = default;

    friend std::ostream& operator<<(std::ostream& out, const Converted& c)
    {
        if (c.ok())
            return out << c.value();
        return out << "error " << Error_Number(c.error());
    }

private:
    T m_value {};
    // The error number, or 0 for none: a whole-number result then fits one
    // register pair instead of going through memory.
    int m_error = 0;
};

// How the user's locale writes numbers. Only the decimal separator matters:
// digit grouping is not accepted.
struct NumFormat {
    std::string decimal_separator = ".";
};

// [blanks] [+|-] digits [separator [digits]] [blanks], or with the digits only
// after the separator (".5"). Empty or malformed text gives Type_Mismatch;
// a magnitude beyond the double range gives Overflow.
Converted<double> Text_To_Double(std::string_view text, const NumFormat& format);

// What Text_To_Double reads, and for a whole number of up to 15 significant
// digits also that number exactly, so that callers can skip the rounding.
struct TextNumber {
    Converted<double> real;
    bool whole = false;
    std::int64_t integer = 0;
};

TextNumber Read_Number(std::string_view text, const NumFormat& format);

// Text_To_Double followed by Double_To_Long: "2.5" is accepted and gives 2.
Converted<std::int32_t> Text_To_Long(std::string_view text, const NumFormat& format);

// Nearest whole number, exact halves to the even neighbour.
Converted<std::int32_t> Double_To_Long(double x);

// n itself, or Overflow beyond the 32-bit range. Inline, as the
// calculations call it for every row.
constexpr Converted<std::int32_t> Whole_To_Long(std::int64_t n)
{
    if (n < std::numeric_limits<std::int32_t>::min()
        || n > std::numeric_limits<std::int32_t>::max())
        return ConvError::Overflow;
    return static_cast<std::int32_t>(n);
}

// a + b without wrap-around.
constexpr Converted<std::int32_t> Add_Long(std::int32_t a, std::int32_t b)
{
    return Whole_To_Long(std::int64_t { a } + b);
}

// Plain decimal digits, "-" for negatives, nothing else.
std::string Long_To_Text(std::int32_t n);

// The same digits written over `text`, reusing its storage.
void Long_To_Text(std::int32_t n, std::string& text);

} // namespace qbc
