/*
 * Subclasses a control so that WM_SETCURSOR sets the design's pointer and returns TRUE, which
 * keeps the class's own cursor from being put back.
 */
#include "ControlPointer.h"

#include <commctrl.h>

namespace qbc::win32 {

namespace {

// The pointer over a control whose class has another.
LRESULT CALLBACK Pointer_Proc(
    HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR cursor)
{
    switch (message) {
    case WM_SETCURSOR:
        SetCursor(reinterpret_cast<HCURSOR>(cursor));
        return TRUE;
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, Pointer_Proc, id);
        break;
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

} // namespace

void Set_Pointer(HWND control, MousePointer pointer)
{
    if (pointer == MousePointer::Default)
        return;
    const LPCWSTR cursor = pointer == MousePointer::Cross ? IDC_CROSS : IDC_IBEAM;
    // The shared system cursor travels as the subclass's reference data, so nothing is stored
    // elsewhere or destroyed.
    SetWindowSubclass(
        control, Pointer_Proc, 0, reinterpret_cast<DWORD_PTR>(LoadCursorW(nullptr, cursor)));
}

} // namespace qbc::win32
