#include "Layout.h"

#include "ControlPointer.h"
#include "Fonts.h"
#include "PictureBox.h"
#include "forms/Centring.h"
#include "forms/win32/Dpi.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <string>
#include <utility>

namespace qbc::win32 {

namespace {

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
        // An address keeps to one line: one wider than the box ends in an
        // ellipsis, and the control's text, which a reader reads, stays whole.
        return { WC_STATICW, SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS | SS_NOTIFY };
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

// The control's font; a closed drop-down list, whose height its font sets,
// then made as tall as designed through the height of its selection field.
void Set_Font(HWND control, const WindowDesign& window, const ControlDesign& design,
    const Scale& scale, const Fonts& fonts)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font_Of(design, fonts)), FALSE);
    if (design.kind != ControlKind::Drop_Down_List)
        return;
    // Wine makes the field two pixels taller than asked and reports that
    // height: each step corrects what was asked by what the list measures.
    auto field = static_cast<int>(SendMessageW(control, CB_GETITEMHEIGHT, WPARAM(-1), 0));
    for (int step = 0; step < 3; ++step) {
        RECT closed;
        GetWindowRect(control, &closed);
        const int taller = scale(window.Client_Place(design).height) - (closed.bottom - closed.top);
        if (taller == 0 || field + taller <= 0)
            break;
        field += taller;
        SendMessageW(control, CB_SETITEMHEIGHT, WPARAM(-1), field);
    }
}

namespace {

// uxtheme is no known system DLL, so it is loaded by name from the system
// folder when first needed, never found beside the program at start.
void Draw_Classic(HWND control)
{
    using Set_Window_Theme = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    static const auto set_window_theme = [] {
        const HMODULE theme = LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return theme ? reinterpret_cast<Set_Window_Theme>(
                   reinterpret_cast<void (*)()>(GetProcAddress(theme, "SetWindowTheme")))
                     : nullptr;
    }();
    if (set_window_theme)
        set_window_theme(control, L" ", L" ");
}

} // namespace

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
    Set_Font(control, window, design, scale, fonts);
    // A themed frame draws its caption in the theme's colour, black under
    // Wine whatever the system's; drawn classic, it takes the window's.
    if (design.kind == ControlKind::Frame)
        Draw_Classic(control);
    // An edit box has the text cursor of its own.
    if (design.kind != ControlKind::Edit_Box)
        Set_Pointer(control, design.pointer);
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
        Set_Font(item, design, control, scale, fonts);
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
    m_fonts = std::make_unique<Fonts>(m_scale, m_design);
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
    auto fonts = std::make_unique<Fonts>(m_scale, m_design);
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
