/*
 * Runs the About window: it creates the dialog on first show, turns Win32 messages into calls on
 * m_logic, and carries out the caption and link colour changes the logic asks for. Mouse buttons
 * on the link labels reach the logic through a subclass procedure, which is handed this object as
 * its reference data. Link colours flow the other way: they are stored in m_link_colors, and a
 * forced repaint makes Message read them back.
 */
#include "frmAbout.h"

#include "forms/frmAboutDesign.h"
#include "forms/win32/Colours.h"
#include "forms/win32/Dpi.h"
#include "forms/win32/EmptyDialog.h"
#include "forms/win32/PictureBox.h"
#include "forms/win32/ResourceIds.h"
#include "shell/Identity.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <optional>

namespace qbc::win32 {

namespace {

// Command, Message and Link_Of tell controls apart by identifier alone.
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
    // Link_Proc calls this for button messages only, so what is left here is the middle button.
    default:
        return MouseButton::Middle;
    }
}

} // namespace

frmAbout::frmAbout(HWND owner, frmMainLogic& main, Desktop& desktop)
    : Dialog(frmAboutDesign, IDI_ABOUT_ICON)
    , m_owner(owner)
    , m_logic(*this, main, desktop)
{
    m_link_colors.fill(Link_Color);
}

frmAbout::~frmAbout()
{
    // The picture box keeps just the handle in its window data and never frees it.
    if (m_logo)
        DeleteObject(m_logo);
}

bool frmAbout::Show()
{
    if (!hwnd() && !Load())
        return false;
    Dialog::Show();
    return true;
}

bool frmAbout::Load()
{
    // Loaded ahead of Create because Init_Controls hands m_logo to the picture box; a null handle
    // leaves the box without a picture.
    m_logo = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO),
        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!Create(m_owner))
        return false;
    m_logic.Load();
    return true;
}

void frmAbout::Init_Controls()
{
    Set_Picture(Item(About_Id("imgLogo")), m_logo);
    for (const AboutLink& row : About_Links)
        SetWindowSubclass(Item(Link_Id(row.link)), Link_Proc,
            static_cast<UINT_PTR>(Link_Id(row.link)), reinterpret_cast<DWORD_PTR>(this));
}

void frmAbout::Command(int id, int code)
{
    // Close, Enter and Esc all arrive as the cancel button.
    if (id == About_Id("cmdClose"))
        Unload();
    else if (id == About_Id("cmdUpdate") && code == BN_CLICKED)
        m_logic.Update_Click();
}

INT_PTR frmAbout::Message(UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_CTLCOLORSTATIC)
        return FALSE;
    HWND control = reinterpret_cast<HWND>(lparam);
    const int id = GetDlgCtrlID(control);
    const ControlDesign* design = Design_Of(frmAboutDesign, id);
    const std::optional<Link> link = Link_Of(id);
    // A link's current colour wins over the one in its design; a control that is neither a link
    // nor in the design passes no colour.
    return Label_Colours(reinterpret_cast<HDC>(wparam), control,
        link         ? std::optional(m_link_colors[Link_Index(*link)])
            : design ? design->fore_color
                     : std::nullopt);
}

LRESULT CALLBACK frmAbout::Link_Proc(
    HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self_data)
{
    auto* self = reinterpret_cast<frmAbout*>(self_data);
    // Never empty: Init_Controls uses each label's Link_Id as its subclass identifier.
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
        // Read before ReleaseCapture, which would make the test false. A release counts as on the
        // link only if the press began there too.
        const bool captured = GetCapture() == label;
        if (captured)
            ReleaseCapture();
        RECT box;
        GetClientRect(label, &box);
        // Under capture the pointer can be left of or above the label, so the words are read as
        // signed: 0xFFFB is -5, not 65531.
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
    // The logic unloads while the window and its controls still exist.
    m_logic.Unload();
    DestroyWindow(hwnd());
}

void frmAbout::Set_Caption(std::string_view caption)
{
    SetWindowTextW(hwnd(), Widen(caption).c_str());
}

void frmAbout::Set_Link_Color(Link link, Rgb color)
{
    m_link_colors[Link_Index(link)] = color;
    HWND label = GetDlgItem(hwnd(), Link_Id(link));
    InvalidateRect(label, nullptr, TRUE);
    // Paints at once instead of waiting for the message queue to empty.
    UpdateWindow(label);
}

} // namespace qbc::win32
