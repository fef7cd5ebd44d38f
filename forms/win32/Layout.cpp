#include "Layout.h"

#include "forms/Centring.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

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

// Bold captions need a face that stays bold at the window's DPI. At 96 dpi
// MS Sans Serif's bitmaps have a bold; above that its scalable twin
// Microsoft Sans Serif is bold at any size (Wine draws it, and Trebuchet MS,
// as Liberation Sans Bold), where Wine's MS Sans Serif and Tahoma only
// thicken or space out the regular strokes.
const wchar_t* Bold_Sans_Face(const Scale& scale)
{
    return scale.dpi() > 96 ? L"Microsoft Sans Serif" : L"MS Sans Serif";
}

} // namespace

Fonts::Fonts(const Scale& scale)
    : m_fonts {
        // The classic dialog font: the layout's widths are measured in it.
        // Tahoma ("MS Shell Dlg 2") is about a tenth wider and wraps the
        // longer About labels out of their boxes.
        Make_Font(L"MS Sans Serif", 825, false, false, scale),
        Make_Font(Bold_Sans_Face(scale), 825, true, false, scale),
        Make_Font(Bold_Sans_Face(scale), 825, true, true, scale),
        Make_Font(L"Trebuchet MS", 1125, true, false, scale),
    }
{
}

Fonts::~Fonts()
{
    for (HFONT font : m_fonts)
        DeleteObject(font);
}

namespace {

constexpr wchar_t Picture_Class[] = L"QbcPictureBox";
// A combo box's height includes its dropped list, which shows every preset.
constexpr int Dropped_List_Twips = 4000;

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

void Register_Picture_Class()
{
    WNDCLASSW picture {};
    picture.lpfnWndProc = Picture_Proc;
    picture.hInstance = GetModuleHandleW(nullptr);
    picture.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    picture.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    picture.lpszClassName = Picture_Class;
    RegisterClassW(&picture); // fails harmlessly when already registered
}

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

constexpr DWORD Focusable = WS_TABSTOP | WS_GROUP;

struct WindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD ex_style = 0;
};

WindowClass Class_Of(const ControlDesign& design)
{
    switch (design.kind) {
    case ControlKind::Frame:
        return { WC_BUTTONW, BS_GROUPBOX };
    case ControlKind::Label:
        // As in the design: only the labels meant to wrap do.
        return { WC_STATICW, design.word_wrap ? DWORD(SS_LEFT) : DWORD(SS_LEFTNOWORDWRAP) };
    case ControlKind::Link_Label:
        return { WC_STATICW, SS_LEFT | SS_NOTIFY };
    case ControlKind::Check_Box:
        return { WC_BUTTONW, BS_AUTOCHECKBOX | Focusable };
    case ControlKind::Edit_Box:
        return { WC_EDITW, ES_LEFT | ES_AUTOHSCROLL | Focusable, WS_EX_CLIENTEDGE };
    case ControlKind::Push_Button:
        return { WC_BUTTONW, (design.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | Focusable };
    case ControlKind::Drop_Down_List:
        return { WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | Focusable };
    case ControlKind::Picture_Box:
        return { Picture_Class, Focusable };
    }
    return { WC_STATICW, 0 };
}

FontFace Face_Of(FontChoice font)
{
    switch (font) {
    case FontChoice::Sans_Bold:
        return FontFace::Sans_Bold;
    case FontChoice::Trebuchet_Bold:
        return FontFace::Trebuchet_Bold;
    case FontChoice::Link:
        return FontFace::Link;
    case FontChoice::Window_Default:
        break;
    }
    return FontFace::Dialog;
}

void Create_Control(HWND parent, const WindowDesign& window, const ControlDesign& design, int id,
    const Scale& scale, const Fonts& fonts)
{
    const WindowClass kind = Class_Of(design);
    TwipsRect place = window.Client_Place(design);
    if (design.kind == ControlKind::Drop_Down_List)
        place.height = Dropped_List_Twips;
    const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | (design.enabled ? 0 : WS_DISABLED);
    HWND control = CreateWindowExW(kind.ex_style, kind.name, Widen(design.caption).c_str(), style,
        scale(place.left), scale(place.top), scale(place.width), scale(place.height), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(
        control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.get(Face_Of(design.font))), FALSE);
    // An edit box has the text cursor of its own.
    if (design.pointer != MousePointer::Default && design.kind != ControlKind::Edit_Box) {
        const LPCWSTR cursor = design.pointer == MousePointer::Cross ? IDC_CROSS : IDC_IBEAM;
        SetWindowSubclass(
            control, Pointer_Proc, 0, reinterpret_cast<DWORD_PTR>(LoadCursorW(nullptr, cursor)));
    }
}

} // namespace

void Create_Controls(HWND window, const WindowDesign& design, std::span<const NamedId> ids,
    const Scale& scale, const Fonts& fonts)
{
    Register_Picture_Class();
    for (const bool frames : { false, true }) {
        for (const std::string_view name : design.tab_order) {
            const ControlDesign* control = design.find(name);
            if (control && (control->kind == ControlKind::Frame) == frames)
                Create_Control(window, design, *control, Id_Of(ids, name), scale, fonts);
        }
    }
}

const ControlDesign* Design_Of(const WindowDesign& design, std::span<const NamedId> ids, int id)
{
    const std::string_view name = Name_Of(ids, id);
    return name.empty() ? nullptr : design.find(name);
}

void Set_Picture(HWND picture, HBITMAP bitmap)
{
    SetWindowLongPtrW(picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bitmap));
    InvalidateRect(picture, nullptr, TRUE);
}

DWORD Window_Style(const WindowDesign& design)
{
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | (design.min_button ? WS_MINIMIZEBOX : 0)
        | (design.max_button ? WS_MAXIMIZEBOX : 0);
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

void Size_And_Centre(HWND window, const WindowDesign& design, const Scale& scale)
{
    const int client_width = scale(design.client_width);
    const int client_height = scale(design.client_height);
    RECT frame { 0, 0, client_width, client_height };
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
        static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    const FrameMargins margins { -frame.left, -frame.top, frame.right - client_width,
        frame.bottom - client_height };

    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const ScreenPoint client = Centred_Client_Position(client_width, client_height, margins,
        { work.left, work.top, work.right - work.left, work.bottom - work.top });
    SetWindowPos(window, nullptr, client.x - margins.left, client.y - margins.top,
        frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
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
