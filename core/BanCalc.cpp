#include "BanCalc.h"

#include "MessageTexts.h"

#include <initializer_list>
#include <limits>
#include <utility>

namespace qbc {

namespace {

// Whole entries up to this size times a week's minutes stay far inside the
// range where doubles are exact.
constexpr std::int64_t Whole_Entry_Limit = std::numeric_limits<std::int32_t>::max();

// One step of a calculation. Text that is not a number abandons only this
// step and leaves the target as it was; any other failure ends the whole
// calculation, which the caller learns from a false result.
bool Assign(std::int32_t& target, const Converted<std::int32_t>& result)
{
    if (result.ok()) {
        target = result.value();
        return true;
    }
    return result.error() == ConvError::Type_Mismatch;
}

// The row's entry times each factor in turn, as doubles, rounded once at the end.
Converted<std::int32_t> In_Minutes(
    const UnitRow& row, std::initializer_list<std::int32_t> factors, const NumFormat& format)
{
    const TextNumber entry = Read_Number(row.text, format);
    if (entry.whole && entry.integer >= -Whole_Entry_Limit && entry.integer <= Whole_Entry_Limit) {
        // Every double product of a whole entry this small is exact, so the
        // same minutes come out of whole-number arithmetic, and larger whole
        // entries overflow either way.
        std::int64_t product = entry.integer;
        for (const std::int32_t factor : factors)
            product *= factor;
        return Whole_To_Long(product);
    }
    if (!entry.real.ok())
        return entry.real.error();
    double product = entry.real.value();
    for (const std::int32_t factor : factors)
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
    case Unit::Minutes:
        return minutes;
    case Unit::Hours:
        return hours;
    case Unit::Days:
        return days;
    case Unit::Weeks:
        break;
    }
    return weeks;
}

const UnitRow& BanState::row(Unit unit) const
{
    return const_cast<BanState&>(*this).row(unit);
}

std::int32_t& BanState::working(Unit unit)
{
    switch (unit) {
    case Unit::Minutes:
        return lngMinutes;
    case Unit::Hours:
        return lngHours;
    case Unit::Days:
        return lngDays;
    case Unit::Weeks:
        break;
    }
    return lngWeeks;
}

std::int32_t BanState::working(Unit unit) const
{
    return const_cast<BanState&>(*this).working(unit);
}

void Set_Row_Count(UnitRow& row, std::int32_t count)
{
    const bool positive = count > 0;
    row.Set_Checked(positive);
    if (positive)
        Long_To_Text(count, row.text);
    else
        row.text.assign(1, '0');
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
        || !Assign(s.lngHours, In_Minutes(s.hours, { Minutes_Per_Hour }, format))
        || !Assign(s.lngDays, In_Minutes(s.days, { Hours_Per_Day, Minutes_Per_Hour }, format))
        || !Assign(s.lngWeeks,
            In_Minutes(s.weeks, { Days_Per_Week, Hours_Per_Day, Minutes_Per_Hour }, format)))
        return;

    const std::pair<const UnitRow&, std::int32_t> parts[] = { { s.minutes, s.lngMinutes },
        { s.hours, s.lngHours }, { s.days, s.lngDays }, { s.weeks, s.lngWeeks } };
    for (const auto& [row, minutes] : parts) {
        if (row.checked() && !Assign(s.lngTotal, Add_Long(s.lngTotal, minutes)))
            return;
    }

    if (s.lngTotal > 0)
        Long_To_Text(s.lngTotal, s.txtForward);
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
