/*
 * Fills the rows from a chosen preset: its minutes go into txtForward as text, which is then read
 * back and, if positive, split by the reverse calculation.
 */
#include "Presets.h"

#include <algorithm>

namespace qbc {

void Apply_Preset(
    BanState& state, std::string_view selected, Messages& messages, const NumFormat& format)
{
    const auto match = std::ranges::find(PresetTable, selected, &Preset::label);
    if (match != PresetTable.end())
        state.txtForward = Long_To_Text(match->minutes);

    const Converted<double> minutes = Text_To_Double(state.txtForward, format);
    if (minutes.ok() && minutes.value() > 0) {
        Calculate_Reverse(state, messages, format);
        return;
    }
    // Like the calculations, an overflow ends the handling without a change.
    if (!minutes.ok() && minutes.error() != ConvError::Type_Mismatch)
        return;
    // Reached with zero, negative or malformed text: "Disable Presets" writes "0", which is not
    // above zero.
    for (const Unit unit : All_Units)
        Set_Row_Count(state.row(unit), 0);
}

} // namespace qbc
