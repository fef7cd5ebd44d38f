// The fonts of a Win32 window, at its DPI.
#pragma once

#include "forms/Design.h"
#include "forms/win32/Dpi.h"

#include <windows.h>

namespace qbc::win32 {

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

} // namespace qbc::win32
