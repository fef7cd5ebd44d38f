// What a huge clipboard costs the Windows program: this program puts a
// text of the given size on the clipboard (as another program copies it,
// in the ANSI code page), starts the Windows program, and pastes into its
// txtForward the given number of times, each refused by the boxes' bound.
// Prints the program's working set after each paste, and its peak.
// Figures only.
//
//   clipboard_peak_win32.exe PROGRAM.exe [MEGABYTES [PASTES]]   (10 and 10)
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"
#include "tests/wine/Program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

PROCESS_MEMORY_COUNTERS Memory_Of(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof counters;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id)) {
        GetProcessMemoryInfo(process, &counters, sizeof counters);
        CloseHandle(process);
    }
    return counters;
}

bool Put_Text(std::size_t bytes)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes + 1);
    if (!memory) {
        CloseClipboard();
        return false;
    }
    auto* text = static_cast<char*>(GlobalLock(memory));
    std::memset(text, '9', bytes);
    text[bytes] = 0;
    GlobalUnlock(memory);
    const bool put = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return put;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fputs("usage: clipboard_peak_win32 PROGRAM.exe [MEGABYTES [PASTES]]\n", stderr);
        return 2;
    }
    const long megabytes = argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 10;
    const long pastes = argc > 3 ? std::wcstol(argv[3], nullptr, 10) : 10;
    if (!Put_Text(static_cast<std::size_t>(megabytes) * 1024 * 1024)) {
        std::fputs("clipboard_peak_win32: cannot fill the clipboard\n", stderr);
        return 1;
    }
    wine_test::Program app(argv[1]);
    if (!app.running()) {
        std::fputs("clipboard_peak_win32: no main window\n", stderr);
        return 1;
    }
    HWND box = GetDlgItem(app.main, qbc::win32::Id_Of(qbc::frmMainDesign, "txtForward"));
    std::printf("%ld MB on the clipboard, %ld pastes into txtForward\n", megabytes, pastes);
    std::printf("%6s %16s %10s\n", "paste", "working set KB", "seconds");
    auto counters = Memory_Of(app.main);
    std::printf("%6d %16lu\n", 0, static_cast<unsigned long>(counters.WorkingSetSize / 1024));
    for (long i = 1; i <= pastes; ++i) {
        const DWORD start = GetTickCount();
        DWORD_PTR ignored;
        SendMessageTimeoutW(box, WM_PASTE, 0, 0, SMTO_NORMAL, 120000, &ignored);
        const double seconds = (GetTickCount() - start) / 1000.0;
        app.Settle();
        counters = Memory_Of(app.main);
        std::printf("%6ld %16lu %10.2f\n", i,
            static_cast<unsigned long>(counters.WorkingSetSize / 1024), seconds);
        std::fflush(stdout);
    }
    std::printf("peak working set KB %lu\n",
        static_cast<unsigned long>(counters.PeakWorkingSetSize / 1024));
    return 0;
}
