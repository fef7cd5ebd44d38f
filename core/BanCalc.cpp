#include "BanCalc.h"

#include <initializer_list>
#include <utility>

namespace qbc {

namespace {

// One step of a calculation. Text that is not a number abandons only this
// step and leaves the target as it was; any other failure ends the whole
// calculation, which the caller learns from a false result.
bool Assign(std::int32_t& target, const Converted<std::int32_t>& result)
{
    if (result.ok()) {
        target = result.value();
        return true;
    }
    return result.error() == ConvError::TypeMismatch;
}

// The row's entry times each factor in turn, as doubles, rounded once at the end.
Converted<std::int32_t> In_Minutes(const UnitRow& row, std::initializer_list<double> factors,
                                   const NumFormat& format)
{
    const Converted<double> entry = Text_To_Double(row.text, format);
    if (!entry.ok())
        return entry.error();
    double product = entry.value();
    for (const double factor : factors)
        product *= factor;
    return Double_To_Long(product);
}

void Warn(Messages& messages)
{
    messages.Show_Message(Idiot_Prompt, MessageIcon::Exclamation, Warning_Title);
}

} // namespace

UnitRow& BanState::row(Unit unit)
{
    switch (unit) {
    case Unit::Minutes: return minutes;
    case Unit::Hours: return hours;
    case Unit::Days: return days;
    case Unit::Weeks: break;
    }
    return weeks;
}

const UnitRow& BanState::row(Unit unit) const
{
    return const_cast<BanState&>(*this).row(unit);
}

void Set_Row_Count(UnitRow& row, std::int32_t count)
{
    const bool positive = count > 0;
    row.Set_Checked(positive);
    row.text = positive ? Long_To_Text(count) : "0";
}

void Clear_Values(BanState& state)
{
    state.lngMinutes = 0;
    state.lngHours = 0;
    state.lngDays = 0;
    state.lngWeeks = 0;
    state.lngTotal = 0;
    state.lngServerMinutes = 0;
}

void Calculate_Forward(BanState& s, Messages& messages, const NumFormat& format)
{
    Clear_Values(s);

    // Every row's text is read, ticked or not: an overflow in an unticked row
    // still stops the calculation.
    if (!Assign(s.lngMinutes, Text_To_Long(s.minutes.text, format))
        || !Assign(s.lngHours, In_Minutes(s.hours, {Minutes_Per_Hour}, format))
        || !Assign(s.lngDays, In_Minutes(s.days, {Hours_Per_Day, Minutes_Per_Hour}, format))
        || !Assign(s.lngWeeks,
                   In_Minutes(s.weeks, {Days_Per_Week, Hours_Per_Day, Minutes_Per_Hour}, format)))
        return;

    const std::pair<const UnitRow&, std::int32_t> parts[] = {
        {s.minutes, s.lngMinutes}, {s.hours, s.lngHours}, {s.days, s.lngDays}, {s.weeks, s.lngWeeks}};
    for (const auto& [row, minutes] : parts) {
        if (row.checked() && !Assign(s.lngTotal, Add_Long(s.lngTotal, minutes)))
            return;
    }

    if (s.lngTotal > 0)
        s.txtForward = Long_To_Text(s.lngTotal);
    else
        Warn(messages);
}

void Calculate_Reverse(BanState& s, Messages& messages, const NumFormat& format)
{
    Clear_Values(s);

    if (!Assign(s.lngServerMinutes, Text_To_Long(s.txtForward, format)))
        return;
    // The warning does not stop the calculation: it goes on to clear the rows.
    if (s.lngServerMinutes < 1)
        Warn(messages);

    // Truncating division, so negative minutes give counts of 0 or below.
    const std::int32_t n = s.lngServerMinutes;
    s.lngWeeks = n / Minutes_Per_Week;
    s.lngDays = n % Minutes_Per_Week / Minutes_Per_Day;
    s.lngHours = n % Minutes_Per_Week % Minutes_Per_Day / Minutes_Per_Hour;
    s.lngMinutes = n % Minutes_Per_Week % Minutes_Per_Day % Minutes_Per_Hour;

    Set_Row_Count(s.weeks, s.lngWeeks);
    Set_Row_Count(s.days, s.lngDays);
    Set_Row_Count(s.hours, s.lngHours);
    Set_Row_Count(s.minutes, s.lngMinutes);
}

} // namespace qbc
