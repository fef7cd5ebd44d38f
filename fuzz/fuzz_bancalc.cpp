// Any window contents, then any sequence of calculations, presets and edits,
// each checked against a model of the rules written apart from the core
// (BanModel): the window and working variables after each operation, and as
// they stand at each message.
//
// Input: fields split by "|". Field 0 is the decimal separator (an empty one
// becomes ".", and so does one with digits, blanks, signs or NULs in it, which
// reads two ways); fields 1 to 4 are the Minutes, Hours, Days and Weeks rows,
// each a check byte (odd means ticked) followed by the row's text; field 5 is
// txtForward. Every further field is one operation, chosen by its first byte:
//   F            forward calculation
//   R            reverse calculation
//   P<label>     preset with that label (unknown labels too)
//   C<n>         the user ticks or unticks row n (0 Minutes .. 3 Weeks)
//   T<n><text>   the user types text into row n, or into txtForward for n = 4
// Any other first byte picks one of these by its value.
#include "BanModel.h"
#include "FuzzCheck.h"
#include "core/BanCalc.h"
#include "core/NumConv.h"
#include "core/Presets.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc;

namespace {

constexpr std::size_t Max_Operations = 64;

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
    const auto field = [&](std::size_t i) {
        return i < fields.size() ? fields[i] : std::string_view();
    };

    const std::string separator(model::Unambiguous_Separator(field(0)) ? field(0) : ".");
    const NumFormat format { separator };
    BanState state;
    for (std::size_t i = 0; i < 4 && 1 + i < fields.size(); ++i) {
        const std::string_view f = field(1 + i);
        UnitRow& row = state.row(All_Units[i]);
        row.Set_Checked(!f.empty() && (static_cast<unsigned char>(f[0]) & 1));
        row.text = std::string(f.empty() ? f : f.substr(1));
    }
    if (fields.size() > 5)
        state.txtForward = std::string(field(5));

    for (std::size_t i = 6; i < fields.size(); ++i) {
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
            const std::size_t n = Digit(op, 4);
            UnitRow& row = state.row(All_Units[n]);
            row.Set_Checked(!row.checked());
            model::Row& r = expected[0].after.rows[n];
            r.checked = r.enabled = !r.checked;
            break;
        }
        case 'T': {
            const std::size_t n = Digit(op, 5);
            const std::string text(op.size() > 2 ? op.substr(2) : std::string_view());
            if (n == 4) {
                state.txtForward = text;
                expected[0].after.forward = text;
            } else {
                state.row(All_Units[n]).text = text;
                expected[0].after.rows[n].text = text;
            }
            break;
        }
        }
        Check(state, recorder, expected, chosen);
    }
    return 0;
}
