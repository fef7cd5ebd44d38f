// Runs a GoogleTest suite so that its process ends with no thread waiting.
//
// GoogleTest on Windows gives each thread that reports results a watcher
// thread, blocked until that thread ends. Wine 8 now and then dies with
// SIGSEGV while ending a process in which a thread is blocked like that (about
// one exit in 200 on a busy machine), after every test has passed. So the
// suite runs on a thread of its own; when that thread ends, its watcher wakes
// and ends too, and the process ends only once it has.
//
// A new thread starts with Windows' own floating-point settings, not those
// the runtime gave the main thread, where the program computes; the suite's
// thread takes the main thread's, so the tests compute as the program does.
#pragma once

#include <windows.h>

#include <cfenv>

#include <tlhelp32.h>

namespace qbc::test {

inline int Threads_In_This_Process()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    int count = 0;
    THREADENTRY32 entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

// Returns what run returns; run calls testing::InitGoogleTest and RUN_ALL_TESTS.
template <typename Run> int Run_Off_Main_Thread(Run run)
{
    struct Job {
        Run& run;
        std::fenv_t main_environment {};
        int result = 1;
        static DWORD WINAPI Main(LPVOID param)
        {
            Job& job = *static_cast<Job*>(param);
            std::fesetenv(&job.main_environment);
            job.result = job.run();
            return 0;
        }
    } job { run };
    std::fegetenv(&job.main_environment);
    const HANDLE thread = CreateThread(nullptr, 0, &Job::Main, &job, 0, nullptr);
    if (thread == nullptr)
        return run();
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    // The watcher needs a moment after the thread's end; give it up to 5 s.
    for (int waited = 0; waited < 5000 && Threads_In_This_Process() > 1; ++waited)
        Sleep(1);
    return job.result;
}

} // namespace qbc::test
