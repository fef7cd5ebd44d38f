#include "Dpi.h"

namespace qbc::win32 {

namespace {

// A function of a later Windows, or null where the DLL has none.
template <typename Function> Function Later_Function(HMODULE dll, const char* name)
{
    if (!dll)
        return nullptr;
    // Through void(*)(), which any function pointer casts to without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)));
}

template <typename Function> Function Later_User32(const char* name)
{
    return Later_Function<Function>(GetModuleHandleW(L"user32.dll"), name);
}

using Get_Dpi_For_Window = UINT(WINAPI*)(HWND);
using Get_Dpi_For_Monitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using Adjust_Window_Rect_Ex_For_Dpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using Set_Dialog_Dpi_Change_Behavior = BOOL(WINAPI*)(HWND, int, int);

constexpr int Mdt_Effective_Dpi = 0;
constexpr int Ddc_Disable_All = 1;

// Windows 8.1 knows each monitor's DPI, but not yet a window's. Its shcore
// is in system32 only; older Windows has none.
int Monitor_Dpi(HWND window)
{
    static const auto get_dpi = Later_Function<Get_Dpi_For_Monitor>(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (!get_dpi
        || FAILED(get_dpi(
            MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), Mdt_Effective_Dpi, &x, &y)))
        return 0;
    return static_cast<int>(y);
}

} // namespace

int System_Dpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

int Window_Dpi(HWND window)
{
    static const auto get_dpi = Later_User32<Get_Dpi_For_Window>("GetDpiForWindow");
    const int dpi = get_dpi ? static_cast<int>(get_dpi(window)) : Monitor_Dpi(window);
    return dpi > 0 ? dpi : System_Dpi();
}

RECT Frame_Around(HWND window, const RECT& client, int dpi)
{
    static const auto adjust =
        Later_User32<Adjust_Window_Rect_Ex_For_Dpi>("AdjustWindowRectExForDpi");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame = client;
    // Where there is none, the frame is drawn at the system DPI whatever the
    // monitor's.
    if (!adjust || !adjust(&frame, style, FALSE, ex_style, static_cast<UINT>(dpi))) {
        frame = client;
        AdjustWindowRectEx(&frame, style, FALSE, ex_style);
    }
    return frame;
}

void Leave_Dpi_Changes_To(HWND dialog)
{
    static const auto set_behavior =
        Later_User32<Set_Dialog_Dpi_Change_Behavior>("SetDialogDpiChangeBehavior");
    if (set_behavior)
        set_behavior(dialog, Ddc_Disable_All, Ddc_Disable_All);
}

} // namespace qbc::win32
