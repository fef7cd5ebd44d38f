// Any window contents, then any sequence of calculations, presets and edits,
// each checked against a model of the rules written apart from the core
// (BanModel): the window and working variables after each operation, and as
// they stand at each message.
//
// Input: fields split by "|". Fields "name=value" before the first operation
// set the window as it starts, each control by its name: "chkHours=1" ticks
// the row when the value's first byte is odd, "txtHours=1.5" and
// "txtForward=100" fill the edit boxes, and "sep=," sets the decimal
// separator (left out or empty it is ".", and so is one with digits, blanks,
// signs or NULs in it, which reads two ways). A name the window does not have
// is ignored. Every further field is one operation, chosen by its first byte:
//   F              forward calculation
//   R              reverse calculation
//   P<label>       preset with that label (unknown labels too)
//   C<check box>   the user ticks or unticks that check box
//   T<box>=<text>  the user types text into that edit box
// Any other first byte picks one of these by its value, and a name the window
// does not have picks a control by its first byte.
#include "BanModel.h"
#include "FuzzCheck.h"
#include "core/BanCalc.h"
#include "core/NumConv.h"
#include "core/Presets.h"
#include "forms/frmMainDesign.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc;

namespace {

constexpr std::size_t Max_Fields = 96;
constexpr std::size_t Row_Count = std::size(Unit_Rows);

std::vector<std::string_view> Fields(std::string_view input)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t bar = input.find('|');
        fields.push_back(input.substr(0, bar));
        if (bar == std::string_view::npos || fields.size() == Max_Fields)
            return fields;
        input.remove_prefix(bar + 1);
    }
}

// A setting starts with a lower-case name and has a value; an operation
// starts with its letter.
bool Is_Setting(std::string_view field)
{
    return !field.empty() && field[0] >= 'a' && field[0] <= 'z'
        && field.find('=') != std::string_view::npos;
}

// The model keeps the rows in the core's order.
std::size_t Model_Row(Unit unit)
{
    return static_cast<std::size_t>(std::ranges::find(All_Units, unit) - std::begin(All_Units));
}

// The row whose check box or edit box has that name, or Row_Count for
// txtForward; a name the window does not have picks one by its first byte.
std::size_t Named(std::string_view name, bool box, bool or_forward)
{
    for (std::size_t i = 0; i < Row_Count; ++i) {
        if (name == (box ? Unit_Rows[i].box.name() : Unit_Rows[i].check.name()))
            return i;
    }
    if (or_forward && name == "txtForward")
        return Row_Count;
    const std::size_t choices = Row_Count + (or_forward ? 1 : 0);
    return name.empty() ? 0 : static_cast<unsigned char>(name[0]) % choices;
}

void Check(const BanState& state, const model::Recorder& recorder,
    const std::vector<model::Outcome>& expected, char kind)
{
    FUZZ_CHECK(recorder.only_warnings);
    const model::Outcome got { model::World_Of(state), recorder.at_messages };
    if (std::ranges::find(expected, got) != expected.end())
        return;
    std::cerr << "operation " << kind << " gave\n" << got << "the model expects\n";
    for (const model::Outcome& e : expected)
        std::cerr << e;
    FUZZ_CHECK(!"the core and the model agree");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto fields = Fields(std::string_view(reinterpret_cast<const char*>(data), size));

    std::string_view separator_field;
    BanState state;
    std::size_t first_operation = 0;
    for (; first_operation < fields.size() && Is_Setting(fields[first_operation]);
         ++first_operation) {
        const std::string_view setting = fields[first_operation];
        const std::size_t equals = setting.find('=');
        const std::string_view name = setting.substr(0, equals);
        const std::string_view value = setting.substr(equals + 1);
        if (name == "sep") {
            separator_field = value;
            continue;
        }
        if (name == "txtForward") {
            state.txtForward = std::string(value);
            continue;
        }
        for (const UnitRowControls& row : Unit_Rows) {
            if (name == row.check.name())
                state.row(row.unit).Set_Checked(
                    !value.empty() && (static_cast<unsigned char>(value[0]) & 1));
            else if (name == row.box.name())
                state.row(row.unit).text = std::string(value);
        }
    }
    const std::string separator(
        model::Unambiguous_Separator(separator_field) ? separator_field : ".");
    const NumFormat format { separator };

    for (std::size_t i = first_operation; i < fields.size(); ++i) {
        const std::string_view op = fields[i];
        const char kind = op.empty() ? 'F' : op[0];
        const std::string_view argument = op.empty() ? op : op.substr(1);
        const model::World before = model::World_Of(state);
        model::Recorder recorder(state);
        std::vector<model::Outcome> expected { { before, {} } };

        const char chosen = kind == 'F' || kind == 'R' || kind == 'P' || kind == 'C' || kind == 'T'
            ? kind
            : "FRPCT"[static_cast<unsigned char>(kind) % 5];
        switch (chosen) {
        case 'F':
            expected = { model::Forward(before, separator) };
            Calculate_Forward(state, recorder, format);
            break;
        case 'R':
            expected = { model::Reverse(before, separator) };
            Calculate_Reverse(state, recorder, format);
            break;
        case 'P':
            expected = model::Preset(before, argument, separator);
            Apply_Preset(state, argument, recorder, format);
            break;
        case 'C': {
            const Unit unit = Unit_Rows[Named(argument, false, false)].unit;
            UnitRow& row = state.row(unit);
            row.Set_Checked(!row.checked());
            model::Row& r = expected[0].after.rows[Model_Row(unit)];
            r.checked = r.enabled = !r.checked;
            break;
        }
        case 'T': {
            const std::size_t equals = argument.find('=');
            const std::size_t n = Named(argument.substr(0, equals), true, true);
            const std::string text(equals == std::string_view::npos ? std::string_view()
                                                                    : argument.substr(equals + 1));
            if (n == Row_Count) {
                state.txtForward = text;
                expected[0].after.forward = text;
            } else {
                state.row(Unit_Rows[n].unit).text = text;
                expected[0].after.rows[Model_Row(Unit_Rows[n].unit)].text = text;
            }
            break;
        }
        }
        Check(state, recorder, expected, chosen);
    }
    return 0;
}
