// What every Win32 window built from a design does alike, so that a window
// class holds only its design, its logic and its own handlers.
#pragma once

#include "forms/Design.h"
#include "forms/win32/Layout.h"

#include <windows.h>

namespace qbc::win32 {

class Dialog {
public:
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Null until the window is created, and again once it is destroyed.
    HWND hwnd() const { return m_hwnd; }
    // Shows the window in its normal state and brings it to the front.
    void Show();

protected:
    Dialog(const WindowDesign& design, int icon_resource);
    // Destroys the window, whose messages no longer reach the window class
    // that is gone by then.
    virtual ~Dialog();

    // Creates the window, hidden, with the design's controls, caption and
    // client size, centred on its monitor. Enter presses the design's
    // default button and Esc its cancel button, and the first control of the
    // tab order that takes the focus has it. False, with no window left,
    // when the window or one of its controls could not be created.
    bool Create(HWND owner);
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }

    // Once the design's controls exist: what the window adds to them.
    virtual void Init_Controls() { }
    // A button's click, with Enter and Esc as their buttons' clicks, and
    // every other notification a control sends.
    virtual void Command(int id, int code) = 0;
    // A close request from the close box, the system menu or Alt+F4.
    virtual void Unload() = 0;
    // Every other message; FALSE leaves it to the dialog's own handling.
    virtual INT_PTR Message(UINT message, WPARAM wparam, LPARAM lparam) = 0;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    const WindowDesign& m_design;
    WindowLayout m_layout;
    HWND m_hwnd = nullptr;
};

} // namespace qbc::win32
