#include "Layout.h"

#include "shell/win32/Text.h"

namespace qbc::win32 {

Scale Scale::Of_System()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return Scale(dpi > 0 ? dpi : 96);
}

namespace {

HFONT Make_Font(
    const wchar_t* face, int hundredths_of_points, bool bold, bool underline, const Scale& scale)
{
    LOGFONTW font {};
    font.lfHeight = -MulDiv(hundredths_of_points, scale.dpi(), 7200);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

} // namespace

Fonts::Fonts(const Scale& scale)
    : m_fonts {
        // The classic dialog font: the layout's widths are measured in it.
        // Tahoma ("MS Shell Dlg 2") is about a tenth wider and wraps the
        // longer About labels out of their boxes.
        Make_Font(L"MS Sans Serif", 825, false, false, scale),
        // Bold captions need a face that stays bold at the window's DPI. At
        // 96 dpi MS Sans Serif's bitmaps have a bold; above that its scalable
        // twin Microsoft Sans Serif is bold at any size (Wine draws it, and
        // Trebuchet MS, as Liberation Sans Bold), where Wine's MS Sans Serif
        // and Tahoma only thicken or space out the regular strokes.
        Make_Font(
            scale.dpi() > 96 ? L"Microsoft Sans Serif" : L"MS Sans Serif", 825, true, false, scale),
        Make_Font(
            scale.dpi() > 96 ? L"Microsoft Sans Serif" : L"MS Sans Serif", 825, true, true, scale),
        Make_Font(L"Trebuchet MS", 1125, true, false, scale),
    }
{
}

Fonts::~Fonts()
{
    for (HFONT font : m_fonts)
        DeleteObject(font);
}

HWND Create_Control(
    HWND parent, const ControlDesign& design, const Scale& scale, const Fonts& fonts)
{
    HWND control =
        CreateWindowExW(design.ex_style, design.window_class, Widen(design.caption).c_str(),
            WS_CHILD | WS_VISIBLE | design.style, scale(design.place.left), scale(design.place.top),
            scale(design.place.width), scale(design.place.height), parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)), GetModuleHandleW(nullptr),
            nullptr);
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.get(design.font)), FALSE);
    return control;
}

HWND Create_Empty_Dialog(DWORD style, HWND owner, DLGPROC procedure, void* self)
{
    // DLGTEMPLATE followed by empty menu, class and title; DWORD-aligned.
    struct alignas(4) {
        DLGTEMPLATE header;
        WORD menu, window_class, title;
    } dialog {};
    dialog.header.style = style;
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, procedure,
        reinterpret_cast<LPARAM>(self));
}

void Size_And_Centre(HWND window, int width_twips, int height_twips, const Scale& scale)
{
    RECT frame { 0, 0, scale(width_twips), scale(height_twips) };
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
        static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;

    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
        area.top + (area.bottom - area.top - height) / 2, width, height,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

void Set_Window_Icon(HWND window, int resource_id, const Scale& scale)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto load = [&](int pixels) {
        return reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(resource_id),
            IMAGE_ICON, scale(pixels * 15), scale(pixels * 15), LR_SHARED));
    };
    if (const LPARAM big = load(32))
        SendMessageW(window, WM_SETICON, ICON_BIG, big);
    if (const LPARAM small = load(16))
        SendMessageW(window, WM_SETICON, ICON_SMALL, small);
}

} // namespace qbc::win32
