// The desktop services of the Windows program.
#include "Win32Desktop.h"

#include "Text.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windows.h>

#include <vector>

namespace qbc::win32 {

namespace {

UINT Icon_Style(MessageIcon icon)
{
    return icon == MessageIcon::Critical ? MB_ICONHAND : MB_ICONEXCLAMATION;
}

BOOL CALLBACK Collect_Dialog(HWND window, LPARAM list)
{
    if (GetClassLongPtrW(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// shell32 is loaded at the first link, not at start-up: loaded before
// WinMain it would pull in shlwapi and shcore by the default search, which
// tries the program's folder first. Vista without update KB2533623 knows no
// search flags; a full path does there.
using Shell_Execute = decltype(&ShellExecuteA);
Shell_Execute Shell_Execute_Function()
{
    HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!shell) {
        wchar_t path[MAX_PATH];
        const UINT length = GetSystemDirectoryW(path, MAX_PATH - 12);
        if (length > 0 && length < MAX_PATH - 12) {
            lstrcpyW(path + length, L"\\shell32.dll");
            shell = LoadLibraryW(path);
        }
    }
    return shell ? reinterpret_cast<Shell_Execute>(
               reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteA")))
                 : nullptr;
}

} // namespace

void Win32Desktop::Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title)
{
    // The program has at most one enabled window (frmMain is disabled while
    // About is up), so owning the box by the active window makes it modal
    // for the whole application. Without an active window the box is
    // task-modal, which disables every window of the thread.
    HWND owner = GetActiveWindow();
    const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(
        owner, Widen(prompt).c_str(), Widen(title).c_str(), MB_OK | Icon_Style(icon) | modality);
}

bool Win32Desktop::Init_XP_Controls()
{
    INITCOMMONCONTROLSEX controls {};
    static_assert(sizeof controls == 8);
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_USEREX_CLASSES;
    // A refusal only leaves the controls unstyled; nothing to report.
    InitCommonControlsEx(&controls);
    return true;
}

void Win32Desktop::Open_Link(std::string_view target)
{
    const std::string file = To_System_Code_Page(target);
    static const Shell_Execute shell_execute = Shell_Execute_Function();
    if (shell_execute)
        shell_execute(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Desktop::End_Program()
{
    // Destroying the windows directly skips their WM_CLOSE handling.
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect_Dialog, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        if (IsWindow(window))
            DestroyWindow(window);
    }
    PostQuitMessage(0);
}

} // namespace qbc::win32
