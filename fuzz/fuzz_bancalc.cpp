// Any window contents, then any sequence of calculations, presets and edits,
// each checked against a model of the rules written apart from the core.
//
// Input: fields split by "|". Field 0 is the decimal separator; fields 1 to 4
// are the Minutes, Hours, Days and Weeks rows, each a check byte (odd means
// ticked) followed by the row's text; field 5 is txtForward. Every further
// field is one operation, chosen by its first byte:
//   F            forward calculation
//   R            reverse calculation
//   P<label>     preset with that label (unknown labels too)
//   C<n>         the user ticks or unticks row n (0 Minutes .. 3 Weeks)
//   T<n><text>   the user types text into row n, or into txtForward for n = 4
// Any other first byte picks one of these by its value.
#include "FuzzCheck.h"
#include "core/BanCalc.h"
#include "core/Messages.h"
#include "core/NumConv.h"
#include "core/Presets.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc;

namespace {

constexpr std::size_t Max_Operations = 64;

struct RecordedMessages final : Messages {
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override
    {
        FUZZ_CHECK(
            prompt == "Idiot detected!\r\n\r\nTry entering something worth calculating, loser.");
        FUZZ_CHECK(icon == MessageIcon::Exclamation);
        FUZZ_CHECK(title == "Warning");
        ++count;
    }
    int count = 0;
};

// What the window shows: the four rows (Minutes, Hours, Days, Weeks) and txtForward.
struct Row {
    bool checked = false;
    std::string text = "0";
    bool operator==(const Row&) const = default;
};

struct Shown {
    std::array<Row, 4> rows;
    std::string forward = "0";
    bool operator==(const Shown&) const = default;
};

struct Working {
    std::int64_t minutes = 0, hours = 0, days = 0, weeks = 0, total = 0, server = 0;
};

// What one operation must leave behind. A silent stop leaves `shown` as it was
// and says nothing about the working variables.
struct Expected {
    Shown shown;
    int warnings = 0;
    std::optional<Working> working;
};

Shown Shown_Of(const BanState& s)
{
    Shown shown;
    for (std::size_t i = 0; i < 4; ++i) {
        const UnitRow& row = s.row(All_Units[i]);
        shown.rows[i] = { row.checked(), row.text };
    }
    shown.forward = s.txtForward;
    return shown;
}

// A real rounded to the nearest whole minute, halves to even; nothing when it
// does not fit 32 bits.
std::optional<std::int64_t> Whole(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 4e9)
        return std::nullopt;
    // Rounding halves to even is symmetric, and for a positive x the
    // fraction x - floor(x) is exact.
    const double magnitude = std::fabs(x);
    const double below = std::floor(magnitude);
    const double fraction = magnitude - below;
    double r = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        r = below + 1.0;
    if (x < 0)
        r = -r;
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

bool Fits(std::int64_t n)
{
    return n >= INT32_MIN && n <= INT32_MAX;
}

// One row read for the forward sum: 0 for text that is not a number, nothing
// when the calculation must stop.
std::optional<std::int64_t> Row_Minutes(
    const std::string& text, int factors, const NumFormat& format)
{
    const Converted<double> entry = Text_To_Double(text, format);
    if (!entry.ok())
        return entry.error() == ConvError::TypeMismatch ? std::optional<std::int64_t>(0)
                                                        : std::nullopt;
    // Left to right, as the user's arithmetic: x * 7 * 24 * 60 for weeks.
    double x = entry.value();
    const double factor_list[] = { 7, 24, 60 };
    for (int i = 3 - factors; i < 3; ++i)
        x *= factor_list[i];
    return Whole(x);
}

Expected Model_Forward(const Shown& before, const NumFormat& format)
{
    Expected e { before, 0, std::nullopt };
    std::array<std::int64_t, 4> minutes {};
    for (int i = 0; i < 4; ++i) {
        const auto m = Row_Minutes(before.rows[i].text, i, format);
        if (!m)
            return e;
        minutes[i] = *m;
    }
    std::int64_t total = 0;
    for (int i = 0; i < 4; ++i) {
        if (!before.rows[i].checked)
            continue;
        total += minutes[i];
        if (!Fits(total))
            return e;
    }
    if (total > 0)
        e.shown.forward = std::to_string(total);
    else
        e.warnings = 1;
    e.working = Working { minutes[0], minutes[1], minutes[2], minutes[3], total, 0 };
    return e;
}

void Show_Count(Row& row, std::int64_t count)
{
    row.checked = count > 0;
    row.text = count > 0 ? std::to_string(count) : "0";
}

Expected Model_Reverse(const Shown& before, const NumFormat& format)
{
    Expected e { before, 0, std::nullopt };
    std::int64_t n = 0;
    const Converted<double> entry = Text_To_Double(before.forward, format);
    if (entry.ok()) {
        const auto whole = Whole(entry.value());
        if (!whole)
            return e;
        n = *whole;
    } else if (entry.error() != ConvError::TypeMismatch) {
        return e;
    }
    if (n < 1)
        e.warnings = 1;
    // Counts carry the sign of the minutes.
    const std::int64_t sign = n < 0 ? -1 : 1;
    std::int64_t rest = n < 0 ? -n : n;
    const std::int64_t weeks = rest / 10080;
    rest -= weeks * 10080;
    const std::int64_t days = rest / 1440;
    rest -= days * 1440;
    const std::int64_t hours = rest / 60;
    rest -= hours * 60;
    Show_Count(e.shown.rows[3], sign * weeks);
    Show_Count(e.shown.rows[2], sign * days);
    Show_Count(e.shown.rows[1], sign * hours);
    Show_Count(e.shown.rows[0], sign * rest);
    e.working = Working { sign * rest, sign * hours, sign * days, sign * weeks, 0, n };
    return e;
}

struct Preset_Row {
    std::string_view label;
    int minutes;
};

constexpr Preset_Row Model_Presets[] = {
    { "Disable Presets", 0 },
    { "15 Minutes", 15 },
    { "30 Minutes", 30 },
    { "1 Hour", 60 },
    { "2 Hours", 120 },
    { "3 Hours", 180 },
    { "4 Hours", 240 },
    { "12 Hours", 720 },
    { "1 Day", 1440 },
    { "2 Days", 2880 },
    { "3 Days", 4320 },
    { "1 Week", 10080 },
    { "2 Weeks", 20160 },
    { "3 Weeks", 30240 },
    { "4 Weeks", 40320 },
};

Expected Model_Preset(const Shown& before, std::string_view label, const NumFormat& format)
{
    Shown picked = before;
    for (const auto& preset : Model_Presets) {
        if (preset.label == label) {
            picked.forward = std::to_string(preset.minutes);
            break;
        }
    }
    const Converted<double> minutes = Text_To_Double(picked.forward, format);
    if (minutes.ok() && minutes.value() > 0)
        return Model_Reverse(picked, format);
    if (!minutes.ok() && minutes.error() == ConvError::Overflow)
        return { before, 0, std::nullopt };
    for (Row& row : picked.rows)
        row = Row {};
    // The working variables are not touched here; keep what they were.
    return { picked, 0, std::nullopt };
}

void Check(const BanState& s, const Expected& e, int warnings)
{
    for (const Unit unit : All_Units)
        FUZZ_CHECK(s.row(unit).enabled() == s.row(unit).checked());
    FUZZ_CHECK(Shown_Of(s) == e.shown);
    FUZZ_CHECK(warnings == e.warnings);
    if (e.working) {
        FUZZ_CHECK(s.lngMinutes == e.working->minutes);
        FUZZ_CHECK(s.lngHours == e.working->hours);
        FUZZ_CHECK(s.lngDays == e.working->days);
        FUZZ_CHECK(s.lngWeeks == e.working->weeks);
        FUZZ_CHECK(s.lngTotal == e.working->total);
        FUZZ_CHECK(s.lngServerMinutes == e.working->server);
    }
}

std::vector<std::string_view> Fields(std::string_view input)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t bar = input.find('|');
        fields.push_back(input.substr(0, bar));
        if (bar == std::string_view::npos || fields.size() > 6 + Max_Operations)
            return fields;
        input.remove_prefix(bar + 1);
    }
}

std::size_t Digit(std::string_view field, std::size_t modulo)
{
    return field.size() > 1 ? static_cast<unsigned char>(field[1]) % modulo : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto fields = Fields(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto field = [&](std::size_t i) {
        return i < fields.size() ? fields[i] : std::string_view();
    };

    const NumFormat format { std::string(field(0)) };
    BanState state;
    for (std::size_t i = 0; i < 4 && 1 + i < fields.size(); ++i) {
        const std::string_view f = field(1 + i);
        UnitRow& row = state.row(All_Units[i]);
        row.Set_Checked(!f.empty() && (static_cast<unsigned char>(f[0]) & 1));
        row.text = std::string(f.empty() ? f : f.substr(1));
    }
    if (fields.size() > 5)
        state.txtForward = std::string(field(5));

    RecordedMessages messages;
    for (std::size_t i = 6; i < fields.size(); ++i) {
        const std::string_view op = fields[i];
        const char kind = op.empty() ? 'F' : op[0];
        const std::string_view argument = op.empty() ? op : op.substr(1);
        const Shown before = Shown_Of(state);
        const int warnings_before = messages.count;
        Expected expected { before, 0, std::nullopt };

        switch (kind == 'F' || kind == 'R' || kind == 'P' || kind == 'C' || kind == 'T'
                ? kind
                : "FRPCT"[static_cast<unsigned char>(kind) % 5]) {
        case 'F':
            expected = Model_Forward(before, format);
            Calculate_Forward(state, messages, format);
            break;
        case 'R':
            expected = Model_Reverse(before, format);
            Calculate_Reverse(state, messages, format);
            break;
        case 'P':
            expected = Model_Preset(before, argument, format);
            Apply_Preset(state, argument, messages, format);
            break;
        case 'C': {
            const std::size_t n = Digit(op, 4);
            UnitRow& row = state.row(All_Units[n]);
            row.Set_Checked(!row.checked());
            expected.shown.rows[n].checked = !expected.shown.rows[n].checked;
            break;
        }
        case 'T': {
            const std::size_t n = Digit(op, 5);
            const std::string text(op.size() > 2 ? op.substr(2) : std::string_view());
            if (n == 4) {
                state.txtForward = text;
                expected.shown.forward = text;
            } else {
                state.row(All_Units[n]).text = text;
                expected.shown.rows[n].text = text;
            }
            break;
        }
        }
        Check(state, expected, messages.count - warnings_before);
    }
    return 0;
}
