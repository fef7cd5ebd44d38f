// Any text as a ban length, read by the core and by a model of the grammar
// written apart from it (DurationModel): the same rows or the same failure
// naming the same word. A text that reads is then computed, and its minutes
// checked against the calculation model (BanModel); the minutes, split and
// read back, give the same minutes again.
//
// Input: the first byte picks the locale's decimal separator (".", ",",
// the Arabic one, or an apostrophe); the rest is the text.
#include "BanModel.h"
#include "DurationModel.h"
#include "FuzzCheck.h"
#include "core/Duration.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

using namespace qbc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::string_view Separators[] = { ".", ",", "\xd9\xab", "'" };
    const std::string_view separator = Separators[data[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const ParsedDuration parsed = Parse_Duration(text, separator);
    const model::Length expected = model::Read_Length(text, separator);
    if (static_cast<int>(parsed.error) != static_cast<int>(expected.error)
        || (!parsed.ok() && parsed.error != DurationError::Empty && parsed.word != expected.word)) {
        std::cerr << "core: error " << static_cast<int>(parsed.error) << " word '" << parsed.word
                  << "'; model: error " << static_cast<int>(expected.error) << " word '"
                  << expected.word << "'\n";
        FUZZ_CHECK(!"the core and the model fail alike");
    }
    if (!parsed.ok())
        return 0;
    for (std::size_t i = 0; i < 4; ++i) {
        FUZZ_CHECK(parsed.given[i] == expected.given[i]);
        FUZZ_CHECK(!parsed.given[i] || parsed.number[i] == expected.number[i]);
    }

    model::World world;
    world.forward.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        if (expected.given[i]) {
            world.rows[i] = { true, true, expected.number[i] };
        }
    }
    const model::Outcome window = model::Forward(world, ".");
    const ForwardAnswer answer = Forward_Minutes(parsed);
    if (!window.at_messages.empty()) {
        FUZZ_CHECK(answer.outcome == Outcome::Warned);
    } else if (window.after.forward.empty()) {
        FUZZ_CHECK(answer.outcome == Outcome::Stopped);
    } else {
        FUZZ_CHECK(answer.outcome == Outcome::Written);
        FUZZ_CHECK(std::to_string(answer.minutes) == window.after.forward);

        const SplitAnswer split = Split_Minutes(Parse_Minutes(window.after.forward, "."));
        FUZZ_CHECK(split.outcome == Outcome::Written);
        const ParsedDuration back = Parse_Duration(split.text, ".");
        FUZZ_CHECK(back.ok());
        const ForwardAnswer again = Forward_Minutes(back);
        FUZZ_CHECK(again.outcome == Outcome::Written && again.minutes == answer.minutes);
    }
    return 0;
}
