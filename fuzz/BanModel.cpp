/*
 * Predicts what each operation of the calculator leaves behind and how things stand at each
 * message it shows. World_Of copies a BanState into a World; Forward, Reverse and Preset work on
 * their own copy of such a World and return Outcomes. Entry text goes through Read_Number, which
 * isolates the digits and has Nearest_Double round them with big-integer arithmetic, then through
 * Minutes_Of, which multiplies and rounds to 32 bits. A stop returns the Outcome as it stands,
 * keeping what was assigned before it. Recorder takes the same kind of snapshot from live state,
 * so both sides compare with ==.
 */
#include "BanModel.h"

#include "forms/frmMainDesign.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>

namespace qbc::model {

namespace {

// The design's rows are the record's and follow the core's units, so the
// record's row i is the row of All_Units[i].
constexpr bool Rows_Recorded()
{
    // The sizes are compared first so that the loop cannot index past the end of either table.
    if (std::size(Unit_Rows) != Row_Count || std::size(All_Units) != Row_Count)
        return false;
    for (std::size_t i = 0; i < Row_Count; ++i) {
        if (Unit_Rows[i].unit != All_Units[i]
            || Unit_Rows[i].check.name() != facts::Unit_Rows[i].check)
            return false;
    }
    return true;
}
static_assert(Rows_Recorded(), "each unit row needs its record, in the order of the core's units");

bool Is_Blank(char c)
{
    // Tab, line feed, vertical tab, form feed and carriage return are consecutive codes, so one
    // range covers them.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// Just enough of an unsigned big integer to round a decimal exactly.
class Big {
public:
    explicit Big(std::uint32_t n = 0)
    {
        // Zero is stored as no words at all, not as one zero word.
        if (n != 0)
            m_words.push_back(n);
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& word : m_words) {
            // Cannot overflow: the largest word times the largest factor, plus the largest carry,
            // is still below 2^64.
            const std::uint64_t product = std::uint64_t { word } * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            m_words.push_back(static_cast<std::uint32_t>(carry));
        // Needed for a factor of zero, which turns each word into zero.
        Trim();
    }

    void Add(std::uint32_t n)
    {
        std::uint64_t carry = n;
        // Stops as soon as the carry is used up. Adding 0 therefore leaves an empty number empty,
        // and adding to an empty number creates its first word.
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == m_words.size())
                m_words.push_back(0);
            const std::uint64_t sum = std::uint64_t { m_words[i] } + carry;
            m_words[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }

    void Multiply_Power_Of_Ten(std::size_t n)
    {
        // 10^9 is the largest power of ten that fits in 32 bits. For n = 22 this makes two large
        // steps and leaves four multiplications by 10.
        for (; n >= 9; n -= 9)
            Multiply(1000000000);
        for (; n > 0; --n)
            Multiply(10);
    }

    void Shift_Left(std::size_t bits)
    {
        // Zero must stay empty; inserting low words below would give it zero words at the top.
        if (m_words.empty())
            return;
        const std::size_t words = bits / 32;
        const unsigned rest = bits % 32;
        // Shifting a 32-bit word by 32 is undefined, so a shift by whole words skips this part.
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& word : m_words) {
                const std::uint32_t next = word >> (32 - rest);
                word = (word << rest) | carry;
                carry = next;
            }
            if (carry != 0)
                m_words.push_back(carry);
        }
        m_words.insert(m_words.begin(), words, 0);
    }

    std::size_t Bits() const
    {
        // __builtin_clz is undefined for 0. The early return and the non-zero top word rule that
        // out. For the value 5 the result is 0 + (32 - 29) = 3.
        if (m_words.empty())
            return 0;
        return 32 * (m_words.size() - 1)
            + (32 - static_cast<std::size_t>(__builtin_clz(m_words.back())));
    }

    bool Zero() const { return m_words.empty(); }

    friend int Compare(const Big& a, const Big& b)
    {
        // With no zero words at the top, the number with more words is the larger one.
        if (a.m_words.size() != b.m_words.size())
            return a.m_words.size() < b.m_words.size() ? -1 : 1;
        for (std::size_t i = a.m_words.size(); i-- > 0;) {
            if (a.m_words[i] != b.m_words[i])
                return a.m_words[i] < b.m_words[i] ? -1 : 1;
        }
        return 0;
    }

    // *this - b, where b is not larger.
    void Subtract(const Big& b)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            // d is at least -2^32, so adding 2^32 once after a borrow brings it back into the
            // range of a word: 0 - 1 becomes 4294967295 with a borrow of 1.
            std::int64_t d = std::int64_t { m_words[i] } - borrow
                - (i < b.m_words.size() ? std::int64_t { b.m_words[i] } : 0);
            borrow = d < 0 ? 1 : 0;
            m_words[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        Trim();
    }

private:
    void Trim()
    {
        while (!m_words.empty() && m_words.back() == 0)
            m_words.pop_back();
    }

    // Least significant word first, and the last word is never zero. Bits, Compare and Zero rely
    // on this, so an operation that can clear the top word has to call Trim.
    std::vector<std::uint32_t> m_words;
};

// Past this many significant digits only whether any further digit is
// non-zero changes the rounding: no halfway point between two doubles needs
// more than 767.
constexpr std::size_t Kept_Digits = 800;

// The digits of the integer and fraction parts, read as one run.
struct Digits {
    // Views into the caller's text, which must outlive this object.
    std::string_view integer, fraction;
    std::size_t size() const { return integer.size() + fraction.size(); }
    char operator[](std::size_t i) const
    {
        return i < integer.size() ? integer[i] : fraction[i - integer.size()];
    }
};

// The nearest double to the digits (no sign), halfway cases to the even
// mantissa, or nothing when that is beyond the largest double.
std::optional<double> Nearest_Double(const Digits& digits)
{
    // Leading zeros of both parts are skipped, so lead ends on the first significant digit. With
    // none left the value is exactly zero.
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    if (lead == digits.size())
        return 0.0;
    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const long magnitude = static_cast<long>(digits.integer.size()) - static_cast<long>(lead);
    // Above 310 the value is at least 10^310, past the largest double of about 1.8 * 10^308. Below
    // -330 it is less than half the smallest subnormal and rounds to zero. The two cuts also bound
    // the size of the big integers below.
    if (magnitude > 310)
        return std::nullopt;
    if (magnitude < -330)
        return 0.0;

    const std::size_t kept = std::min(Kept_Digits, digits.size() - lead);

    // Up to 15 digits and a power of ten up to 10^22 are both exact doubles,
    // so one multiplication or division rounds correctly on its own.
    std::size_t last = digits.size();
    // Needs no bounds check, since the digit at lead is not zero. Dropping trailing zeros lets
    // more entries take the short path: "1500" becomes 15 with a scale of 2, and "2.5" becomes 25
    // with a scale of -1.
    while (digits[last - 1] == '0')
        --last;
    const long scale = static_cast<long>(digits.integer.size()) - static_cast<long>(last);
    if (last - lead <= 15 && scale >= -22 && scale <= 22) {
        double n = 0;
        for (std::size_t i = lead; i < last; ++i)
            n = n * 10 + (digits[i] - '0');
        double power = 1;
        for (long i = 0; i < std::abs(scale); ++i)
            power *= 10;
        return scale < 0 ? n / power : n * power;
    }

    Big numerator;
    for (std::size_t i = lead; i < lead + kept; ++i) {
        numerator.Multiply(10);
        numerator.Add(static_cast<std::uint32_t>(digits[i] - '0'));
    }
    // Remembers that a non-zero digit was cut off, which can only matter when the kept digits fall
    // exactly on a halfway point.
    bool sticky = false;
    for (std::size_t i = lead + kept; i < digits.size() && !sticky; ++i)
        sticky = digits[i] != '0';

    // value = numerator * 10^exponent10, a little more when sticky.
    const long exponent10 = magnitude - static_cast<long>(kept);
    // The value is kept as numerator / denominator. A negative power of ten goes into the
    // denominator, so both stay whole numbers and nothing is rounded yet.
    Big denominator(1);
    if (exponent10 >= 0)
        numerator.Multiply_Power_Of_Ten(static_cast<std::size_t>(exponent10));
    else
        denominator.Multiply_Power_Of_Ten(static_cast<std::size_t>(-exponent10));

    // Scale by 2^-exponent2 so that the quotient has 55 or 56 bits, or fewer
    // but two below the smallest subnormal's bit.
    const long log2 = static_cast<long>(numerator.Bits()) - static_cast<long>(denominator.Bits());
    const long exponent2 = std::max(log2 - 55, -1076L);
    if (exponent2 >= 0)
        denominator.Shift_Left(static_cast<std::size_t>(exponent2));
    else
        numerator.Shift_Left(static_cast<std::size_t>(-exponent2));

    std::uint64_t quotient = 0;
    // Binary long division from the top bit down. The quotient is below 2^56, so starting at bit
    // 57 is enough, and numerator ends up as the remainder.
    for (int bit = 57; bit >= 0; --bit) {
        Big step = denominator;
        step.Shift_Left(static_cast<std::size_t>(bit));
        if (Compare(step, numerator) <= 0) {
            numerator.Subtract(step);
            quotient |= std::uint64_t { 1 } << bit;
        }
    }
    const bool inexact = sticky || !numerator.Zero();

    // __builtin_clzll is undefined for 0, and the quotient can be 0 for a value far below the
    // subnormals.
    const int bits = quotient == 0 ? 0 : 64 - __builtin_clzll(quotient);
    // Keeps 53 bits, or fewer where the result is subnormal. drop is at least 2: a quotient of 55
    // or 56 bits gives 2 or 3, and at the limit of -1076 the second term gives 2. The shift by
    // drop - 1 below depends on that.
    const long drop = std::max<long>(bits - 53, -1074 - exponent2);
    std::uint64_t mantissa = quotient >> drop;
    const std::uint64_t dropped = quotient & ((std::uint64_t { 1 } << drop) - 1);
    const std::uint64_t half = std::uint64_t { 1 } << (drop - 1);
    // An exact half goes to the even mantissa: 4 stays 4 and 5 becomes 6. A remainder or a sticky
    // digit means the value is above the half, so it rounds up.
    if (dropped > half || (dropped == half && (inexact || (mantissa & 1) != 0)))
        ++mantissa;
    // A carry may lift mantissa to 2^53, which a double still holds exactly. ldexp then only
    // scales, and gives infinity when the result is past the largest double.
    const double value =
        std::ldexp(static_cast<double>(mantissa), static_cast<int>(exponent2 + drop));
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// Nearest whole number, halves to even; nothing outside 32 bits.
std::optional<std::int32_t> Whole(double x)
{
    // Turns away NaN and infinity, and keeps magnitudes small enough for the exact steps below.
    // The real 32-bit limit is checked after rounding.
    if (!std::isfinite(x) || std::fabs(x) > 4e9)
        return std::nullopt;
    // For a magnitude this small floor and the fraction are exact.
    const double magnitude = std::fabs(x);
    const double below = std::floor(magnitude);
    const double fraction = magnitude - below;
    double r = below;
    // Works on the magnitude, so signs behave alike: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        r = below + 1.0;
    if (x < 0)
        r = -r;
    // Checked on the rounded value: 2147483647.4 still fits, while 2147483647.5 rounds to
    // 2147483648 and gives nothing.
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

bool Fits(std::int64_t n)
{
    return n >= INT32_MIN && n <= INT32_MAX;
}

// One converting step: its value, nothing for text that is not a number
// (the step is skipped), or a stop.
struct Step {
    enum class Kind { Value, Skip, Stop } kind;
    std::int32_t value = 0;
};

// The text as minutes: the entry times each factor, left to right, rounded once.
Step Minutes_Of(
    std::string_view text, const std::array<int, 3>& factors, std::string_view separator)
{
    const Reading r = Read_Number(text, separator);
    if (r.kind == Reading::Kind::Not_Number)
        return { Step::Kind::Skip };
    if (r.kind == Reading::Kind::Too_Big)
        return { Step::Kind::Stop };
    // The product stays a double until Whole, so fractions survive the factors: 1.5 with factors
    // 60, 1 and 1 gives 90. A product that overflows to infinity becomes a stop.
    double x = r.value;
    for (const int factor : factors)
        x *= factor;
    const auto whole = Whole(x);
    if (!whole)
        return { Step::Kind::Stop };
    return { Step::Kind::Value, *whole };
}

// Factors for text that already is in minutes, so that it takes the same reading and rounding path
// as the unit rows.
constexpr std::array<int, 3> Whole_Minutes = { 1, 1, 1 };

void Show_Count(Row& row, std::int64_t count)
{
    // A negative count is shown like zero: unticked, disabled and "0". The signed count survives
    // only in Working.
    row.checked = row.enabled = count > 0;
    row.text = count > 0 ? std::to_string(count) : "0";
}

World Reset_Rows(World world)
{
    // Touches the rows alone; forward and the working values pass through as they came.
    for (Row& row : world.rows)
        row = Row {};
    return world;
}

// Typed out again rather than taken from the core, so that a wrong entry
// there shows as a difference.
struct ModelPreset {
    std::string_view label;
    int minutes;
};

constexpr ModelPreset Presets[] = {
    { "Disable Presets", 0 },
    { "15 Minutes", 15 },
    { "30 Minutes", 30 },
    { "1 Hour", 60 },
    { "2 Hours", 120 },
    { "3 Hours", 180 },
    { "4 Hours", 240 },
    { "12 Hours", 720 },
    { "1 Day", 1440 },
    { "2 Days", 2880 },
    { "3 Days", 4320 },
    { "1 Week", 10080 },
    { "2 Weeks", 20160 },
    { "3 Weeks", 30240 },
    { "4 Weeks", 40320 },
};

} // namespace

bool Unambiguous_Separator(std::string_view separator)
{
    // An empty separator is refused here, although Read_Number accepts one and reads it as ".".
    return !separator.empty() && std::ranges::none_of(separator, [](char c) {
        return Is_Digit(c) || Is_Blank(c) || c == '+' || c == '-' || c == '\0';
    });
}

Reading Read_Number(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        separator = ".";
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && Is_Blank(text[i]))
        ++i;
    while (end > i && Is_Blank(text[end - 1]))
        --end;
    const bool negative = i < end && text[i] == '-';
    if (i < end && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t integer_start = i;
    while (i < end && Is_Digit(text[i]))
        ++i;
    Digits digits { text.substr(integer_start, i - integer_start), {} };
    // The search ends at end, so a separator that contains blanks cannot match into the trailing
    // blanks already cut off.
    if (text.substr(i, end - i).starts_with(separator)) {
        i += separator.size();
        const std::size_t fraction_start = i;
        while (i < end && Is_Digit(text[i]))
            ++i;
        digits.fraction = text.substr(fraction_start, i - fraction_start);
    }
    // Anything left over makes the text no number, as in "1 2". The digit count lets "12." and
    // ".5" through but refuses "." and a lone sign.
    if (i != end || digits.size() == 0)
        return {};

    const auto magnitude = Nearest_Double(digits);
    if (!magnitude)
        return { Reading::Kind::Too_Big };
    // Applying the sign last is sound because rounding halves to even treats both signs alike.
    // "-0" gives a negative zero, which still compares equal to 0.
    Reading r { Reading::Kind::Real, negative ? -*magnitude : *magnitude };
    const auto non_zero = [](char c) { return c >= '1' && c <= '9'; };
    // Looks at the digits because the value alone cannot tell a written zero from a tiny entry
    // that was rounded to zero.
    r.near_zero = *magnitude <= DBL_MIN
        && (std::ranges::any_of(digits.integer, non_zero)
            || std::ranges::any_of(digits.fraction, non_zero));
    return r;
}

World World_Of(const BanState& state)
{
    World world;
    for (std::size_t i = 0; i < Row_Count; ++i) {
        const UnitRow& row = state.row(All_Units[i]);
        // The texts are copied, so later changes to the state do not reach a snapshot already
        // taken.
        world.rows[i] = { row.checked(), row.enabled(), row.text };
        world.working.units[i] = state.working(All_Units[i]);
    }
    world.forward = state.txtForward;
    world.working.total = state.lngTotal;
    world.working.server = state.lngServerMinutes;
    return world;
}

Outcome Forward(const World& before, std::string_view separator)
{
    Outcome o { before, {} };
    Working& w = o.after.working;
    // Cleared before anything is read, so a row skipped as not a number counts as 0 minutes rather
    // than keeping an older value.
    w = {};
    // Every row is read, ticked or not; a stop keeps what earlier steps assigned.
    for (std::size_t i = 0; i < Row_Count; ++i) {
        const Step step = Minutes_Of(before.rows[i].text, facts::Unit_Rows[i].factors, separator);
        if (step.kind == Step::Kind::Stop)
            return o;
        if (step.kind == Step::Kind::Value)
            w.units[i] = step.value;
    }
    for (std::size_t i = 0; i < Row_Count; ++i) {
        if (!before.rows[i].checked)
            continue;
        // Added in 64 bits so that the overflow can be seen before it is stored. On a stop, total
        // holds the sum of the ticked rows before this one, and forward keeps its old text.
        const std::int64_t sum = std::int64_t { w.total } + w.units[i];
        if (!Fits(sum))
            return o;
        w.total = static_cast<std::int32_t>(sum);
    }
    // A total of zero or less leaves forward as it was, and the recorded message sees the finished
    // working values.
    if (w.total > 0)
        o.after.forward = std::to_string(w.total);
    else
        o.at_messages.push_back(o.after);
    return o;
}

Outcome Reverse(const World& before, std::string_view separator)
{
    Outcome o { before, {} };
    Working& w = o.after.working;
    w = {};
    const Step server = Minutes_Of(before.forward, Whole_Minutes, separator);
    if (server.kind == Step::Kind::Stop)
        return o;
    // A skipped step has the value 0, so text that is no number continues as 0 minutes: it draws
    // the warning and sets each row to "0".
    const std::int64_t n = server.value;
    w.server = server.value;
    // The warning comes before any row is written.
    if (n < 1)
        o.at_messages.push_back(o.after);

    // Counts carry the sign of the minutes; the largest unit takes its share first.
    const std::int64_t sign = n < 0 ? -1 : 1;
    // Negated in 64 bits, because the magnitude of the smallest 32-bit value does not fit in 32
    // bits.
    std::int64_t rest = n < 0 ? -n : n;
    // Sorted by size, so the split does not depend on the order of the rows. With units of 1440,
    // 60 and 1 minutes, 1501 would split into 1, 1 and 1.
    std::array<std::size_t, Row_Count> largest_first;
    for (std::size_t i = 0; i < Row_Count; ++i)
        largest_first[i] = i;
    std::ranges::sort(largest_first, [](std::size_t a, std::size_t b) {
        return facts::Unit_Rows[a].minutes() > facts::Unit_Rows[b].minutes();
    });
    for (const std::size_t i : largest_first) {
        const std::int64_t count = rest / facts::Unit_Rows[i].minutes();
        rest -= count * facts::Unit_Rows[i].minutes();
        // For a negative entry the working count is negative while Show_Count displays "0", so the
        // two differ on purpose in the prediction.
        w.units[i] = static_cast<std::int32_t>(sign * count);
        Show_Count(o.after.rows[i], w.units[i]);
    }
    return o;
}

std::vector<Outcome> Preset(const World& before, std::string_view label, std::string_view separator)
{
    World picked = before;
    // A label that matches no entry leaves forward alone, and the text already there decides the
    // outcome.
    for (const auto& preset : Presets) {
        if (preset.label == label) {
            picked.forward = std::to_string(preset.minutes);
            break;
        }
    }
    const Reading r = Read_Number(picked.forward, separator);
    // A stop at this point changes nothing beyond the picked text and shows no message.
    if (r.kind == Reading::Kind::Too_Big)
        return { { picked, {} } };
    const bool positive = r.kind == Reading::Kind::Real && r.value > 0;
    std::vector<Outcome> outcomes;
    // A tiny entry may count as above zero or as zero, so both results are accepted. Otherwise
    // exactly one of the two branches applies, and text that is no number takes the reset.
    if (positive || r.near_zero)
        outcomes.push_back(Reverse(picked, separator));
    if (!positive || r.near_zero)
        outcomes.push_back({ Reset_Rows(picked), {} });
    return outcomes;
}

void Recorder::Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title)
{
    // Once false it stays false, so a single check at the end covers each message shown.
    only_warnings = only_warnings
        && prompt == "Idiot detected!\r\n\r\nTry entering something worth calculating, loser."
        && icon == MessageIcon::Exclamation && title == "Warning";
    // Taken during the call, so it catches the state halfway through an operation, before later
    // steps change it.
    at_messages.push_back(World_Of(m_state));
}

std::ostream& operator<<(std::ostream& out, const World& world)
{
    for (std::size_t i = 0; i < Row_Count; ++i) {
        const Row& row = world.rows[i];
        // Prints at most 40 characters of a text, with dots marking the cut, so that very long
        // entries stay readable in a report.
        out << facts::Unit_Rows[i].check << (row.checked ? " [x" : " [ ")
            << (row.enabled ? "e" : "d") << "] \"" << row.text.substr(0, 40)
            << (row.text.size() > 40 ? "...\"" : "\"") << "  ";
    }
    const Working& w = world.working;
    out << "txtForward \"" << world.forward.substr(0, 40) << "\"  lng";
    for (std::size_t i = 0; i < Row_Count; ++i)
        out << (i == 0 ? " " : "/") << w.units[i];
    return out << " total " << w.total << " server " << w.server;
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    for (const World& at : outcome.at_messages)
        out << "  at message: " << at << "\n";
    return out << "  after:      " << outcome.after << "\n";
}

} // namespace qbc::model
