#include "Colours.h"

#include "forms/Contrast.h"

namespace qbc::win32 {

INT_PTR Label_Colours(HDC dc, HWND label, std::optional<Rgb> designed)
{
    // Read afresh at each paint, so a change of the system's colours is
    // followed. The dialog's DC comes with black text whatever the scheme.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF text = GetSysColor(COLOR_BTNTEXT);
    if (!IsWindowEnabled(label)) {
        text = GetSysColor(COLOR_GRAYTEXT);
    } else if (designed) {
        const Rgb shown =
            Legible_Color(*designed, { GetRValue(face), GetGValue(face), GetBValue(face) });
        text = RGB(shown.red, shown.green, shown.blue);
    }
    SetTextColor(dc, text);
    SetBkColor(dc, face);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

void Follow_New_Colours(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Every window hears of a new theme, but only top-level ones of new
    // colours.
    if (message == WM_SYSCOLORCHANGE)
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageW(child, message, wparam, lparam);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

} // namespace qbc::win32
