#include "Fonts.h"

#include "shell/win32/Text.h"

#include <string>

namespace qbc::win32 {

namespace {

// A font whose em is that many pixels tall.
HFONT Make_Font(const wchar_t* face, int pixels, bool bold, bool underline)
{
    LOGFONTW font {};
    font.lfHeight = -pixels;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

HFONT Make_Font(
    const wchar_t* face, int hundredths_of_points, bool bold, bool underline, const Scale& scale)
{
    return Make_Font(face, MulDiv(hundredths_of_points, scale.dpi(), 7200), bold, underline);
}

// The size of a face's own design, in pixels from the baseline up.
int Em_Height(HDC dc, HFONT font)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// One line of text as a static control draws it, & marking an access key.
int Text_Width(HDC dc, HFONT font, const std::wstring& text)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT box {};
    DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    return box.right - box.left;
}

constexpr int Dialog_Size = 825; // MS Sans Serif 8.25 pt, as the design's fonts

// The layout's widths are measured in the classic dialog font, MS Sans Serif
// 8.25 pt. Its bitmaps stop at the size for 144 dpi, and past that its text
// would stay that size in controls laid out larger; Wine's have no bold
// above 96 dpi. There its scalable twin Microsoft Sans Serif stands in
// (Wine draws it as Liberation Sans), at the largest size within a tenth of
// 8.25 pt that keeps the text as wide as MS Sans Serif's at 96 dpi, scaled,
// and every one-line caption of the window inside its box. Tahoma ("MS
// Shell Dlg 2") is about a tenth wider and wraps the longer About labels
// out of their boxes.
HFONT Sans_Font(
    bool bold, bool underline, FontChoice choice, const WindowDesign& design, const Scale& scale)
{
    HFONT bitmap = Make_Font(L"MS Sans Serif", Dialog_Size, bold, underline, scale);
    HDC dc = CreateCompatibleDC(nullptr);
    const int wanted = MulDiv(Dialog_Size, scale.dpi(), 7200);
    if (scale.dpi() == 96 || (!bold && Em_Height(dc, bitmap) * 10 >= wanted * 9)) {
        DeleteDC(dc);
        return bitmap;
    }
    DeleteObject(bitmap);
    // MS Sans Serif 8.25 pt draws the sample 389 pixels wide at 96 dpi, 453
    // in bold. Measured once: under Wine a process started at another DPI
    // maps that size to another of its bitmaps.
    const std::wstring sample = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
    const int widest = MulDiv(bold ? 453 : 389, scale.dpi(), 96);
    const auto fits = [&](HFONT font) {
        if (Text_Width(dc, font, sample) > widest)
            return false;
        for (const ControlDesign& control : design.controls) {
            const bool one_line = (control.kind == ControlKind::Label && !control.word_wrap)
                || control.kind == ControlKind::Link_Label;
            if (one_line && control.font == choice
                && Text_Width(dc, font, Widen(control.caption)) >= scale(control.place.width))
                return false;
        }
        return true;
    };
    HFONT font = nullptr;
    for (int pixels = wanted * 11 / 10; pixels >= wanted * 9 / 10; --pixels) {
        if (font)
            DeleteObject(font);
        font = Make_Font(L"Microsoft Sans Serif", pixels, bold, underline);
        if (fits(font))
            break;
    }
    DeleteDC(dc);
    return font;
}

} // namespace

Fonts::Fonts(const Scale& scale, const WindowDesign& design)
    : m_fonts {
        Sans_Font(false, false, FontChoice::Window_Default, design, scale),
        Sans_Font(true, false, FontChoice::Sans_Bold, design, scale),
        Sans_Font(true, true, FontChoice::Link, design, scale),
        Make_Font(L"Trebuchet MS", 1125, true, false, scale),
    }
{
}

Fonts::~Fonts()
{
    for (HFONT font : m_fonts)
        DeleteObject(font);
}

} // namespace qbc::win32
