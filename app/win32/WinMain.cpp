// Start-up of the Windows program: the main window and the message loop.
#include "forms/win32/frmMain.h"
#include "shell/win32/Text.h"
#include "shell/win32/Win32Desktop.h"

#include <windows.h>

namespace {

// DLLs load from the system directory only, never from beside the program or
// the current folder: a file planted there under a system DLL's name is not
// run. Windows 7 and Vista without update KB2533623 lack the call; there the
// current folder at least leaves the search.
void Narrow_Dll_Search()
{
    using Set_Default_Dll_Directories = BOOL(WINAPI*)(DWORD);
    const auto set_directories =
        reinterpret_cast<Set_Default_Dll_Directories>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (!set_directories || !set_directories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        SetDllDirectoryW(L"");
}

qbc::NumFormat User_Number_Format()
{
    qbc::NumFormat format;
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1)
        format.decimal_separator = qbc::win32::Narrow(separator);
    return format;
}

bool Is_Dialog(HWND window)
{
    return window && GetClassLongPtrW(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}

// A character for a control that takes none (a button, a check box, the
// logo), which the dialog manager would match against the access keys as
// if Alt were held. Access keys go with Alt only, so the control gets the
// character itself and ignores it.
bool Is_Plain_Character_For_A_Button(const MSG& message)
{
    if (message.message != WM_CHAR)
        return false;
    const LRESULT wants = SendMessageW(
        message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    return (wants & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) == 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Narrow_Dll_Search();
    qbc::win32::Win32Desktop desktop;
    qbc::win32::frmMain main(desktop, User_Number_Format());
    if (!main.Load()) {
        qbc::win32::Report_No_Window();
        return 1;
    }
    main.Show();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives both windows Tab, access keys, Enter and Esc.
        HWND window = GetAncestor(message.hwnd, GA_ROOT);
        if (Is_Dialog(window) && !Is_Plain_Character_For_A_Button(message)
            && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
