#include "frmAbout.h"

#include "ControlIds.h"
#include "shell/Identity.h"
#include "shell/win32/ResourceIds.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

namespace qbc::win32 {

namespace {

constexpr int Client_Width = 6030;
constexpr int Client_Height = 2175;
constexpr wchar_t Picture_Class[] = L"QbcPictureBox";

COLORREF To_Colorref(Rgb color)
{
    return RGB(color.red, color.green, color.blue);
}

int Link_Index(Link link)
{
    return link == Link::PellowinHome ? 0 : 1;
}

Link Link_Of(int id)
{
    return id == urlPellowinHome ? Link::PellowinHome : Link::Tindrel;
}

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
        EndPaint(window, &paint);
        return 0;
    }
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

constexpr DWORD Label = SS_LEFT;
constexpr DWORD Link_Label = SS_LEFT | SS_NOTIFY;

} // namespace

frmAbout::frmAbout(HWND owner, frmMainView& main, Desktop& desktop)
    : m_owner(owner)
    , m_logic(*this, main, desktop)
    , m_scale(Scale::Of_System())
    , m_fonts(m_scale)
    , m_link_colors { To_Colorref(Link_Color), To_Colorref(Link_Color) }
{
}

frmAbout::~frmAbout()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    if (m_logo)
        DeleteObject(m_logo);
}

void frmAbout::Show()
{
    if (!m_hwnd)
        Load();
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hwnd);
}

void frmAbout::Load()
{
    Register_Picture_Class();
    m_logo = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO),
        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    m_hwnd = Create_Empty_Dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU, m_owner, Dialog_Proc, this);
    SetWindowTextW(m_hwnd, L"About");
    Set_Window_Icon(m_hwnd, IDI_ABOUT_ICON, m_scale);
    Size_And_Centre(m_hwnd, Client_Width, Client_Height, m_scale);
    m_logic.Load();
}

void frmAbout::Create_Controls()
{
    const ControlDesign controls[] = {
        { imgLogo, Picture_Class, "", WS_TABSTOP | WS_GROUP, { 120, 120, 1920, 1920 } },
        { cmdUpdate, WC_BUTTONW, "Check for &Updates", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
            { 2880, 1680, 1935, 375 } },
        { cmdAboutClose, WC_BUTTONW, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
            { 4920, 1680, 975, 375 } },
        { lblBy, WC_STATICW, "Program by Jastel Pellowin.", Label, { 2160, 120, 3735, 375 },
            FontFace::Trebuchet_Bold },
        { urlPellowinHome, WC_STATICW, Link_Target(Link::PellowinHome), Link_Label,
            { 2160, 480, 2655, 255 }, FontFace::Link },
        { lblPellowinHome, WC_STATICW, "The web site for my home network and misc files.", Label,
            { 2160, 720, 3735, 255 } },
        { urlTindrel, WC_STATICW, Link_Target(Link::Tindrel), Link_Label, { 2160, 1080, 2415, 255 },
            FontFace::Link },
        { lblDrovask1, WC_STATICW, "The original gaming service provider who I work for.", Label,
            { 2160, 1320, 3735, 255 } },
    };
    for (const ControlDesign& design : controls)
        Create_Control(m_hwnd, design, m_scale, m_fonts);
    SetWindowLongPtrW(
        GetDlgItem(m_hwnd, imgLogo), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_logo));
    for (int id : { urlPellowinHome, urlTindrel })
        SetWindowSubclass(GetDlgItem(m_hwnd, id), Link_Proc, static_cast<UINT_PTR>(id),
            reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(m_hwnd, DM_SETDEFID, cmdAboutClose, 0);
}

INT_PTR CALLBACK frmAbout::Dialog_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lparam);
        auto* self = reinterpret_cast<frmAbout*>(lparam);
        self->m_hwnd = window;
        self->Create_Controls();
        return TRUE;
    }
    auto* self = reinterpret_cast<frmAbout*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!self)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        // Close, Enter and Esc all arrive as the cancel button.
        if (LOWORD(wparam) == cmdAboutClose)
            self->Unload();
        else if (LOWORD(wparam) == cmdUpdate && HIWORD(wparam) == BN_CLICKED)
            self->m_logic.Update_Click();
        return TRUE;
    case WM_CLOSE:
        self->Unload();
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
        HDC dc = reinterpret_cast<HDC>(wparam);
        SetBkMode(dc, TRANSPARENT);
        if (id == urlPellowinHome || id == urlTindrel)
            SetTextColor(dc, self->m_link_colors[Link_Index(Link_Of(id))]);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_NCDESTROY:
        self->m_hwnd = nullptr;
        return FALSE;
    }
    return FALSE;
}

LRESULT CALLBACK frmAbout::Link_Proc(
    HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self_data)
{
    auto* self = reinterpret_cast<frmAbout*>(self_data);
    const Link link = Link_Of(static_cast<int>(id));
    switch (message) {
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_CROSS));
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        // The capture keeps the release coming here even off the label.
        SetCapture(label);
        // The second press of a double click is no click of its own.
        self->m_click_pending = message == WM_LBUTTONDOWN;
        self->m_logic.Link_MouseDown(link);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        const bool captured = GetCapture() == label;
        if (captured)
            ReleaseCapture();
        self->m_logic.Link_MouseUp(link);
        RECT box;
        GetClientRect(label, &box);
        const POINT at { static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)) };
        const bool click =
            message == WM_LBUTTONUP && captured && self->m_click_pending && PtInRect(&box, at);
        self->m_click_pending = false;
        if (click)
            self->m_logic.Link_Click(link);
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(label, Link_Proc, id);
        break;
    }
    return DefSubclassProc(label, message, wparam, lparam);
}

void frmAbout::Unload()
{
    m_logic.Unload();
    DestroyWindow(m_hwnd);
}

void frmAbout::Set_Caption(std::string_view caption)
{
    SetWindowTextW(m_hwnd, Widen(caption).c_str());
}

void frmAbout::Set_Link_Color(Link link, Rgb color)
{
    m_link_colors[Link_Index(link)] = To_Colorref(color);
    HWND label = GetDlgItem(m_hwnd, link == Link::PellowinHome ? urlPellowinHome : urlTindrel);
    InvalidateRect(label, nullptr, TRUE);
    UpdateWindow(label);
}

} // namespace qbc::win32
