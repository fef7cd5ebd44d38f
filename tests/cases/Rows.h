// The unit rows as the tests write them, in the main window's order:
// "[x]40 [x]1 [ ]0 [ ]0".
#pragma once

#include "forms/frmMainDesign.h"
#include "tests/facts/WindowFacts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>

namespace user_cases {

// The design's rows are the record's, in the same order, so that a row's
// expected values come from the record alone.
constexpr bool Rows_Recorded()
{
    if (std::size(qbc::Unit_Rows) != std::size(facts::Unit_Rows))
        return false;
    for (std::size_t i = 0; i < std::size(qbc::Unit_Rows); ++i) {
        if (qbc::Unit_Rows[i].check.name() != facts::Unit_Rows[i].check
            || qbc::Unit_Rows[i].box.name() != facts::Unit_Rows[i].box)
            return false;
    }
    return true;
}
static_assert(Rows_Recorded(), "each unit row of the design needs its record, in its order");

inline constexpr std::size_t Row_Count = std::size(facts::Unit_Rows);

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

// Server minutes split into whole units as the record measures them, the
// largest unit first; each count is truncated toward zero, as the minutes'
// sign. One count per row, in the window's order.
inline std::array<long, Row_Count> Split_Counts(long minutes)
{
    std::array<std::size_t, Row_Count> largest_first;
    std::iota(largest_first.begin(), largest_first.end(), std::size_t { 0 });
    std::ranges::sort(largest_first, [](std::size_t a, std::size_t b) {
        return facts::Unit_Rows[a].minutes() > facts::Unit_Rows[b].minutes();
    });
    std::array<long, Row_Count> counts {};
    for (const std::size_t row : largest_first) {
        counts[row] = minutes / facts::Unit_Rows[row].minutes();
        minutes %= facts::Unit_Rows[row].minutes();
    }
    return counts;
}

// The rows that show a number of server minutes split into whole units,
// each ticked when it holds more than 0.
inline std::string Rows_Split(long minutes)
{
    std::string rows;
    for (const long count : Split_Counts(minutes))
        rows += (rows.empty() ? "" : " ") + std::string(count > 0 ? "[x]" : "[ ]")
            + std::to_string(count);
    return rows;
}

} // namespace user_cases
