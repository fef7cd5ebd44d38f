// What the conversions and calculations cost, beside the standard library's
// own number conversions on the same inputs.
#include "core/BanCalc.h"
#include "core/NumConv.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc;

namespace {

struct SilentMessages final : Messages {
    void Show_Message(std::string_view, MessageIcon, std::string_view) override { }
};

// Plain forms only, so that std::from_chars reads every one of them as well.
constexpr std::array<std::string_view, 5> Texts = { "90", "1.5", "-40", "2147483647", "10080.25" };
constexpr std::array<std::int32_t, 5> Longs = { 0, 90, -40, 10080, 2147483647 };
constexpr std::array<double, 4> Reals = { 90.0, 2.5, -123456.5, 2147483647.4 };

const NumFormat Dot;

void Label_Text(benchmark::State& state)
{
    state.SetLabel(std::string(Texts[static_cast<std::size_t>(state.range(0))]));
}

void Text_To_Double(benchmark::State& state)
{
    const std::string_view text = Texts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(qbc::Text_To_Double(text, Dot));
    Label_Text(state);
}

void Text_To_Long(benchmark::State& state)
{
    const std::string_view text = Texts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(qbc::Text_To_Long(text, Dot));
    Label_Text(state);
}

void From_Chars_Double(benchmark::State& state)
{
    const std::string_view text = Texts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        double value;
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    }
    Label_Text(state);
}

void Long_To_Text(benchmark::State& state)
{
    const std::int32_t n = Longs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(qbc::Long_To_Text(n));
    state.SetLabel(std::to_string(n));
}

void To_Chars_Long(benchmark::State& state)
{
    const std::int32_t n = Longs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        std::array<char, 16> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(result.ptr);
    }
    state.SetLabel(std::to_string(n));
}

// Long_To_Text hands back a std::string; this is the floor with that string.
void To_Chars_Long_String(benchmark::State& state)
{
    const std::int32_t n = Longs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        std::array<char, 16> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
        benchmark::DoNotOptimize(std::string(buffer.data(), result.ptr));
    }
    state.SetLabel(std::to_string(n));
}

void Double_To_Long(benchmark::State& state)
{
    const double x = Reals[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        double input = x;
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(qbc::Double_To_Long(input));
    }
    state.SetLabel(std::to_string(x));
}

void Add_Long(benchmark::State& state)
{
    std::int32_t a = 2147040000, b = 601440;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(qbc::Add_Long(a, b));
    }
}

void Forward(benchmark::State& state)
{
    BanState s;
    for (const Unit unit : All_Units)
        s.row(unit).Set_Checked(true);
    // Moved in, not assigned from literals: g++ 12 warns wrongly on those.
    s.minutes.text = std::string("30");
    s.hours.text = std::string("1.5");
    s.days.text = std::string("2");
    s.weeks.text = std::string("1");
    SilentMessages messages;
    for (auto _ : state) {
        Calculate_Forward(s, messages, Dot);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel("30 min, 1.5 h, 2 d, 1 w");
}

void Reverse(benchmark::State& state)
{
    BanState s;
    s.txtForward = std::string("2147483647");
    SilentMessages messages;
    for (auto _ : state) {
        Calculate_Reverse(s, messages, Dot);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel("2147483647");
}

// Minutes spread over the whole range, so every row takes part.
std::vector<std::int32_t> Sample_Minutes()
{
    std::mt19937 random(20260101);
    std::uniform_int_distribution<std::int32_t> pick(1, 2147483647);
    std::vector<std::int32_t> sample(1024);
    for (auto& n : sample)
        n = pick(random);
    return sample;
}

// What the main window does for one value: the minutes as text, reverse,
// then forward.
void Round_Trip(benchmark::State& state)
{
    // Each value has a state of its own holding its minutes as typed, and the
    // round trip writes the same text back: like the floors, it reads texts
    // already in place instead of copying one in first.
    const std::vector<std::int32_t> sample = Sample_Minutes();
    std::vector<BanState> states(sample.size());
    for (std::size_t k = 0; k < sample.size(); ++k)
        states[k].txtForward = qbc::Long_To_Text(sample[k]);
    SilentMessages messages;
    std::size_t i = 0;
    for (auto _ : state) {
        BanState& s = states[i];
        Calculate_Reverse(s, messages, Dot);
        Calculate_Forward(s, messages, Dot);
        benchmark::DoNotOptimize(s);
        i = (i + 1) % states.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// The five parses (the minutes, then the four rows) and five formats (the
// four counts, then the total) of one round trip.
struct FloorWork {
    std::array<std::string, 5> texts;
    std::array<std::int32_t, 5> numbers;
};

std::vector<FloorWork> Floor_Sample()
{
    std::vector<FloorWork> work;
    for (const std::int32_t n : Sample_Minutes()) {
        const std::array<std::int32_t, 5> numbers = { n % 10080 % 1440 % 60, n % 10080 % 1440 / 60,
            n % 10080 / 1440, n / 10080, n };
        FloorWork w { {}, numbers };
        w.texts[0] = std::to_string(n);
        for (std::size_t k = 0; k < 4; ++k)
            w.texts[k + 1] = std::to_string(numbers[k]);
        work.push_back(w);
    }
    return work;
}

// The five parses both floors make; inlined, as each floor's own loop.
[[gnu::always_inline]] inline void Parse_Texts(const FloorWork& w)
{
    for (const std::string& text : w.texts) {
        double value;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}

// The same five parses and five formats with nothing around them.
void Round_Trip_Floor(benchmark::State& state)
{
    const std::vector<FloorWork> work = Floor_Sample();
    std::size_t i = 0;
    for (auto _ : state) {
        const FloorWork& w = work[i];
        Parse_Texts(w);
        for (const std::int32_t n : w.numbers) {
            std::array<char, 16> buffer;
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
            benchmark::DoNotOptimize(buffer);
            benchmark::DoNotOptimize(result.ptr);
        }
        i = (i + 1) % work.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// The same, with each formatted text kept in a std::string of its own, as
// the window's state keeps the four rows' texts and the minutes.
void Round_Trip_Floor_Strings(benchmark::State& state)
{
    const std::vector<FloorWork> work = Floor_Sample();
    std::array<std::string, 5> kept;
    std::size_t i = 0;
    for (auto _ : state) {
        const FloorWork& w = work[i];
        Parse_Texts(w);
        for (std::size_t k = 0; k < w.numbers.size(); ++k) {
            std::array<char, 16> buffer;
            const auto result =
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), w.numbers[k]);
            kept[k].assign(buffer.data(), result.ptr);
        }
        benchmark::DoNotOptimize(kept);
        i = (i + 1) % work.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(Text_To_Double)->DenseRange(0, Texts.size() - 1);
BENCHMARK(From_Chars_Double)->DenseRange(0, Texts.size() - 1);
BENCHMARK(Text_To_Long)->DenseRange(0, Texts.size() - 1);
BENCHMARK(Long_To_Text)->DenseRange(0, Longs.size() - 1);
BENCHMARK(To_Chars_Long)->DenseRange(0, Longs.size() - 1);
BENCHMARK(To_Chars_Long_String)->DenseRange(0, Longs.size() - 1);
BENCHMARK(Double_To_Long)->DenseRange(0, Reals.size() - 1);
BENCHMARK(Add_Long);
BENCHMARK(Forward);
BENCHMARK(Reverse);
BENCHMARK(Round_Trip);
BENCHMARK(Round_Trip_Floor);
BENCHMARK(Round_Trip_Floor_Strings);

BENCHMARK_MAIN();
