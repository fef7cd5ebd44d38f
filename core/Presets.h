// The common ban lengths of the preset list.
#pragma once

#include "BanCalc.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qbc {

struct Preset {
    std::string_view label; // shown in the list and matched by Apply_Preset
    std::int32_t minutes;
};

inline constexpr std::array<Preset, 15> PresetTable = { {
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
} };

// Writes the minutes of the preset labelled `selected` into txtForward and
// splits them into the rows; a preset of no minutes clears the rows instead,
// without a warning. An unknown label leaves txtForward as it is.
void Apply_Preset(
    BanState& state, std::string_view selected, Messages& messages, const NumFormat& format);

} // namespace qbc
