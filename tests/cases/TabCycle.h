// The controls Tab visits in a window, as the record places them.
#pragma once

#include "tests/facts/WindowFacts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace user_cases {

// Frames and labels never hold the focus; a link label is pressed, never
// tabbed to.
constexpr bool Takes_Focus(facts::Kind kind)
{
    return kind != facts::Kind::Frame && kind != facts::Kind::Label
        && kind != facts::Kind::Link_Label;
}

// What Tab visits, from the window's first focus round to its last, in the
// record's tab places: each enabled control that takes the focus. The box of
// a row whose check box is in `ticked` is enabled, as ticking it makes it.
inline std::vector<std::string_view> Tab_Cycle(
    const facts::WindowFact& window, const std::vector<std::string>& ticked = {})
{
    const auto enabled = [&](const facts::ControlFact& control) {
        for (const facts::UnitRowFact& row : facts::Unit_Rows)
            if (row.box == control.name && std::ranges::find(ticked, row.check) != ticked.end())
                return true;
        return control.enabled;
    };
    std::vector<const facts::ControlFact*> visited;
    for (const facts::ControlFact& control : window.controls)
        if (Takes_Focus(control.kind) && enabled(control))
            visited.push_back(&control);
    std::ranges::sort(visited, {}, &facts::ControlFact::tab);
    std::vector<std::string_view> names;
    for (const facts::ControlFact* control : visited)
        names.push_back(control->name);
    return names;
}

} // namespace user_cases
