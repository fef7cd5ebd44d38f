#include "Layout.h"

#include "forms/Centring.h"
#include "forms/Contrast.h"
#include "forms/win32/Dpi.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <string>
#include <utility>

namespace qbc::win32 {

namespace {

// A font whose em is that many pixels tall.
HFONT Make_Font(const wchar_t* face, int pixels, bool bold, bool underline)
{
    LOGFONTW font {};
    font.lfHeight = -pixels;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

HFONT Make_Font(
    const wchar_t* face, int hundredths_of_points, bool bold, bool underline, const Scale& scale)
{
    return Make_Font(face, MulDiv(hundredths_of_points, scale.dpi(), 7200), bold, underline);
}

// The size of a face's own design, in pixels from the baseline up.
int Em_Height(HDC dc, HFONT font)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// One line of text as a static control draws it, & marking an access key.
int Text_Width(HDC dc, HFONT font, const std::wstring& text)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT box {};
    DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    return box.right - box.left;
}

constexpr int Dialog_Size = 825; // MS Sans Serif 8.25 pt, as the design's fonts

// The layout's widths are measured in the classic dialog font, MS Sans Serif
// 8.25 pt. Its bitmaps stop at the size for 144 dpi, and past that its text
// would stay that size in controls laid out larger; Wine's have no bold
// above 96 dpi. There its scalable twin Microsoft Sans Serif stands in
// (Wine draws it as Liberation Sans), at the largest size within a tenth of
// 8.25 pt that keeps the text as wide as MS Sans Serif's at 96 dpi, scaled,
// and every one-line caption of the window inside its box. Tahoma ("MS
// Shell Dlg 2") is about a tenth wider and wraps the longer About labels
// out of their boxes.
HFONT Sans_Font(
    bool bold, bool underline, FontChoice choice, const WindowDesign& design, const Scale& scale)
{
    HFONT bitmap = Make_Font(L"MS Sans Serif", Dialog_Size, bold, underline, scale);
    HDC dc = CreateCompatibleDC(nullptr);
    const int wanted = MulDiv(Dialog_Size, scale.dpi(), 7200);
    if (scale.dpi() == 96 || (!bold && Em_Height(dc, bitmap) * 10 >= wanted * 9)) {
        DeleteDC(dc);
        return bitmap;
    }
    DeleteObject(bitmap);
    // MS Sans Serif 8.25 pt draws the sample 389 pixels wide at 96 dpi, 453
    // in bold. Measured once: under Wine a process started at another DPI
    // maps that size to another of its bitmaps.
    const std::wstring sample = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
    const int widest = MulDiv(bold ? 453 : 389, scale.dpi(), 96);
    const auto fits = [&](HFONT font) {
        if (Text_Width(dc, font, sample) > widest)
            return false;
        for (const ControlDesign& control : design.controls) {
            const bool one_line = (control.kind == ControlKind::Label && !control.word_wrap)
                || control.kind == ControlKind::Link_Label;
            if (one_line && control.font == choice
                && Text_Width(dc, font, Widen(control.caption)) >= scale(control.place.width))
                return false;
        }
        return true;
    };
    HFONT font = nullptr;
    for (int pixels = wanted * 11 / 10; pixels >= wanted * 9 / 10; --pixels) {
        if (font)
            DeleteObject(font);
        font = Make_Font(L"Microsoft Sans Serif", pixels, bold, underline);
        if (fits(font))
            break;
    }
    DeleteDC(dc);
    return font;
}

} // namespace

Fonts::Fonts(const Scale& scale, const WindowDesign& design)
    : m_fonts {
        Sans_Font(false, false, FontChoice::Window_Default, design, scale),
        Sans_Font(true, false, FontChoice::Sans_Bold, design, scale),
        Sans_Font(true, true, FontChoice::Link, design, scale),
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
    // The colour's index, not its brush, which a change of colours replaces.
    picture.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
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

void Set_Picture(HWND picture, HBITMAP bitmap)
{
    SetWindowLongPtrW(picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bitmap));
    InvalidateRect(picture, nullptr, TRUE);
}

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
