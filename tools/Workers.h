// Starts one job on several threads that compute as the main thread does.
#pragma once

#include <cfenv>
#include <thread>
#include <vector>

namespace qbc::tools {

// A new thread starts with the operating system's floating-point settings,
// which on Windows are not those the runtime gives the main thread, where the
// program computes. Each worker takes the main thread's, so a check made on
// the workers holds for the program. The threads join when the result goes.
template <typename Job> std::vector<std::jthread> Start_Workers(unsigned count, const Job& job)
{
    std::fenv_t main_environment;
    std::fegetenv(&main_environment);
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back([main_environment, &job] {
            std::fesetenv(&main_environment);
            job();
        });
    }
    return threads;
}

} // namespace qbc::tools
