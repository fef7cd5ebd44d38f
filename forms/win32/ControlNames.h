// Each control's design name with its identifier.
#pragma once

#include "forms/Design.h"
#include "forms/win32/ControlIds.h"

#include <span>
#include <string_view>

namespace qbc::win32 {

// The name is a view that owns no text; the tables below point it at literals.
struct NamedId {
    std::string_view name;
    int id;
};

// The order does not matter, as lookups compare entry by entry.
inline constexpr NamedId Main_Ids[] = {
    { "chkMinutes", chkMinutes },
    { "txtMinutes", txtMinutes },
    { "chkHours", chkHours },
    { "txtHours", txtHours },
    { "chkDays", chkDays },
    { "txtDays", txtDays },
    { "chkWeeks", chkWeeks },
    { "txtWeeks", txtWeeks },
    { "txtForward", txtForward },
    { "cmdCopy", cmdCopy },
    { "lstPresets", lstPresets },
    { "cmdAbout", cmdAbout },
    { "cmdForward", cmdForward },
    { "cmdReverse", cmdReverse },
    { "fraBan", fraBan },
    { "fraMinutes", fraMinutes },
    { "fraMisc", fraMisc },
    { "fraCalc", fraCalc },
    { "lblAnswer", lblAnswer },
    { "lblPreset", lblPreset },
    { "lblForward", lblForward },
    { "lblReverse", lblReverse },
    { "lblEnter", lblEnter },
    { "cmdClose", cmdClose },
};

// The name cmdClose is in both tables, and both times its identifier is IDCANCEL, so a lookup
// needs the table of the right window.
inline constexpr NamedId About_Ids[] = {
    { "imgLogo", imgLogo },
    { "lblBy", lblBy },
    { "urlPellowinHome", urlPellowinHome },
    { "lblPellowinHome", lblPellowinHome },
    { "urlTindrel", urlTindrel },
    { "lblDrovask1", lblDrovask1 },
    { "cmdUpdate", cmdUpdate },
    { "cmdClose", cmdAboutClose },
};

// 0 for a name not in the list.
constexpr int Id_Of(std::span<const NamedId> ids, std::string_view name)
{
    // The first exact match wins, case included: txtHours in Main_Ids gives 1004.
    for (const NamedId& named : ids)
        if (named.name == name)
            return named.id;
    return 0;
}

// Empty for an identifier not in the list.
constexpr std::string_view Name_Of(std::span<const NamedId> ids, int id)
{
    // The reverse of Id_Of: 1004 in Main_Ids gives txtHours.
    for (const NamedId& named : ids)
        if (named.id == id)
            return named.name;
    return {};
}

// Every control of the design has an identifier, and no two share one.
constexpr bool Identifies_Every_Control(std::span<const NamedId> ids, const WindowDesign& design)
{
    for (const ControlDesign& control : design.controls) {
        const int id = Id_Of(ids, control.name);
        // 0 means not found, so no entry may use it as its identifier.
        if (id == 0)
            return false;
        // Controls are told apart by address, so two with the same name also count as a clash.
        // Entries in ids that the design lacks are not noticed.
        for (const ControlDesign& other : design.controls)
            if (&other != &control && Id_Of(ids, other.name) == id)
                return false;
    }
    return true;
}

} // namespace qbc::win32
