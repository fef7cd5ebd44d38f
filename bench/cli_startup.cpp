// Start-and-answer times of console programs, side by side: each round
// starts every program RUNS times, in an order that turns from round to
// round, each start from posix_spawn to its exit, output to /dev/null.
// Prints each program's median and its ratio to the first one given.
//
//   cli_startup ROUNDS RUNS NAME COMMAND... [-- NAME COMMAND...]...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::vector<char*> argv;
    std::vector<double> ms;
};

double Now_Ms()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The time of one start to its exit; negative when it failed.
double Start_Once(Program& program, const posix_spawn_file_actions_t& quiet)
{
    const double start = Now_Ms();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.argv[0], &quiet, nullptr, program.argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double took = Now_Ms() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took : -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(
            stderr, "usage: %s ROUNDS RUNS NAME COMMAND... [-- NAME COMMAND...]...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int runs = std::atoi(argv[2]);
    std::vector<Program> programs(1);
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            programs.emplace_back();
        } else if (programs.back().name.empty()) {
            programs.back().name = arg;
        } else {
            programs.back().argv.push_back(argv[i]);
        }
    }
    for (Program& program : programs)
        program.argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[(k + static_cast<std::size_t>(round)) % programs.size()];
            for (int run = 0; run < runs; ++run) {
                const double took = Start_Once(program, quiet);
                if (took < 0) {
                    std::fprintf(stderr, "%s failed\n", program.name.c_str());
                    return 1;
                }
                program.ms.push_back(took);
            }
        }
    }
    const double floor = Median(programs[0].ms);
    for (const Program& program : programs) {
        const double median = Median(program.ms);
        std::printf("%-28s median %8.3f ms  %5.2fx %s\n", program.name.c_str(), median,
            median / floor, programs[0].name.c_str());
    }
    return 0;
}
