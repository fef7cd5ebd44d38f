/*
 * Reads a written length such as "1h 30m" into the number text given for each unit, or into an
 * error with the piece of text at fault. Runs cuts the text into consecutive runs that leave no
 * byte out, and Read_Length walks them with one index, taking a number, optional blanks and an
 * optional unit word per turn. Numbers stay text, with '.' as their separator, and are not
 * converted here. The first fault ends the reading.
 */
#include "DurationModel.h"

#include <vector>

namespace qbc::model {

namespace {

// Point stands for '.' as well as the given separator; Foreign is a comma or apostrophe that is
// not that separator.
enum class Kind { Blank, Digits, Point, Foreign, Letters, Sign, Other };

struct Run {
    Kind kind;
    // Byte offsets into the text, with end one past the last byte.
    std::size_t begin, end;
};

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Runs of blanks, digits and letters; each separator, sign and other byte
// a run of its own.
std::vector<Run> Runs(std::string_view text, std::string_view separator)
{
    std::vector<Run> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const std::size_t begin = i;
        Kind kind;
        if (c == '.') {
            kind = Kind::Point;
            ++i;
        } else if (!separator.empty() && text.substr(i).starts_with(separator)) {
            // Tested before the comma and apostrophe, so either of them counts as Point when it is
            // the given separator.
            kind = Kind::Point;
            i += separator.size();
        } else if (c == ',' || c == '\'') {
            kind = Kind::Foreign;
            ++i;
        } else if (c == '+' || c == '-') {
            kind = Kind::Sign;
            ++i;
        } else if (Blank(c)) {
            kind = Kind::Blank;
            while (i < text.size() && Blank(text[i]))
                ++i;
        } else if (c >= '0' && c <= '9') {
            kind = Kind::Digits;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                ++i;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            kind = Kind::Letters;
            while (i < text.size()
                && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z')))
                ++i;
        } else {
            // Takes one byte at a time, so a character encoded in several bytes becomes several
            // runs.
            kind = Kind::Other;
            ++i;
        }
        runs.push_back({ kind, begin, i });
    }
    return runs;
}

std::string Lowered(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// -1 for a refused word, -2 for an unknown one, else the unit: 0 minutes
// to 3 weeks.
int Unit_Of(std::string_view word)
{
    // Has to come before lowering, which would turn "M" into the accepted "m" for minutes.
    if (word == "M")
        return -1;
    const std::string w = Lowered(word);
    for (const char* refused :
        { "s", "sec", "secs", "second", "seconds", "ms", "msec", "us", "usec", "ns", "nsec", "mo",
            "mon", "month", "months", "y", "yr", "yrs", "year", "years" }) {
        if (w == refused)
            return -1;
    }
    const char* const names[4][5] = {
        { "m", "min", "mins", "minute", "minutes" },
        { "h", "hr", "hrs", "hour", "hours" },
        { "d", "day", "days", nullptr, nullptr },
        { "w", "wk", "wks", "week", "weeks" },
    };
    for (int unit = 0; unit < 4; ++unit) {
        for (const char* name : names[unit]) {
            // The shorter rows are padded with nullptr, which must not be compared with a string.
            if (name && w == name)
                return unit;
        }
    }
    return -2;
}

} // namespace

Length Read_Length(std::string_view text, std::string_view separator)
{
    const std::vector<Run> runs = Runs(text, separator.empty() ? "." : separator);
    Length length;
    const auto fail = [&](LengthError error, std::size_t from, std::size_t to) {
        // Starts from a fresh Length, so terms read before the fault are not reported with it.
        Length failed;
        failed.error = error;
        failed.word = std::string(text.substr(from, to - from));
        return failed;
    };
    // From `from` to the end of the non-blank runs starting at run r.
    const auto to_blank = [&](std::size_t r) {
        while (r < runs.size() && runs[r].kind != Kind::Blank)
            ++r;
        return r < runs.size() ? runs[r].begin : text.size();
    };

    std::size_t r = 0;
    const auto kind_at = [&](std::size_t i) {
        // Past the end counts as Blank, so looking ahead needs no bounds check of its own.
        return i < runs.size() ? runs[i].kind : Kind::Blank;
    };
    bool any = false;
    while (true) {
        while (r < runs.size() && runs[r].kind == Kind::Blank)
            ++r;
        if (r == runs.size())
            break;
        any = true;
        const std::size_t term = runs[r].begin;
        const std::size_t first = r;
        if (runs[r].kind == Kind::Sign)
            return fail(LengthError::Signed, term, to_blank(r));

        // The number: digits, a separator, digits, in that order, with a
        // digit somewhere.
        std::string number;
        bool point = false;
        if (kind_at(r) == Kind::Digits)
            number += text.substr(runs[r].begin, runs[r].end - runs[r].begin), ++r;
        if (kind_at(r) == Kind::Point && r < runs.size()) {
            point = true;
            // Whatever separator was typed, the stored number uses '.': with a comma as separator,
            // "1,5" is kept as "1.5".
            number += '.';
            ++r;
            if (kind_at(r) == Kind::Digits && r < runs.size())
                number += text.substr(runs[r].begin, runs[r].end - runs[r].begin), ++r;
        }
        // Without a digit there is no number. "h" and "." give Not_A_Number, while ",5" gives
        // Foreign_Separator when the comma is not the separator.
        if (number.empty() || number == ".") {
            return fail(runs[first].kind == Kind::Foreign ? LengthError::Foreign_Separator
                                                          : LengthError::Not_A_Number,
                term, to_blank(first));
        }
        // "1.2.3" has two separators, while "1,5" has a foreign one when the comma is not the
        // separator.
        if (r < runs.size() && (runs[r].kind == Kind::Point || runs[r].kind == Kind::Foreign))
            return fail(point ? LengthError::Two_Separators : LengthError::Foreign_Separator, term,
                to_blank(first));

        // A bare number's term ends with its digits.
        std::size_t word_end = runs[r - 1].end;
        std::size_t after_blanks = r;
        while (after_blanks < runs.size() && runs[after_blanks].kind == Kind::Blank)
            ++after_blanks;
        std::string_view word;
        // The blanks are passed even when no word follows; word_end moves only for a word, so an
        // error quotes "1 h" whole but a bare "5" without its blanks.
        r = after_blanks;
        if (kind_at(r) == Kind::Letters && r < runs.size()) {
            word = text.substr(runs[r].begin, runs[r].end - runs[r].begin);
            word_end = runs[r].end;
            ++r;
        }
        // What may follow a term: the end, blanks, the next number or a sign.
        if (r < runs.size()) {
            const Kind next = runs[r].kind;
            // A sign is let through so that the next turn reports it as Signed, not as a malformed
            // number here.
            const bool fine = next == Kind::Blank || next == Kind::Digits || next == Kind::Point
                || next == Kind::Sign;
            if (!fine)
                return fail(LengthError::Not_A_Number, term, to_blank(r));
        }
        // A bare number means minutes, so "5 10m" fails with Repeated_Unit at "10m".
        int unit = 0;
        if (!word.empty()) {
            unit = Unit_Of(word);
            if (unit == -1)
                return fail(LengthError::Refused_Unit, term, word_end);
            if (unit == -2)
                return fail(LengthError::Unknown_Unit, term, word_end);
        }
        if (length.given[static_cast<std::size_t>(unit)])
            return fail(LengthError::Repeated_Unit, term, word_end);
        length.given[static_cast<std::size_t>(unit)] = true;
        length.number[static_cast<std::size_t>(unit)] = number;
    }
    // Reached with nothing but blanks or no text at all; the error's word is then the whole text.
    if (!any)
        return fail(LengthError::Empty, 0, text.size());
    return length;
}

} // namespace qbc::model
