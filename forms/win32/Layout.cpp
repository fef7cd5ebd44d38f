#include "Layout.h"

#include "forms/Centring.h"
#include "forms/win32/Dpi.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <utility>

namespace qbc::win32 {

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

// The control's place in the window's client area, in pixels.
RECT Pixel_Place(const WindowDesign& window, const ControlDesign& design, const Scale& scale)
{
    TwipsRect place = window.Client_Place(design);
    // A combo box's height includes its dropped list: room for every row it
    // shows, each no taller than the closed box. The list shrinks to fit
    // when it holds fewer.
    if (design.kind == ControlKind::Drop_Down_List)
        place.height *= 1 + design.dropped_rows;
    const int left = scale(place.left), top = scale(place.top);
    return { left, top, left + scale(place.width), top + scale(place.height) };
}

HFONT Font_Of(const ControlDesign& design, const Fonts& fonts)
{
    return fonts.get(Face_Of(design.font));
}

void Create_Control(HWND parent, const WindowDesign& window, const ControlDesign& design, int id,
    const Scale& scale, const Fonts& fonts)
{
    const WindowClass kind = Class_Of(design);
    const RECT place = Pixel_Place(window, design, scale);
    const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | (design.enabled ? 0 : WS_DISABLED);
    HWND control = CreateWindowExW(kind.ex_style, kind.name, Widen(design.caption).c_str(), style,
        place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font_Of(design, fonts)), FALSE);
    // An edit box has the text cursor of its own.
    if (design.pointer != MousePointer::Default && design.kind != ControlKind::Edit_Box) {
        const LPCWSTR cursor = design.pointer == MousePointer::Cross ? IDC_CROSS : IDC_IBEAM;
        SetWindowSubclass(
            control, Pointer_Proc, 0, reinterpret_cast<DWORD_PTR>(LoadCursorW(nullptr, cursor)));
    }
}

// Every control to its place and font at a new DPI; the stacking stays.
void Lay_Out_Controls(
    HWND window, const WindowDesign& design, const Scale& scale, const Fonts& fonts)
{
    for (const ControlDesign& control : design.controls) {
        HWND item = GetDlgItem(window, Id_Of(design, control.name));
        const RECT place = Pixel_Place(design, control, scale);
        SetWindowPos(item, nullptr, place.left, place.top, place.right - place.left,
            place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font_Of(control, fonts)), FALSE);
    }
}

} // namespace

bool Has_Every_Control(HWND window, const WindowDesign& design)
{
    if (!window)
        return false;
    for (const ControlDesign& control : design.controls)
        if (!GetDlgItem(window, Id_Of(design, control.name)))
            return false;
    return true;
}

void Report_No_Window()
{
    OutputDebugStringW(L"quelvane-ban-calculator: cannot create its window; start it from a"
                       L" desktop session\n");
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

WindowLayout::WindowLayout(const WindowDesign& design, int icon_resource)
    : m_design(design)
    , m_icon_resource(icon_resource)
{
}

WindowLayout::~WindowLayout()
{
    for (HICON icon : m_icons)
        if (icon)
            DestroyIcon(icon);
}

void WindowLayout::Create_Controls(HWND window)
{
    // Windows 10's dialog manager would scale the controls a second time.
    Leave_Dpi_Changes_To(window);
    m_scale = Scale(Window_Dpi(window));
    m_fonts = std::make_unique<Fonts>(m_scale);
    Set_Icons(window);
    Register_Picture_Class();
    for (const bool frames : { false, true }) {
        for (const std::string_view name : m_design.tab_order) {
            const ControlDesign* control = m_design.find(name);
            if (control && (control->kind == ControlKind::Frame) == frames)
                Create_Control(
                    window, m_design, *control, Id_Of(m_design, name), m_scale, *m_fonts);
        }
    }
}

RECT WindowLayout::Frame(HWND window, const Scale& scale) const
{
    return Frame_Around(
        window, { 0, 0, scale(m_design.client_width), scale(m_design.client_height) }, scale.dpi());
}

void WindowLayout::Size_And_Centre(HWND window) const
{
    const int client_width = m_scale(m_design.client_width);
    const int client_height = m_scale(m_design.client_height);
    const RECT frame = Frame(window, m_scale);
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

void WindowLayout::Fit_Client_Area(HWND window) const
{
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    const int wider = m_scale(m_design.client_width) - client.right;
    const int taller = m_scale(m_design.client_height) - client.bottom;
    if (wider != 0 || taller != 0)
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + wider,
            outer.bottom - outer.top + taller, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR WindowLayout::Dpi_Message(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SIZE) {
        if (wparam == SIZE_RESTORED)
            Fit_Client_Area(window);
        return FALSE;
    }
    if (message == WM_GETDPISCALEDSIZE) {
        // Asked before a change, so that the rectangle Windows then suggests
        // holds the design's client area.
        const RECT frame = Frame(window, Scale(static_cast<int>(wparam)));
        auto* size = reinterpret_cast<SIZE*>(lparam);
        size->cx = frame.right - frame.left;
        size->cy = frame.bottom - frame.top;
        SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    if (message != WM_DPICHANGED)
        return FALSE;
    m_scale = Scale(HIWORD(wparam));
    // The old fonts go once no control uses them.
    auto fonts = std::make_unique<Fonts>(m_scale);
    Lay_Out_Controls(window, m_design, m_scale, *fonts);
    m_fonts = std::move(fonts);
    Set_Icons(window);
    if (IsIconic(window)) {
        // The suggestion is the minimised window's: the window takes its new
        // size when restored, and its client area is made right then.
        WINDOWPLACEMENT placement {};
        placement.length = sizeof placement;
        GetWindowPlacement(window, &placement);
        const RECT frame = Frame(window, m_scale);
        RECT& normal = placement.rcNormalPosition;
        normal.right = normal.left + frame.right - frame.left;
        normal.bottom = normal.top + frame.bottom - frame.top;
        SetWindowPlacement(window, &placement);
    } else {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top,
            suggested.right - suggested.left, suggested.bottom - suggested.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        Fit_Client_Area(window);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SetWindowLongPtrW(window, DWLP_MSGRESULT, 0);
    return TRUE;
}

void WindowLayout::Set_Icons(HWND window)
{
    // Loaded afresh at each DPI: a shared icon keeps the size it was first
    // loaded at.
    constexpr struct {
        WPARAM kind;
        int pixels_at_96;
    } icons[] = { { ICON_BIG, 32 }, { ICON_SMALL, 16 } };
    for (int i = 0; i < 2; ++i) {
        const int pixels = m_scale(icons[i].pixels_at_96 * 15);
        auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
            MAKEINTRESOURCEW(m_icon_resource), IMAGE_ICON, pixels, pixels, 0));
        if (!icon)
            continue;
        SendMessageW(window, WM_SETICON, icons[i].kind, reinterpret_cast<LPARAM>(icon));
        if (m_icons[i])
            DestroyIcon(m_icons[i]);
        m_icons[i] = icon;
    }
}

} // namespace qbc::win32
