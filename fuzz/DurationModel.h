// A second reading of the ban-length grammar, written apart from the core's
// reader: the text cut into runs of one kind of character first, the terms
// read from the runs, with its own list of unit words.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbc::model {

enum class LengthError {
    None,
    Empty,
    Not_A_Number,
    Signed,
    Unknown_Unit,
    Refused_Unit,
    Repeated_Unit,
    Foreign_Separator,
    Two_Separators,
};

struct Length {
    LengthError error = LengthError::None;
    std::string word; // the term at fault
    // By unit, minutes first: whether given, and its number with "." as
    // the separator.
    std::array<bool, 4> given {};
    std::array<std::string, 4> number;
};

Length Read_Length(std::string_view text, std::string_view separator);

} // namespace qbc::model
