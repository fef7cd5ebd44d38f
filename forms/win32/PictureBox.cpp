#include "PictureBox.h"

namespace qbc::win32 {

namespace {

// A borderless picture that takes the focus, as the logo box does.
LRESULT CALLBACK Picture_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC target = BeginPaint(window, &paint);
        if (auto logo = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            BITMAP size;
            GetObjectW(logo, sizeof size, &size);
            RECT box;
            GetClientRect(window, &box);
            HDC source = CreateCompatibleDC(target);
            HGDIOBJ previous = SelectObject(source, logo);
            SetStretchBltMode(target, HALFTONE);
            StretchBlt(target, 0, 0, box.right, box.bottom, source, 0, 0, size.bmWidth,
                size.bmHeight, SRCCOPY);
            SelectObject(source, previous);
            DeleteDC(source);
        }
        // The focus mark, as the desktop's controls draw theirs.
        if (GetFocus() == window) {
            RECT mark;
            GetClientRect(window, &mark);
            InflateRect(&mark, -1, -1);
            DrawFocusRect(target, &mark);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace

void Register_Picture_Class()
{
    WNDCLASSW picture {};
    picture.lpfnWndProc = Picture_Proc;
    picture.hInstance = GetModuleHandleW(nullptr);
    picture.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The colour's index, not its brush, which a change of colours replaces.
    picture.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    picture.lpszClassName = Picture_Class;
    RegisterClassW(&picture); // fails harmlessly when already registered
}

void Set_Picture(HWND picture, HBITMAP bitmap)
{
    SetWindowLongPtrW(picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bitmap));
    InvalidateRect(picture, nullptr, TRUE);
}

} // namespace qbc::win32
