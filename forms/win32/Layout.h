// What both windows need to lay out controls in twips and give them fonts.
#pragma once

#include <windows.h>

#include <string_view>

namespace qbc::win32 {

struct Twips {
    int left, top, width, height;
};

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

struct ControlDesign {
    int id;
    const wchar_t* window_class;
    std::string_view caption;
    DWORD style;
    Twips place;
    FontFace font = FontFace::Dialog;
    DWORD ex_style = 0;
};

// Creates the control at the bottom of its siblings, so creation order is
// both the tab order and the stacking order (earlier ones drawn on top).
HWND Create_Control(
    HWND parent, const ControlDesign& design, const Scale& scale, const Fonts& fonts);

// A dialog box without controls, for a window that creates its own.
HWND Create_Empty_Dialog(DWORD style, HWND owner, DLGPROC procedure, void* self);

// Sizes the window so its client area is the given twips, centred on the
// work area of its monitor.
void Size_And_Centre(HWND window, int width_twips, int height_twips, const Scale& scale);

// Icon resource at its 32 and 16 pixel sizes, for the caption and taskbar.
void Set_Window_Icon(HWND window, int resource_id, const Scale& scale);

} // namespace qbc::win32
