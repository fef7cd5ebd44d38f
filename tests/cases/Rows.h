// The unit rows as the tests write them, Minutes to Weeks in the main
// window's design: "[x]40 [x]1 [ ]0 [ ]0".
#pragma once

#include "forms/frmMainDesign.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace user_cases {

// What a window shows of one row.
struct ShownRow {
    bool ticked;
    bool box_enabled;
    std::string text;
};

// read(check, box) reads one row off the window. A box enabled while its
// row is not ticked, or the other way round, is named instead of the rows.
template <typename Read> std::string Rows_Text(Read read)
{
    std::string rows;
    for (const qbc::UnitRowControls& row : qbc::Unit_Rows) {
        const ShownRow shown = read(row.check, row.box);
        if (shown.box_enabled != shown.ticked)
            return std::string(row.box.name()) + " enabled while "
                + (shown.ticked ? "ticked" : "not");
        rows += (rows.empty() ? "" : " ") + std::string(shown.ticked ? "[x]" : "[ ]") + shown.text;
    }
    return rows;
}

// One row as Rows_Text writes it, for the row of that check box.
struct RowShown {
    qbc::MainCheckBox check;
    std::string_view shown;
};

// The rows as Rows_Text writes them: each row named here as given, every
// other one as the window starts it, not ticked and 0.
inline std::string Rows_With(std::initializer_list<RowShown> named = {})
{
    std::string rows;
    for (const qbc::UnitRowControls& row : qbc::Unit_Rows) {
        std::string_view shown = "[ ]0";
        for (const RowShown& one : named)
            if (one.check == row.check)
                shown = one.shown;
        rows += (rows.empty() ? "" : " ") + std::string(shown);
    }
    return rows;
}

// The rows that show a number of server minutes split into whole units,
// each ticked when it holds more than 0.
inline std::string Rows_Split(long minutes)
{
    std::string rows;
    for (const qbc::UnitRowControls& row : qbc::Unit_Rows) {
        long count = 0;
        switch (row.unit) {
        case qbc::Unit::Minutes:
            count = minutes % 60;
            break;
        case qbc::Unit::Hours:
            count = minutes % 1440 / 60;
            break;
        case qbc::Unit::Days:
            count = minutes % 10080 / 1440;
            break;
        case qbc::Unit::Weeks:
            count = minutes / 10080;
            break;
        }
        rows += (rows.empty() ? "" : " ") + std::string(count > 0 ? "[x]" : "[ ]")
            + std::to_string(count);
    }
    return rows;
}

} // namespace user_cases
