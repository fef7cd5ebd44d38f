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
    ShellExecuteA(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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
