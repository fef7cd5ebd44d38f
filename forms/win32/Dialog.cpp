/*
 * Ties an object to a modeless dialog box through DWLP_USER. Create makes the window, and
 * WM_INITDIALOG, which arrives before that call returns, stores the object's pointer and builds
 * the controls through the layout. Later messages go from Procedure to the layout, the colours or
 * the derived class's Command, Unload and Message, until WM_NCDESTROY clears m_hwnd.
 */
#include "Dialog.h"

#include "Accessible.h"
#include "Colours.h"
#include "Dpi.h"
#include "EmptyDialog.h"
#include "shell/win32/Text.h"

namespace qbc::win32 {

Dialog::Dialog(const WindowDesign& design, int icon_resource)
    : m_design(design)
    , m_layout(design, icon_resource)
{
}

Dialog::~Dialog()
{
    if (!m_hwnd)
        return;
    // With the pointer cleared first, Procedure ignores the messages DestroyWindow sends: the
    // derived part is already gone, so its handlers must not run.
    SetWindowLongPtrW(m_hwnd, DWLP_USER, 0);
    DestroyWindow(m_hwnd);
}

bool Dialog::Create(HWND owner)
{
    m_hwnd = Create_Empty_Dialog(Window_Style(m_design), owner, Procedure, this);
    if (!Has_Every_Control(m_hwnd, m_design)) {
        if (m_hwnd)
            DestroyWindow(m_hwnd);
        m_hwnd = nullptr;
        return false;
    }
    Set_Window_Text(m_hwnd, m_design.caption);
    m_layout.Size_And_Centre(m_hwnd);
    return true;
}

void Dialog::Show()
{
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hwnd);
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lparam);
        auto* self = reinterpret_cast<Dialog*>(lparam);
        // Set here because Create does not have its return value yet, while Init_Controls may
        // already need Item.
        self->m_hwnd = window;
        self->m_layout.Create_Controls(window);
        Name_For_Screen_Readers(window, self->m_design);
        // The cancel button's identifier is IDCANCEL, which Esc sends.
        for (std::size_t index = 0; index < self->m_design.controls.size(); ++index)
            if (self->m_design.controls[index].is_default)
                SendMessageW(window, DM_SETDEFID, Id_At(self->m_design, index), 0);
        self->Init_Controls();
        // The first focus is the design's, where the Qt windows take it from
        // too; FALSE keeps the dialog manager from choosing its own.
        if (const std::size_t first = First_Focus_Index(self->m_design);
            first < self->m_design.controls.size())
            SendMessageW(window, WM_NEXTDLGCTL,
                reinterpret_cast<WPARAM>(GetDlgItem(window, Id_At(self->m_design, first))), TRUE);
        return FALSE;
    }
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    // Messages that come before WM_INITDIALOG, or after the destructor has cleared the pointer,
    // find no object.
    if (!self)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        self->Command(LOWORD(wparam), HIWORD(wparam));
        return TRUE;
    case WM_CLOSE:
        self->Unload();
        // TRUE keeps the dialog manager's own answer to WM_CLOSE from running, so closing is up to
        // Unload.
        return TRUE;
    case WM_GETDPISCALEDSIZE:
    case WM_DPICHANGED:
    case WM_SIZE:
        return self->m_layout.Dpi_Message(window, message, wparam, lparam);
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        Follow_New_Colours(window, message, wparam, lparam);
        return FALSE;
    case WM_NCDESTROY:
        self->m_hwnd = nullptr;
        return FALSE;
    }
    return self->Message(message, wparam, lparam);
}

} // namespace qbc::win32
