// Runs the calculator core over a large generated set of entries and prints a
// digest of everything it answered: the window's values and working variables
// after each calculation and every message shown. Two builds that compute
// alike print the same digest, so the Linux and the Windows build are
// compared by running this on both.
//
//   core_digest [--entries N] [--threads N] [--chunks] [--dump FIRST COUNT] [--command]
//
// --chunks prints the digest of each chunk of entries too, to find where two
// builds part; --dump prints the entries of a range with what they gave.
// --command puts each entry to quelvane-ban-minutes instead, through the
// command's own parse and compute path, and counts where its answer is not
// the core's.
// The entries depend only on their number, never on the build, the thread
// count or the locale: texts are made with integer arithmetic alone.

#include "Workers.h"

#include "app/cli/Command.h"
#include "core/BanCalc.h"
#include "core/Duration.h"
#include "core/NumConv.h"
#include "core/Presets.h"
#include "forms/frmMainDesign.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ranges>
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
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    bool One_In(std::uint64_t n) { return Below(n) == 0; }
    char Digit() { return static_cast<char>('0' + Below(10)); }

private:
    std::uint64_t m_state;
};

struct Fnv {
    std::uint64_t hash = 0xcbf29ce484222325u;
    void Add(std::string_view bytes)
    {
        for (const char c : bytes)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        hash = (hash ^ 0xff) * 0x100000001b3u; // ends the field
    }
    void Add(std::int64_t n)
    {
        char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<char>(static_cast<std::uint64_t>(n) >> (8 * i));
        Add(std::string_view(bytes, 8));
    }
};

constexpr std::size_t Row_Count = std::size(Unit_Rows);

// Fractions of a unit that are half-way between two whole minutes, written
// exactly in `places` decimals: (2j+1)/denominator of the unit, where the
// minutes in the unit over the denominator are an odd number of halves.
struct HalfWayFamily {
    std::uint64_t denominator;
    int places;
};

// Two for each unit: twice the largest power of two in its minutes, and
// that times five where five divides them (1440/64 = 22.5, 1440/320 = 4.5).
constexpr std::array<HalfWayFamily, 2> Half_Ways(Unit unit)
{
    std::uint64_t minutes = static_cast<std::uint64_t>(Minutes_In(unit));
    std::uint64_t twos = 2;
    int places = 1;
    for (; minutes % 2 == 0; minutes /= 2) {
        twos *= 2;
        ++places;
    }
    return { { { twos, places }, { minutes % 5 == 0 ? 5 * twos : twos, places } } };
}

// The generators append to a text that keeps its buffer from one entry to the
// next: under Wine, threads that allocate wait on one heap lock.

void Append_Whole(std::string& out, std::int64_t n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// The digits of numerator / denominator with `places` digits after the
// separator, truncated.
void Decimal(std::string& out, std::uint64_t numerator, std::uint64_t denominator, int places,
    std::string_view separator)
{
    Append_Whole(out, static_cast<std::int64_t>(numerator / denominator));
    if (places > 0)
        out += separator;
    std::uint64_t rest = numerator % denominator;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        out += static_cast<char>('0' + rest / denominator);
        rest %= denominator;
    }
}

// Up to 17 significant digits, the separator anywhere among them or before
// leading zeros.
void Fraction(std::string& out, Random& random, std::string_view separator)
{
    const auto significant = static_cast<int>(1 + random.Below(17));
    const auto before = static_cast<int>(random.Below(static_cast<std::uint64_t>(significant) + 1));
    for (int i = 0; i < before; ++i)
        out += i == 0 ? static_cast<char>('1' + random.Below(9)) : random.Digit();
    if (before == significant && random.One_In(2))
        return;
    if (before == 0 && random.One_In(2))
        out += '0';
    out += separator;
    if (before == 0)
        out.append(random.Below(5), '0');
    for (int i = before; i < significant; ++i)
        out += random.Digit();
}

// An odd multiple of a half minute in the unit, written exactly: (2j+1)/d of
// a unit is (2j+1)·f/d minutes, half-way between two whole minutes when f/d
// is an odd number of halves. The nearest double lies just above or below.
void Half_Way(std::string& out, Random& random, std::size_t unit, std::string_view separator)
{
    const HalfWayFamily family = Half_Ways(Unit_Rows[unit].unit)[random.Below(2)];
    // Odd numerators from one to far past the 32-bit bound in minutes.
    const std::uint64_t limit = std::uint64_t { 1 } << (1 + random.Below(36));
    const std::uint64_t odd = 2 * random.Below(limit) + 1;
    std::uint64_t power_of_ten = 1;
    for (int i = 0; i < family.places; ++i)
        power_of_ten *= 10;
    Decimal(out, odd * (power_of_ten / family.denominator), power_of_ten, family.places, separator);
}

// Within a few units in the last digits of the most the unit can hold before
// the minutes leave the 32-bit range, on either side, of either sign.
void Near_Bound(std::string& out, Random& random, std::size_t unit, std::string_view separator)
{
    const bool negative = random.One_In(2);
    if (negative)
        out += '-';
    const std::size_t first = out.size();
    // (2^31 - 1/2) / f and -(2^31 + 1/2) / f, as fractions over 2f.
    const std::uint64_t numerator =
        negative ? (std::uint64_t { 1 } << 32) + 1 : (std::uint64_t { 1 } << 32) - 1;
    Decimal(out, numerator, 2 * static_cast<std::uint64_t>(Minutes_In(Unit_Rows[unit].unit)),
        static_cast<int>(8 + random.Below(12)), separator);
    // Rewrite a tail of the digits: the entry lands just below or above.
    const std::size_t tail = 1 + random.Below(std::min<std::size_t>(14, out.size() - first - 1));
    for (std::size_t i = out.size() - tail; i < out.size(); ++i) {
        if (out[i] >= '0' && out[i] <= '9')
            out[i] = random.Digit();
    }
}

// A magnitude about the largest double: just under it rounds to it, just
// over overflows.
void Near_Double_Max(std::string& out, Random& random)
{
    constexpr std::string_view Lead = "1797693134862315";
    out += Lead;
    for (auto n = 309 + random.Below(3) - Lead.size(); n > 0; --n)
        out += random.Digit();
}

// A few characters from those that numbers are made of, in any order.
void Jumble(std::string& out, Random& random)
{
    static constexpr std::string_view Alphabet = "0123456789.,+- \teE";
    for (auto n = random.Below(12); n > 0; --n)
        out += Alphabet[random.Below(Alphabet.size())];
}

void Any_Entry(std::string& out, Random& random, std::size_t unit, std::string_view separator)
{
    switch (random.Below(7)) {
    case 0:
        return Fraction(out, random, separator);
    case 1:
        return Half_Way(out, random, unit, separator);
    case 2:
        return Near_Bound(out, random, unit, separator);
    case 3:
        return Near_Double_Max(out, random);
    case 4:
        return Jumble(out, random);
    case 5: {
        // Whole numbers of every size up to twice the 32-bit range.
        const auto n = static_cast<std::int64_t>(random.Below(std::uint64_t { 1 } << 33))
            - (std::int64_t { 1 } << 32);
        return Append_Whole(out, n >> random.Below(32));
    }
    default:
        if (random.One_In(2)) {
            out += '-';
            Fraction(out, random, separator);
        }
    }
}

struct Recorder : Messages {
    Fnv* fnv = nullptr;
    std::uint64_t shown = 0;
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override
    {
        ++shown;
        fnv->Add(prompt);
        fnv->Add(static_cast<std::int64_t>(icon));
        fnv->Add(title);
    }
};

struct Tally {
    std::uint64_t entries = 0, written = 0, warned = 0, stopped = 0, reversed = 0;
    void Add(const Tally& other)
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
    for (const UnitRowControls& row : Unit_Rows) {
        fnv.Add(state.row(row.unit).checked() ? 1 : 0);
        fnv.Add(state.row(row.unit).text);
    }
    fnv.Add(state.txtForward);
    for (const UnitRowControls& row : Unit_Rows)
        fnv.Add(state.working(row.unit));
    fnv.Add(state.lngTotal);
    fnv.Add(state.lngServerMinutes);
}

// What one entry asks: forward over rows (kinds 0 and 1), reverse of
// txtForward (2), a preset (3).
struct Entry {
    const NumFormat* format;
    std::uint64_t kind;
};

// `state` made afresh from the entry's number alone; `random` goes on to
// draw what the calculations need.
Entry Make_Entry(BanState& state, Random& random)
{
    static const NumFormat Formats[] = { { "." }, { "," } };
    const NumFormat& format = Formats[random.Below(2)];
    const std::string_view separator = format.decimal_separator;
    for (const UnitRowControls& row : Unit_Rows) {
        state.row(row.unit).Set_Checked(false);
        state.row(row.unit).text.assign(1, '0');
    }
    state.txtForward.assign(1, '0');
    Clear_Values(state);
    const auto kind = random.Below(4);
    if (kind == 0) {
        // One unit alone, the commonest use.
        const auto unit = static_cast<std::size_t>(random.Below(Row_Count));
        UnitRow& row = state.row(Unit_Rows[unit].unit);
        row.Set_Checked(true);
        row.text.clear();
        if (random.One_In(3))
            Any_Entry(row.text, random, unit, separator);
        else
            Half_Way(row.text, random, unit, separator);
    } else if (kind == 1) {
        // Every row, ticked or not: sums, and overflows in unticked rows.
        for (std::size_t unit = 0; unit < Row_Count; ++unit) {
            UnitRow& row = state.row(Unit_Rows[unit].unit);
            row.Set_Checked(random.One_In(2));
            row.text.clear();
            Any_Entry(row.text, random, unit, separator);
        }
    } else {
        state.txtForward.clear();
        Any_Entry(state.txtForward, random, 0, separator);
    }
    return { &format, kind };
}

// The label a preset entry picks: mostly the table's; now and then one it
// does not have.
std::string_view Preset_Label(Random& random)
{
    return random.One_In(4) ? std::string_view("1 week")
                            : PresetTable[random.Below(PresetTable.size())].label;
}

// One entry: made, then the calculations run on it.
void Run_Entry(
    std::uint64_t index, BanState& state, Fnv& fnv, Tally& tally, std::string* described = nullptr)
{
    Random random(index * 0x2545f4914f6cdd1du + 1);
    const auto [format_of_entry, kind] = Make_Entry(state, random);
    const NumFormat& format = *format_of_entry;
    if (described) {
        *described = "sep '" + format.decimal_separator + "'";
        for (const UnitRowControls& row : Unit_Rows) {
            *described += state.row(row.unit).checked() ? " [x]" : " [ ]";
            *described += state.row(row.unit).text;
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
        Apply_Preset(state, Preset_Label(random), messages, format);
        Add_State(fnv, state);
        forward();
    } else {
        forward();
        reverse();
        forward();
    }
    ++tally.entries;
}

// The locale the command is told of: the entry's.
thread_local std::string entry_separator;

std::string Entry_Separator()
{
    return entry_separator;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\n\r\v\f");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\n\r\v\f");
    return std::string(text.substr(first, last - first + 1));
}

// Whether the command can be given the text as the window reads it: a number
// (beyond the range too), and for a length without a sign. The rest the
// window reads as no number, and to the command it is other words.
bool Expressible(std::string_view text, const NumFormat& format, bool sign_allowed)
{
    const Converted<double> x = Text_To_Double(text, format);
    if (!x.ok() && x.error() == ConvError::Type_Mismatch)
        return false;
    const std::string trimmed = Trimmed(text);
    return sign_allowed || (trimmed[0] != '+' && trimmed[0] != '-');
}

struct WarnedSink : Messages {
    bool warned = false;
    void Show_Message(std::string_view, MessageIcon, std::string_view) override { warned = true; }
};

struct Comparison {
    std::uint64_t compared = 0, same = 0, different = 0, inexpressible = 0, refused = 0;
    std::vector<std::string> first_differences;
    void Add(const Comparison& other)
    {
        compared += other.compared;
        same += other.same;
        different += other.different;
        inexpressible += other.inexpressible;
        refused += other.refused;
        for (const std::string& d : other.first_differences) {
            if (first_differences.size() < 10)
                first_differences.push_back(d);
        }
    }
};

// One entry put to the command, its answer against the window's on the
// same values.
void Compare_Entry(std::uint64_t index, Comparison& comparison)
{
    using cli::Status;
    Random random(index * 0x2545f4914f6cdd1du + 1);
    BanState state;
    const auto [format, kind] = Make_Entry(state, random);
    entry_separator = format->decimal_separator;

    std::vector<std::string> words;
    bool expressible = true;
    Status status = Status::Ok;
    std::string out;
    WarnedSink messages;
    if (kind <= 1) {
        for (const Unit unit : All_Units) {
            UnitRow& row = state.row(unit);
            if (!row.checked()) {
                // The command has only the rows it is given.
                row.text.assign(1, '0');
                continue;
            }
            expressible = expressible && Expressible(row.text, *format, false);
            words.push_back(Trimmed(row.text) + std::string(Unit_Letter(unit)));
        }
        if (words.empty())
            expressible = false;
        // Every second entry as one argument, every fourth without blanks.
        if (index % 2 == 1 && !words.empty()) {
            std::string joined;
            for (const std::string& word : words)
                joined += (joined.empty() || index % 4 == 3 ? "" : " ") + word;
            words = { joined };
        }
        state.txtForward.clear();
        Calculate_Forward(state, messages, *format);
        if (messages.warned)
            status = Status::Nothing;
        else if (state.txtForward.empty())
            status = Status::Over_Bound;
        else
            out = state.txtForward + "\n";
    } else if (kind == 2) {
        expressible = Expressible(state.txtForward, *format, true);
        words = { "--split", Trimmed(state.txtForward) };
        Calculate_Reverse(state, messages, *format);
        // Largest unit first, as the command writes them.
        for (const Unit unit : All_Units | std::views::reverse) {
            if (state.row(unit).checked())
                out += (out.empty() ? "" : " ") + state.row(unit).text
                    + std::string(Unit_Letter(unit));
        }
        if (messages.warned) {
            status = Status::Nothing;
            out.clear();
        } else if (out.empty()) {
            status = Status::Over_Bound;
        } else {
            out += "\n";
        }
    } else {
        const std::string_view label = Preset_Label(random);
        words = { "--preset", std::string(label) };
        state.txtForward.clear();
        Apply_Preset(state, label, messages, *format);
        if (state.txtForward.empty())
            status = Status::Not_A_Duration;
        else
            out = state.txtForward + "\n";
    }

    const std::vector<std::string_view> args(words.begin(), words.end());
    const cli::Answer answer = cli::Run(args, Entry_Separator);
    if (!expressible) {
        ++comparison.inexpressible;
        if (answer.status == Status::Not_A_Duration)
            ++comparison.refused;
        return;
    }
    ++comparison.compared;
    const bool one_line = answer.err.find('\n') == answer.err.size() - 1;
    const bool same = answer.status == status && answer.out == out
        && (status == Status::Ok ? answer.err.empty() : one_line);
    if (same) {
        ++comparison.same;
        return;
    }
    ++comparison.different;
    if (comparison.first_differences.size() < 10) {
        std::string line = std::to_string(index) + ": sep '" + format->decimal_separator + "'";
        for (const std::string& word : words)
            line += " [" + word + "]";
        line += " -> status " + std::to_string(static_cast<int>(answer.status)) + " out '"
            + answer.out + "' err '" + answer.err + "', the window's: status "
            + std::to_string(static_cast<int>(status)) + " out '" + out + "'";
        comparison.first_differences.push_back(line);
    }
}

struct Options {
    bool command = false;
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
        else if (arg == "--command")
            options.command = true;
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
            "usage: %s [--entries N] [--threads N] [--chunks] [--dump FIRST COUNT] [--command]\n",
            argv[0]);
        return 2;
    }

    if (options.dump_count > 0) {
        for (std::uint64_t i = options.dump_first; i < options.dump_first + options.dump_count;
             ++i) {
            Fnv fnv;
            Tally tally;
            BanState state;
            std::string described;
            Run_Entry(i, state, fnv, tally, &described);
            std::printf("%llu: %s -> fwd %s total %d digest %016llx\n",
                static_cast<unsigned long long>(i), described.c_str(), state.txtForward.c_str(),
                state.lngTotal, static_cast<unsigned long long>(fnv.hash));
        }
        return 0;
    }

    constexpr std::uint64_t Chunk = 1 << 16;
    const std::uint64_t chunk_count = (options.entries + Chunk - 1) / Chunk;
    if (options.command) {
        std::vector<Comparison> parts(chunk_count);
        std::atomic<std::uint64_t> next { 0 };
        {
            const auto workers = tools::Start_Workers(options.threads, [&] {
                for (std::uint64_t c; (c = next.fetch_add(1)) < chunk_count;) {
                    const std::uint64_t end = std::min(options.entries, (c + 1) * Chunk);
                    for (std::uint64_t i = c * Chunk; i < end; ++i)
                        Compare_Entry(i, parts[c]);
                }
            });
        }
        Comparison total;
        for (const Comparison& part : parts)
            total.Add(part);
        for (const std::string& line : total.first_differences)
            std::printf("different: %s\n", line.c_str());
        std::printf("entries: %llu\ncompared: %llu\nsame: %llu\ndifferent: %llu\n"
                    "not for the command: %llu (refused as no ban length: %llu)\n",
            static_cast<unsigned long long>(options.entries),
            static_cast<unsigned long long>(total.compared),
            static_cast<unsigned long long>(total.same),
            static_cast<unsigned long long>(total.different),
            static_cast<unsigned long long>(total.inexpressible),
            static_cast<unsigned long long>(total.refused));
        return total.different == 0 ? 0 : 1;
    }
    std::vector<std::uint64_t> digests(chunk_count);
    std::vector<Tally> tallies(chunk_count);
    std::atomic<std::uint64_t> next { 0 };
    {
        const auto workers = tools::Start_Workers(options.threads, [&] {
            BanState state;
            for (std::uint64_t c; (c = next.fetch_add(1)) < chunk_count;) {
                Fnv fnv;
                const std::uint64_t end = std::min(options.entries, (c + 1) * Chunk);
                for (std::uint64_t i = c * Chunk; i < end; ++i)
                    Run_Entry(i, state, fnv, tallies[c]);
                digests[c] = fnv.hash;
            }
        });
    }

    Fnv all;
    Tally total;
    for (std::uint64_t c = 0; c < chunk_count; ++c) {
        all.Add(static_cast<std::int64_t>(digests[c]));
        total.Add(tallies[c]);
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
