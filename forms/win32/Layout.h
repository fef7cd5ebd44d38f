// A Win32 window's controls laid out from its design, at each DPI.
#pragma once

#include "forms/Design.h"
#include "forms/win32/DialogIds.h"
#include "forms/win32/Dpi.h"
#include "forms/win32/Fonts.h"

#include <windows.h>

#include <memory>
#include <string_view>

namespace qbc::win32 {

// Whether the dialog and each control of its design were created: without a
// desktop (no display under Wine, a service's session) none can be.
bool Has_Every_Control(HWND window, const WindowDesign& design);

// Says that a window could not be made where a debugger hears it: a message
// box cannot show where a window cannot.
void Report_No_Window();

// A window built from its design at the DPI of its monitor, and built again
// at each new DPI Windows reports: moved to a monitor of another scale, or
// the scale changed while it runs. Fonts, icons, every control's place and
// the client area follow the DPI.
class WindowLayout {
public:
    WindowLayout(const WindowDesign& design, int icon_resource);
    ~WindowLayout();
    WindowLayout(const WindowLayout&) = delete;
    WindowLayout& operator=(const WindowLayout&) = delete;

    // Creates every control of the design with the identifier the list gives
    // its name, and the window's icons. Each control goes below the ones
    // before it, so creation order is both the tab order and the stacking
    // order: the design's tab order with the frames moved to the end, so that
    // whatever lies over a frame is drawn above it. A label inside a frame is
    // placed by the frame's position.
    void Create_Controls(HWND window);

    // Sizes the window so its client area is the design's, and centres it,
    // frame included, on the work area of its monitor.
    void Size_And_Centre(HWND window) const;

    // Answers WM_GETDPISCALEDSIZE and WM_DPICHANGED as a dialog procedure
    // does: the window takes the rectangle Windows suggests. At WM_SIZE it
    // keeps the design's client area, also where the frame Windows draws is
    // not the one it assumed.
    INT_PTR Dpi_Message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    void Set_Icons(HWND window);
    // The window's size for the design's client area at that scale.
    RECT Frame(HWND window, const Scale& scale) const;
    // Corrects the size where the frame Windows draws is not the one it
    // assumed in its suggestion (per-monitor awareness before Windows 10).
    void Fit_Client_Area(HWND window) const;

    const WindowDesign& m_design;
    int m_icon_resource;
    Scale m_scale { 96 };
    std::unique_ptr<Fonts> m_fonts;
    HICON m_icons[2] = {}; // big, small
};

} // namespace qbc::win32
