#include "frmAbout.h"

#include "Accessible.h"
#include "forms/frmAboutDesign.h"
#include "forms/win32/Dpi.h"
#include "forms/win32/ResourceIds.h"
#include "shell/Identity.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <optional>

namespace qbc::win32 {

namespace {

static_assert(Ids_Are_Unique(frmAboutDesign));

constexpr int About_Id(AboutControl control)
{
    return Id_Of(control);
}

int Link_Id(Link link)
{
    return Id_Of(Link_Control(link));
}

// The link a control shows, if it is one of the link labels.
std::optional<Link> Link_Of(int id)
{
    for (const AboutLink& row : About_Links)
        if (Link_Id(row.link) == id)
            return row.link;
    return std::nullopt;
}

MouseButton Button_Of(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return MouseButton::Right;
    default:
        return MouseButton::Middle;
    }
}

} // namespace

frmAbout::frmAbout(HWND owner, frmMainLogic& main, Desktop& desktop)
    : m_owner(owner)
    , m_logic(*this, main, desktop)
    , m_layout(frmAboutDesign, IDI_ABOUT_ICON)
{
    m_link_colors.fill(Link_Color);
}

frmAbout::~frmAbout()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    if (m_logo)
        DeleteObject(m_logo);
}

bool frmAbout::Show()
{
    if (!m_hwnd && !Load())
        return false;
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hwnd);
    return true;
}

bool frmAbout::Load()
{
    m_logo = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO),
        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    m_hwnd = Create_Empty_Dialog(Window_Style(frmAboutDesign), m_owner, Dialog_Proc, this);
    if (!Has_Every_Control(m_hwnd, frmAboutDesign)) {
        if (m_hwnd)
            DestroyWindow(m_hwnd);
        m_hwnd = nullptr;
        return false;
    }
    Set_Window_Text(m_hwnd, frmAboutDesign.caption);
    m_layout.Size_And_Centre(m_hwnd);
    m_logic.Load();
    return true;
}

void frmAbout::Create_Controls()
{
    m_layout.Create_Controls(m_hwnd);
    Name_For_Screen_Readers(m_hwnd, frmAboutDesign);
    Set_Picture(GetDlgItem(m_hwnd, About_Id("imgLogo")), m_logo);
    for (const AboutLink& row : About_Links)
        SetWindowSubclass(GetDlgItem(m_hwnd, Link_Id(row.link)), Link_Proc,
            static_cast<UINT_PTR>(Link_Id(row.link)), reinterpret_cast<DWORD_PTR>(this));
    for (const ControlDesign& control : frmAboutDesign.controls)
        if (control.is_default)
            SendMessageW(m_hwnd, DM_SETDEFID, Id_Of(frmAboutDesign, control.name), 0);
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
        if (LOWORD(wparam) == About_Id("cmdClose"))
            self->Unload();
        else if (LOWORD(wparam) == About_Id("cmdUpdate") && HIWORD(wparam) == BN_CLICKED)
            self->m_logic.Update_Click();
        return TRUE;
    case WM_CLOSE:
        self->Unload();
        return TRUE;
    case WM_GETDPISCALEDSIZE:
    case WM_DPICHANGED:
    case WM_SIZE:
        return self->m_layout.Dpi_Message(window, message, wparam, lparam);
    case WM_CTLCOLORSTATIC: {
        HWND control = reinterpret_cast<HWND>(lparam);
        const int id = GetDlgCtrlID(control);
        const ControlDesign* design = Design_Of(frmAboutDesign, id);
        const std::optional<Link> link = Link_Of(id);
        return Label_Colours(reinterpret_cast<HDC>(wparam), control,
            link         ? std::optional(self->m_link_colors[Link_Index(*link)])
                : design ? design->fore_color
                         : std::nullopt);
    }
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        Follow_New_Colours(window, message, wparam, lparam);
        return FALSE;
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
    const Link link = *Link_Of(static_cast<int>(id));
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        // The capture keeps the release coming here even off the label.
        SetCapture(label);
        self->m_logic.Link_MouseDown(link, Button_Of(message),
            message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK
                || message == WM_MBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        const bool captured = GetCapture() == label;
        if (captured)
            ReleaseCapture();
        RECT box;
        GetClientRect(label, &box);
        const POINT at { static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)) };
        self->m_logic.Link_MouseUp(link, Button_Of(message), captured && PtInRect(&box, at));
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
    m_link_colors[Link_Index(link)] = color;
    HWND label = GetDlgItem(m_hwnd, Link_Id(link));
    InvalidateRect(label, nullptr, TRUE);
    UpdateWindow(label);
}

} // namespace qbc::win32
