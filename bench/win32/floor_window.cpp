// The floors for the Windows program's start under Wine: an empty window of
// the main window's size, and, built with QBC_COMMON_CONTROLS and the
// program's manifest, the same window after InitCommonControlsEx, so that
// Common Controls 6 load as they do for the program. Built with QBC_LABEL as
// well, it also shows one label in the main window's font, so that Wine's
// fonts start as they do for any window with a caption.
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT CALLBACK Window_Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
#ifdef QBC_COMMON_CONTROLS
    INITCOMMONCONTROLSEX controls {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_USEREX_CLASSES;
    InitCommonControlsEx(&controls);
#endif
    WNDCLASSW window_class {};
    window_class.lpfnWndProc = Window_Procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"QbcFloorWindow";
    RegisterClassW(&window_class);

    constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame { 0, 0, 449, 311 };
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, window_class.lpszClassName, L"Empty", style, CW_USEDEFAULT,
        CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
        instance, nullptr);
#ifdef QBC_LABEL
    // The program's dialog font at 96 dpi (forms/win32/Fonts.cpp), spelt
    // out so that the floor links no part of the program.
    LOGFONTW face {};
    face.lfHeight = -MulDiv(825, 96, 7200);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(face.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&face);
    HWND label = CreateWindowExW(0, L"Static", L"Minutes", WS_CHILD | WS_VISIBLE, 16, 16, 65, 17,
        window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#endif
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
