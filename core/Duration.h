// Ban lengths written as text ("1w 2.5d", "1h30m", "2 weeks 1 day"), read
// into the unit rows and computed by the calculations themselves.
#pragma once

#include "BanCalc.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qbc {

// A word that names one of the four units.
struct UnitWord {
    std::string_view word;
    Unit unit;
};

// Matched without regard to case, except "M" (see Refused_Words).
inline constexpr UnitWord Unit_Words[] = {
    { "m", Unit::Minutes },
    { "min", Unit::Minutes },
    { "mins", Unit::Minutes },
    { "minute", Unit::Minutes },
    { "minutes", Unit::Minutes },
    { "h", Unit::Hours },
    { "hr", Unit::Hours },
    { "hrs", Unit::Hours },
    { "hour", Unit::Hours },
    { "hours", Unit::Hours },
    { "d", Unit::Days },
    { "day", Unit::Days },
    { "days", Unit::Days },
    { "w", Unit::Weeks },
    { "wk", Unit::Weeks },
    { "wks", Unit::Weeks },
    { "week", Unit::Weeks },
    { "weeks", Unit::Weeks },
};

// How a row's count is written back: the shortest word of its unit.
constexpr std::string_view Unit_Letter(Unit unit)
{
    constexpr std::string_view Letters[] = { "m", "h", "d", "w" };
    return Letters[static_cast<int>(unit)];
}

constexpr std::string_view Unit_Name(Unit unit)
{
    constexpr std::string_view Names[] = { "minutes", "hours", "days", "weeks" };
    return Names[static_cast<int>(unit)];
}

// Units other duration syntaxes know that a ban cannot be given in: the
// server counts whole minutes, and months and years have no fixed length.
enum class Refused { Seconds, Months, Years, Capital_M };

struct RefusedWord {
    std::string_view word;
    Refused why;
};

inline constexpr RefusedWord Refused_Words[] = {
    { "s", Refused::Seconds },
    { "sec", Refused::Seconds },
    { "secs", Refused::Seconds },
    { "second", Refused::Seconds },
    { "seconds", Refused::Seconds },
    { "ms", Refused::Seconds },
    { "msec", Refused::Seconds },
    { "us", Refused::Seconds },
    { "usec", Refused::Seconds },
    { "ns", Refused::Seconds },
    { "nsec", Refused::Seconds },
    { "mo", Refused::Months },
    { "mon", Refused::Months },
    { "month", Refused::Months },
    { "months", Refused::Months },
    { "y", Refused::Years },
    { "yr", Refused::Years },
    { "yrs", Refused::Years },
    { "year", Refused::Years },
    { "years", Refused::Years },
    // Months to some and minutes to others: refused rather than guessed.
    { "M", Refused::Capital_M },
};

enum class DurationError {
    None,
    Empty, // nothing but blanks
    Not_A_Number, // a word where a number belongs, or a character no duration has
    Signed, // "-5m": a ban length has no sign
    Unknown_Unit,
    Refused_Unit,
    Repeated_Unit,
    // A comma (or another separator) that is not the locale's decimal
    // separator: "1,5" would be 1.5 to some readers and 15 to others.
    Foreign_Separator,
    Two_Separators, // "1.500,5": digit grouping is not read
};

// The rows a text fills: each given unit's number, written with "." as the
// separator whatever the text used, so that it reads alike in any locale.
struct ParsedDuration {
    DurationError error = DurationError::None;
    // The term at fault, as it stands in the text: the number with its unit.
    std::string_view word;
    // For Refused_Unit.
    Refused refused = Refused::Seconds;
    // For Repeated_Unit.
    Unit repeated = Unit::Minutes;

    std::array<bool, 4> given {};
    std::array<std::string, 4> number; // by Unit, as in All_Units
    std::array<std::string_view, 4> term; // where each stands in the text

    bool ok() const { return error == DurationError::None; }
};

// `separator` is the locale's decimal separator; "." is read in every locale.
// A number alone counts as minutes. Terms may stand together ("1h30m") or
// apart ("1 h 30 m"), in any order; each unit at most once.
ParsedDuration Parse_Duration(std::string_view text, std::string_view separator);

// A number of minutes as the reverse calculation reads it: an optional sign
// and one number, "." or the locale's separator.
ParsedDuration Parse_Minutes(std::string_view text, std::string_view separator);

// What a calculation came to, as the window would show it.
enum class Outcome {
    Written, // minutes in txtForward, or the rows filled
    Warned, // the window's warning: nothing worth a ban
    Stopped, // beyond the 32-bit bound: the window stops without a word
};

struct ForwardAnswer {
    Outcome outcome = Outcome::Stopped;
    std::int32_t minutes = 0;
};

// The given rows ticked with their numbers and the others left as the
// window starts, then Calculate_Forward.
BanState Rows_Of(const ParsedDuration& parsed);
ForwardAnswer Forward_Minutes(const ParsedDuration& parsed);

struct SplitAnswer {
    Outcome outcome = Outcome::Stopped;
    std::int32_t minutes = 0; // what the calculation read
    std::array<std::int32_t, 4> count {}; // by Unit; 0 for an unticked row
    std::string text; // the ticked rows, weeks first: "1w 2d 3h 30m"
};

// Calculate_Reverse over the number of Parse_Minutes.
SplitAnswer Split_Minutes(const ParsedDuration& minutes);

} // namespace qbc
