// The forward and reverse ban length calculations over the main window's values.
#pragma once

#include "Messages.h"
#include "NumConv.h"

#include <cstdint>
#include <string>

namespace qbc {

inline constexpr std::int32_t Minutes_Per_Hour = 60;
inline constexpr std::int32_t Hours_Per_Day = 24;
inline constexpr std::int32_t Days_Per_Week = 7;
inline constexpr std::int32_t Minutes_Per_Day = Minutes_Per_Hour * Hours_Per_Day;
inline constexpr std::int32_t Minutes_Per_Week = Minutes_Per_Day * Days_Per_Week;

// A check box and its edit box. The edit box is enabled exactly when the check
// box is ticked, so the two only change together.
class UnitRow {
public:
    bool checked() const { return m_checked; }
    bool enabled() const { return m_checked; }
    void Set_Checked(bool checked) { m_checked = checked; }

    std::string text = "0";

    friend bool operator==(const UnitRow&, const UnitRow&) = default;

private:
    bool m_checked = false;
};

enum class Unit { Minutes, Hours, Days, Weeks };
inline constexpr Unit All_Units[] = { Unit::Minutes, Unit::Hours, Unit::Days, Unit::Weeks };

// The minutes in one of the unit.
constexpr std::int32_t Minutes_In(Unit unit)
{
    switch (unit) {
    case Unit::Minutes:
        return 1;
    case Unit::Hours:
        return Minutes_Per_Hour;
    case Unit::Days:
        return Minutes_Per_Day;
    case Unit::Weeks:
        break;
    }
    return Minutes_Per_Week;
}

// Everything the calculations read or write, as the main window shows it at
// start-up. The lng* working variables are zeroed at the start of every
// calculation.
struct BanState {
    UnitRow minutes;
    UnitRow hours;
    UnitRow days;
    UnitRow weeks;
    std::string txtForward = "0";

    std::int32_t lngMinutes = 0;
    std::int32_t lngHours = 0;
    std::int32_t lngDays = 0;
    std::int32_t lngWeeks = 0;
    std::int32_t lngTotal = 0;
    std::int32_t lngServerMinutes = 0;

    UnitRow& row(Unit unit);
    const UnitRow& row(Unit unit) const;
    // The working variable that holds the row's minutes or count.
    std::int32_t& working(Unit unit);
    std::int32_t working(Unit unit) const;

    friend bool operator==(const BanState&, const BanState&) = default;
};

void Clear_Values(BanState& state);

// A positive count ticks the row and shows the count; anything else unticks
// it and shows "0".
void Set_Row_Count(UnitRow& row, std::int32_t count);

// Real time in the ticked rows to whole server minutes in txtForward.
// Text that is not a number counts as nothing; an overflow anywhere stops
// the calculation without a word and leaves the window as it was.
void Calculate_Forward(BanState& state, Messages& messages, const NumFormat& format);

// Server minutes in txtForward split into whole weeks, days, hours and minutes
// in the rows. txtForward itself is never written.
void Calculate_Reverse(BanState& state, Messages& messages, const NumFormat& format);

} // namespace qbc
