// What both windows need to lay out controls in twips and give them fonts.
#pragma once

#include "forms/Design.h"
#include "forms/win32/DialogIds.h"

#include <windows.h>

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
    static Scale Of_System();
    int operator()(int twips) const { return MulDiv(twips, m_dpi, 1440); }
    int dpi() const { return m_dpi; }

private:
    int m_dpi;
};

enum class FontFace { Dialog, Sans_Bold, Link, Trebuchet_Bold };

// The fonts one window uses, created at its DPI.
class Fonts {
public:
    explicit Fonts(const Scale& scale);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    HFONT get(FontFace face) const { return m_fonts[static_cast<int>(face)]; }

private:
    HFONT m_fonts[4];
};

// Creates every control of the design with the identifier the design gives
// it. Each goes below the ones before it, so creation order is both the
// tab order and the stacking order: the design's tab order with the frames
// moved to the end, so that whatever lies over a frame is drawn above it. A
// label inside a frame is placed by the frame's position.
void Create_Controls(
    HWND window, const WindowDesign& design, const Scale& scale, const Fonts& fonts);

// A fixed border and title bar with the design's buttons.
DWORD Window_Style(const WindowDesign& design);

// A dialog box without controls, for a window that creates its own.
HWND Create_Empty_Dialog(DWORD style, HWND owner, DLGPROC procedure, void* self);

// Sizes the window so its client area is the design's, and centres it,
// frame included, on the work area of its monitor.
void Size_And_Centre(HWND window, const WindowDesign& design, const Scale& scale);

// A picture box's bitmap, drawn to fill it.
void Set_Picture(HWND picture, HBITMAP bitmap);

// Icon resource at its 32 and 16 pixel sizes, for the caption and taskbar.
void Set_Window_Icon(HWND window, int resource_id, const Scale& scale);

} // namespace qbc::win32
