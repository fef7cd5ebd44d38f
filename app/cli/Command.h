// The command quelvane-ban-minutes: its arguments in, its answer or its one
// line of complaint out, with the exit status a script acts on.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qbc::cli {

inline constexpr std::string_view Program_Name = "quelvane-ban-minutes";

// Each kind of failure has its own status.
enum class Status {
    Ok = 0,
    Output_Failed = 1, // the answer could not be written
    Usage = 2, // unknown option, missing value, nothing asked
    Not_A_Duration = 3, // a word that is no ban length, or no preset's label
    Over_Bound = 4, // beyond 2147483647 minutes, where the window stops silently
    Nothing = 5, // no minutes at all, where the window warns
};

struct Answer {
    Status status = Status::Ok;
    std::string out; // standard output, empty on failure
    std::string err; // one line on failure, empty on success
};

// The locale's decimal separator, asked for only when a text needs it:
// finding it costs more than the whole answer.
using Separator_Source = std::string (*)();

Answer Run(std::span<const std::string_view> args, Separator_Source locale_separator);

} // namespace qbc::cli
