// Runs the calculator core over a large generated set of entries and prints a
// digest of everything it answered: the window's values and working variables
// after each calculation and every message shown. Two builds that compute
// alike print the same digest, so the Linux and the Windows build are
// compared by running this on both.
//
//   core_digest [--entries N] [--threads N] [--chunks] [--dump FIRST COUNT]
//
// --chunks prints the digest of each chunk of entries too, to find where two
// builds part; --dump prints the entries of a range with what they gave.
// The entries depend only on their number, never on the build, the thread
// count or the locale: texts are made with integer arithmetic alone.

#include "Workers.h"

#include "core/BanCalc.h"
#include "core/NumConv.h"
#include "core/Presets.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace qbc;

// splitmix64: each entry's numbers come from its own index alone.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::uint64_t below(std::uint64_t n) { return next() % n; }
    bool one_in(std::uint64_t n) { return below(n) == 0; }
    char digit() { return static_cast<char>('0' + below(10)); }

private:
    std::uint64_t m_state;
};

struct Fnv {
    std::uint64_t hash = 0xcbf29ce484222325u;
    void add(std::string_view bytes)
    {
        for (const char c : bytes)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        hash = (hash ^ 0xff) * 0x100000001b3u; // ends the field
    }
    void add(std::int64_t n)
    {
        char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<char>(static_cast<std::uint64_t>(n) >> (8 * i));
        add(std::string_view(bytes, 8));
    }
};

constexpr std::int64_t Unit_Factor[] = { 1, Minutes_Per_Hour, Minutes_Per_Day, Minutes_Per_Week };

// The digits of numerator / denominator with `places` digits after the
// separator, truncated.
std::string Decimal(
    std::uint64_t numerator, std::uint64_t denominator, int places, std::string_view separator)
{
    std::string text = std::to_string(numerator / denominator);
    if (places > 0)
        text += separator;
    std::uint64_t rest = numerator % denominator;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        text += static_cast<char>('0' + rest / denominator);
        rest %= denominator;
    }
    return text;
}

// Up to 17 significant digits, the separator anywhere among them or before
// leading zeros.
std::string Fraction(Random& random, std::string_view separator)
{
    const auto significant = static_cast<int>(1 + random.below(17));
    const auto before = static_cast<int>(random.below(static_cast<std::uint64_t>(significant) + 1));
    std::string text;
    for (int i = 0; i < before; ++i)
        text += i == 0 ? static_cast<char>('1' + random.below(9)) : random.digit();
    if (before == significant && random.one_in(2))
        return text.empty() ? "0" : text;
    if (text.empty() && random.one_in(2))
        text = "0";
    text += separator;
    if (before == 0)
        text.append(random.below(5), '0');
    for (int i = before; i < significant; ++i)
        text += random.digit();
    return text;
}

// An odd multiple of a half minute in the unit, written exactly: (2j+1)/d of
// a unit is (2j+1)·f/d minutes, half-way between two whole minutes when f/d
// is an odd number of halves. The nearest double lies just above or below.
std::string Half_Way(Random& random, int unit, std::string_view separator)
{
    struct Family {
        std::uint64_t denominator, scale; // scale = 10^places / denominator
        int places;
    };
    static constexpr Family Families[4][2] = {
        { { 2, 5, 1 }, { 2, 5, 1 } }, // minutes: x.5
        { { 8, 125, 3 }, { 40, 25, 3 } }, // 60/8 = 7.5, 60/40 = 1.5
        { { 320, 3125, 6 }, { 64, 15625, 6 } }, // 1440/320 = 4.5, 1440/64 = 22.5
        { { 320, 3125, 6 }, { 64, 15625, 6 } }, // 10080/320 = 31.5, 10080/64 = 157.5
    };
    const Family& family = Families[unit][random.below(2)];
    // Odd numerators from one to far past the 32-bit bound in minutes.
    const std::uint64_t limit = std::uint64_t { 1 } << (1 + random.below(36));
    const std::uint64_t odd = 2 * random.below(limit) + 1;
    std::uint64_t power_of_ten = 1;
    for (int i = 0; i < family.places; ++i)
        power_of_ten *= 10;
    return Decimal(odd * family.scale, power_of_ten, family.places, separator);
}

// Within a few units in the last digits of the most the unit can hold before
// the minutes leave the 32-bit range, on either side, of either sign.
std::string Near_Bound(Random& random, int unit, std::string_view separator)
{
    const bool negative = random.one_in(2);
    // (2^31 - 1/2) / f and -(2^31 + 1/2) / f, as fractions over 2f.
    const std::uint64_t numerator =
        negative ? (std::uint64_t { 1 } << 32) + 1 : (std::uint64_t { 1 } << 32) - 1;
    std::string text = Decimal(numerator, 2 * static_cast<std::uint64_t>(Unit_Factor[unit]),
        static_cast<int>(8 + random.below(12)), separator);
    // Rewrite a tail of the digits: the entry lands just below or above.
    const std::size_t tail = 1 + random.below(std::min<std::size_t>(14, text.size() - 1));
    for (std::size_t i = text.size() - tail; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            text[i] = random.digit();
    }
    return negative ? "-" + text : text;
}

// A magnitude about the largest double: just under it rounds to it, just
// over overflows.
std::string Near_Double_Max(Random& random)
{
    std::string text = "1797693134862315";
    const std::size_t digits = 308 + random.below(3);
    while (text.size() < digits + 1)
        text += random.digit();
    return text;
}

// A few characters from those that numbers are made of, in any order.
std::string Jumble(Random& random)
{
    static constexpr std::string_view Alphabet = "0123456789.,+- \teE";
    std::string text;
    for (auto n = random.below(12); n > 0; --n)
        text += Alphabet[random.below(Alphabet.size())];
    return text;
}

std::string Whole(Random& random)
{
    const std::int64_t n = static_cast<std::int64_t>(random.below(std::uint64_t { 1 } << 33))
        - (std::int64_t { 1 } << 32);
    return std::to_string(n >> random.below(32));
}

std::string Any_Entry(Random& random, int unit, std::string_view separator)
{
    switch (random.below(7)) {
    case 0:
        return Fraction(random, separator);
    case 1:
        return Half_Way(random, unit, separator);
    case 2:
        return Near_Bound(random, unit, separator);
    case 3:
        return Near_Double_Max(random);
    case 4:
        return Jumble(random);
    case 5:
        return Whole(random);
    default:
        return random.one_in(2) ? "" : "-" + Fraction(random, separator);
    }
}

struct Recorder : Messages {
    Fnv* fnv = nullptr;
    std::uint64_t shown = 0;
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override
    {
        ++shown;
        fnv->add(prompt);
        fnv->add(static_cast<std::int64_t>(icon));
        fnv->add(title);
    }
};

struct Tally {
    std::uint64_t entries = 0, written = 0, warned = 0, stopped = 0, reversed = 0;
    void add(const Tally& other)
    {
        entries += other.entries;
        written += other.written;
        warned += other.warned;
        stopped += other.stopped;
        reversed += other.reversed;
    }
};

void Add_State(Fnv& fnv, const BanState& state)
{
    for (const Unit unit : All_Units) {
        fnv.add(state.row(unit).checked() ? 1 : 0);
        fnv.add(state.row(unit).text);
    }
    fnv.add(state.txtForward);
    for (const std::int32_t n : { state.lngMinutes, state.lngHours, state.lngDays, state.lngWeeks,
             state.lngTotal, state.lngServerMinutes })
        fnv.add(n);
}

// One entry: a state made from its number and the calculations run on it.
// Returns the state for --dump.
BanState Run_Entry(std::uint64_t index, Fnv& fnv, Tally& tally, std::string* described)
{
    Random random(index * 0x2545f4914f6cdd1du + 1);
    const NumFormat format { random.one_in(2) ? "." : "," };
    const std::string_view separator = format.decimal_separator;
    BanState state;
    const auto kind = random.below(4);
    if (kind == 0) {
        // One unit alone, the commonest use.
        const auto unit = static_cast<int>(random.below(4));
        UnitRow& row = state.row(All_Units[unit]);
        row.Set_Checked(true);
        row.text = random.one_in(3) ? Any_Entry(random, unit, separator)
                                    : Half_Way(random, unit, separator);
    } else if (kind == 1) {
        // Every row, ticked or not: sums, and overflows in unticked rows.
        for (int unit = 0; unit < 4; ++unit) {
            UnitRow& row = state.row(All_Units[unit]);
            row.Set_Checked(random.one_in(2));
            row.text = Any_Entry(random, unit, separator);
        }
    } else {
        state.txtForward = Any_Entry(random, 0, separator);
    }
    if (described) {
        *described = "sep '" + format.decimal_separator + "'";
        for (const Unit unit : All_Units) {
            *described += state.row(unit).checked() ? " [x]" : " [ ]";
            *described += state.row(unit).text;
        }
        *described += " fwd " + state.txtForward;
    }

    Recorder messages;
    messages.fnv = &fnv;
    const auto forward = [&] {
        const std::uint64_t shown = messages.shown;
        Calculate_Forward(state, messages, format);
        if (messages.shown != shown)
            ++tally.warned;
        else if (state.lngTotal > 0 && state.txtForward == Long_To_Text(state.lngTotal))
            ++tally.written;
        else
            ++tally.stopped;
        Add_State(fnv, state);
    };
    const auto reverse = [&] {
        Calculate_Reverse(state, messages, format);
        ++tally.reversed;
        Add_State(fnv, state);
    };
    if (kind == 2) {
        reverse();
        forward();
    } else if (kind == 3) {
        Apply_Preset(state,
            random.one_in(4) ? std::string_view(state.txtForward)
                             : PresetTable[random.below(PresetTable.size())].label,
            messages, format);
        Add_State(fnv, state);
        forward();
    } else {
        forward();
        reverse();
        forward();
    }
    ++tally.entries;
    return state;
}

struct Options {
    std::uint64_t entries = std::uint64_t { 1 } << 24;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool chunks = false;
    std::uint64_t dump_first = 0, dump_count = 0;
};

bool Parse_Options(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto number = [&](std::uint64_t& target) {
            if (i + 1 >= argc)
                return false;
            target = std::strtoull(argv[++i], nullptr, 10);
            return true;
        };
        std::uint64_t threads = 0;
        bool read = true;
        if (arg == "--chunks")
            options.chunks = true;
        else if (arg == "--entries")
            read = number(options.entries);
        else if (arg == "--threads")
            read = number(threads) && threads > 0;
        else if (arg == "--dump")
            read = number(options.dump_first) && number(options.dump_count);
        else
            read = false;
        if (!read)
            return false;
        if (threads > 0)
            options.threads = static_cast<unsigned>(threads);
    }
    return options.entries > 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse_Options(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--entries N] [--threads N] [--chunks] [--dump FIRST COUNT]\n", argv[0]);
        return 2;
    }

    if (options.dump_count > 0) {
        for (std::uint64_t i = options.dump_first; i < options.dump_first + options.dump_count;
             ++i) {
            Fnv fnv;
            Tally tally;
            std::string described;
            const BanState state = Run_Entry(i, fnv, tally, &described);
            std::printf("%llu: %s -> fwd %s total %d digest %016llx\n",
                static_cast<unsigned long long>(i), described.c_str(), state.txtForward.c_str(),
                state.lngTotal, static_cast<unsigned long long>(fnv.hash));
        }
        return 0;
    }

    constexpr std::uint64_t Chunk = 1 << 16;
    const std::uint64_t chunk_count = (options.entries + Chunk - 1) / Chunk;
    std::vector<std::uint64_t> digests(chunk_count);
    std::vector<Tally> tallies(chunk_count);
    std::atomic<std::uint64_t> next { 0 };
    {
        const auto workers = tools::Start_Workers(options.threads, [&] {
            for (std::uint64_t c; (c = next.fetch_add(1)) < chunk_count;) {
                Fnv fnv;
                const std::uint64_t end = std::min(options.entries, (c + 1) * Chunk);
                for (std::uint64_t i = c * Chunk; i < end; ++i)
                    Run_Entry(i, fnv, tallies[c], nullptr);
                digests[c] = fnv.hash;
            }
        });
    }

    Fnv all;
    Tally total;
    for (std::uint64_t c = 0; c < chunk_count; ++c) {
        all.add(static_cast<std::int64_t>(digests[c]));
        total.add(tallies[c]);
        if (options.chunks)
            std::printf("chunk %llu, entries %llu to %llu: %016llx\n",
                static_cast<unsigned long long>(c), static_cast<unsigned long long>(c * Chunk),
                static_cast<unsigned long long>(std::min(options.entries, (c + 1) * Chunk) - 1),
                static_cast<unsigned long long>(digests[c]));
    }
    std::printf("entries: %llu\nforward written: %llu\nforward warned: %llu\n"
                "forward stopped: %llu\nreverse: %llu\ndigest: %016llx\n",
        static_cast<unsigned long long>(total.entries),
        static_cast<unsigned long long>(total.written),
        static_cast<unsigned long long>(total.warned),
        static_cast<unsigned long long>(total.stopped),
        static_cast<unsigned long long>(total.reversed), static_cast<unsigned long long>(all.hash));
    return 0;
}
