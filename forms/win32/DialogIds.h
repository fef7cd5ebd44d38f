// Each control's dialog identifier, from its place in the window's design:
// a base plus its index in the table, and the platform's IDCANCEL for the
// cancel button, which the dialog manager presses on Esc. The Wine test
// driver finds each control by the same identifiers.
#pragma once

#include "forms/Design.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace qbc::win32 {

inline constexpr int First_Control_Id = 1000;

constexpr int Id_At(const WindowDesign& design, std::size_t index)
{
    return design.controls[index].is_cancel ? IDCANCEL : First_Control_Id + static_cast<int>(index);
}

// A control named in the code, checked when the program is built.
template <const WindowDesign& Design> constexpr int Id_Of(Control<Design> control)
{
    return Id_At(Design, control.index);
}

// A control by a name the window logic gives; 0 for a name the design does
// not have.
constexpr int Id_Of(const WindowDesign& design, std::string_view name)
{
    for (std::size_t index = 0; index < design.controls.size(); ++index)
        if (design.controls[index].name == name)
            return Id_At(design, index);
    return 0;
}

// The design of the control with this identifier, or null.
constexpr const ControlDesign* Design_Of(const WindowDesign& design, int id)
{
    for (std::size_t index = 0; index < design.controls.size(); ++index)
        if (Id_At(design, index) == id)
            return &design.controls[index];
    return nullptr;
}

// The control with this identifier, if the window has one.
template <const WindowDesign& Design> constexpr std::optional<Control<Design>> Control_Of(int id)
{
    for (std::size_t index = 0; index < Design.controls.size(); ++index)
        if (Id_At(Design, index) == id)
            return Control<Design>::At(index);
    return std::nullopt;
}

// One cancel button at most, so no two controls share an identifier.
constexpr bool Ids_Are_Unique(const WindowDesign& design)
{
    int cancels = 0;
    for (const ControlDesign& control : design.controls)
        cancels += control.is_cancel ? 1 : 0;
    return cancels <= 1;
}

} // namespace qbc::win32
