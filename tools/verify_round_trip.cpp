// Checks that a forward calculation after a reverse one gives back the
// server minutes, for every value in a range (by default all of 1 to
// 2147483647), through the same state and texts the main window uses.
//
//   verify_round_trip [--from N] [--to N] [--threads N]

#include "Workers.h"

#include "core/BanCalc.h"
#include "core/NumConv.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace qbc;

// Each worker owns one of these, so the count needs no atomic. The message texts are dropped,
// since a single message is enough to fail the run.
struct CountingMessages : Messages {
    std::uint64_t shown = 0;
    void Show_Message(std::string_view, MessageIcon, std::string_view) override { ++shown; }
};

struct Options {
    std::int64_t from = 1;
    std::int64_t to = 2147483647;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
};

// Each option takes a value, so the value is read before the name is looked at, and a last
// argument standing alone is refused. Text that is no number reads as 0, which the range check
// refuses for --from and which gives one thread for --threads.
bool Parse_Options(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const long long value = std::strtoll(argv[++i], nullptr, 10);
        if (arg == "--from")
            options.from = value;
        else if (arg == "--to")
            options.to = value;
        else if (arg == "--threads")
            options.threads = static_cast<unsigned>(std::max(1LL, value));
        else
            return false;
    }
    // These bounds keep every value positive and let the worker narrow it to 32 bits without loss.
    return options.from >= 1 && options.to <= 2147483647 && options.from <= options.to;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse_Options(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: %s [--from N>=1] [--to N<=2147483647] [--threads N]\n", argv[0]);
        return 2;
    }

    // The arithmetic is 64-bit because it runs past the 32-bit bound: from 1, the last chunk
    // starts at 2146435073 and would end at 2147483648, so its end is cut to 2147483647.
    constexpr std::int64_t chunk = 1 << 20;
    std::atomic<std::int64_t> next { options.from };
    std::atomic<std::uint64_t> done { 0 };
    std::atomic<std::uint64_t> mismatches { 0 };
    std::atomic<std::uint64_t> warnings { 0 };
    std::mutex report;

    // The threads hold references to this lambda and to the counters above, so all of them must
    // outlive the threads.
    const auto worker = [&] {
        const NumFormat format;
        CountingMessages messages;
        BanState state;
        for (;;) {
            // Each call claims a range no other worker gets. A worker stops when its claim starts
            // past the end.
            const std::int64_t first = next.fetch_add(chunk);
            if (first > options.to)
                break;
            const std::int64_t last = std::min(first + chunk - 1, options.to);
            std::string minutes;
            for (std::int64_t n = first; n <= last; ++n) {
                Long_To_Text(static_cast<std::int32_t>(n), minutes);
                state.txtForward = minutes;
                Calculate_Reverse(state, messages, format);
                Calculate_Forward(state, messages, format);
                // The count rises only on a mismatch, and the value before the rise decides on
                // printing: all are counted, the first 20 across all threads are shown.
                if (state.txtForward != minutes && mismatches.fetch_add(1) < 20) {
                    const std::lock_guard lock(report);
                    std::printf("mismatch: %s came back as %s\n", minutes.c_str(),
                        state.txtForward.c_str());
                }
            }
            // Added once per finished chunk, so it reaches the total only when every value has
            // been checked. The waiting loop in main ends on that.
            done += static_cast<std::uint64_t>(last - first + 1);
        }
        warnings += messages.shown;
    };

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> threads = tools::Start_Workers(options.threads, worker);

    const auto total = static_cast<std::uint64_t>(options.to - options.from + 1);
    auto last_print = start;
    while (done < total) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto now = std::chrono::steady_clock::now();
        if (now - last_print >= std::chrono::seconds(5)) {
            last_print = now;
            std::printf("%6.2f%%  %llu of %llu\n",
                100.0 * static_cast<double>(done) / static_cast<double>(total),
                static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
            std::fflush(stdout);
        }
    }
    // Joins the workers. They add their warnings after their last progress update, so the count is
    // complete only from here on.
    threads.clear();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("values: %llu (%lld to %lld)\nthreads: %u\nmismatches: %llu\nwarnings: %llu\n"
                "seconds: %.1f\nvalues per second: %.0f (%.0f per thread)\n",
        static_cast<unsigned long long>(total), static_cast<long long>(options.from),
        static_cast<long long>(options.to), options.threads,
        static_cast<unsigned long long>(mismatches.load()),
        static_cast<unsigned long long>(warnings.load()), seconds,
        static_cast<double>(total) / seconds,
        static_cast<double>(total) / seconds / options.threads);
    // A warning fails the run even when every value came back unchanged.
    return mismatches == 0 && warnings == 0 ? 0 : 1;
}
