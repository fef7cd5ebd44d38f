// What both windows need to lay out controls in twips and give them fonts.
#pragma once

#include "forms/Design.h"
#include "forms/win32/DialogIds.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace qbc::win32 {

// Twips to pixels at the window's DPI; 15 twips are a pixel at 96 dpi.
class Scale {
public:
    explicit Scale(int dpi)
        : m_dpi(dpi)
    {
    }
    int operator()(int twips) const { return MulDiv(twips, m_dpi, 1440); }
    int dpi() const { return m_dpi; }

private:
    int m_dpi;
};

enum class FontFace { Dialog, Sans_Bold, Link, Trebuchet_Bold };

// The fonts one window uses, created at its DPI.
class Fonts {
public:
    // Sized so that the design's captions fit their boxes.
    Fonts(const Scale& scale, const WindowDesign& design);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    HFONT get(FontFace face) const { return m_fonts[static_cast<int>(face)]; }

private:
    HFONT m_fonts[4];
};

// A fixed border and title bar with the design's buttons.
DWORD Window_Style(const WindowDesign& design);

// A dialog box without controls, for a window that creates its own.
HWND Create_Empty_Dialog(DWORD style, HWND owner, DLGPROC procedure, void* self);

// Whether the dialog and each control of its design were created: without a
// desktop (no display under Wine, a service's session) none can be.
bool Has_Every_Control(HWND window, const WindowDesign& design);

// Says that a window could not be made where a debugger hears it: a message
// box cannot show where a window cannot.
void Report_No_Window();

// A picture box's bitmap, drawn to fill it.
void Set_Picture(HWND picture, HBITMAP bitmap);

// The answer to WM_CTLCOLORSTATIC for a label over the window's face, in
// the system's colours: button text, grey text while disabled, or the
// designed colour made legible on the face.
INT_PTR Label_Colours(HDC dc, HWND label, std::optional<Rgb> designed);

// At WM_SYSCOLORCHANGE or WM_THEMECHANGED: passes new colours on to the
// controls, as the common controls need, and draws the window again.
void Follow_New_Colours(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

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
