// A second reading of the calculation rules, written apart from the core: its
// own number reader and its own arithmetic. It says what the window must show,
// and what it must show at the moment of each message, after one operation.
#pragma once

#include "core/BanCalc.h"
#include "core/Messages.h"
#include "tests/facts/WindowFacts.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace qbc::model {

// Edit-box text as a number: "[blanks] [sign] digits [separator [digits]]
// [blanks]", at least one digit, rounded to the nearest double.
struct Reading {
    enum class Kind { Not_Number, Too_Big, Real };
    Kind kind = Kind::Not_Number;
    double value = 0;
    // Non-zero but below the normal doubles, where the reader promises only
    // "about zero".
    bool near_zero = false;
};

Reading Read_Number(std::string_view text, std::string_view separator);

// A separator the form above reads one way only: no digits, blanks, signs or NULs.
bool Unambiguous_Separator(std::string_view separator);

// The rows as the record of the window's facts gives them, in the order of
// the core's units.
inline constexpr std::size_t Row_Count = std::size(facts::Unit_Rows);

struct Row {
    bool checked = false;
    bool enabled = false;
    std::string text = "0";
    bool operator==(const Row&) const = default;
};

struct Working {
    // One for each row: its minutes or its count.
    std::array<std::int32_t, Row_Count> units {};
    std::int32_t total = 0;
    std::int32_t server = 0;
    bool operator==(const Working&) const = default;
};

// Everything a calculation reads or writes.
struct World {
    std::array<Row, Row_Count> rows;
    std::string forward = "0";
    Working working;
    bool operator==(const World&) const = default;
};

World World_Of(const BanState& state);

// What an operation leaves behind, and the world at each message it shows.
struct Outcome {
    World after;
    std::vector<World> at_messages;
    bool operator==(const Outcome&) const = default;
};

Outcome Forward(const World& before, std::string_view separator);
Outcome Reverse(const World& before, std::string_view separator);
// More than one outcome where the reader's "about zero" allows either branch.
std::vector<Outcome> Preset(
    const World& before, std::string_view label, std::string_view separator);

// Records the world at each message; only the warning may ever be shown.
class Recorder final : public Messages {
public:
    explicit Recorder(const BanState& state)
        : m_state(state)
    {
    }
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override;

    std::vector<World> at_messages;
    bool only_warnings = true;

private:
    const BanState& m_state;
};

std::ostream& operator<<(std::ostream& out, const World& world);
std::ostream& operator<<(std::ostream& out, const Outcome& outcome);

} // namespace qbc::model
