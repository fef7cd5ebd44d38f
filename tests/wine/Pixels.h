// The program's windows as drawn: pixels cut from the screen, and kept as
// BMP files to be looked at.
#pragma once

#include "Program.h"
#include "tests/cases/TextLine.h"
#include "tests/facts/WindowFacts.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wine_test {

// The pixels of a rectangle of the screen, top row first, as 0xRRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y * width + x)] & 0xffffff;
    }
};

inline Picture Grab(const RECT& box)
{
    Picture picture { box.right - box.left, box.bottom - box.top, {} };
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, box.left, box.top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(first, first + picture.width * picture.height);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// The window's client area as it is on the screen now.
inline Picture Client_Now(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return Grab(client);
}

// The window's client area as drawn, once it has finished drawing.
inline Picture Client_Picture(const Program& app, HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    app.Settle();
    Sleep(200);
    return Client_Now(window);
}

// The picture as QBC_SCREENSHOTS\NAME.bmp, when QBC_SCREENSHOTS names a
// folder.
inline void Save_Picture(const Picture& picture, const std::string& name)
{
    wchar_t folder[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"QBC_SCREENSHOTS", folder, MAX_PATH) == 0)
        return;
    BITMAPINFOHEADER header {};
    header.biSize = sizeof header;
    header.biWidth = picture.width;
    header.biHeight = -picture.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    const auto bytes = static_cast<DWORD>(picture.pixels.size() * 4);
    std::vector<std::uint32_t> opaque = picture.pixels;
    for (std::uint32_t& pixel : opaque)
        pixel |= 0xff000000;
    BITMAPFILEHEADER file {};
    file.bfType = 0x4d42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + bytes;
    const std::wstring path = std::wstring(folder) + L"\\" + Widen(name) + L".bmp";
    HANDLE out = CreateFileW(
        path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(out, &file, sizeof file, &written, nullptr);
    WriteFile(out, &header, sizeof header, &written, nullptr);
    WriteFile(out, opaque.data(), bytes, &written, nullptr);
    CloseHandle(out);
}

// The whole window, frame included.
inline void Save_Screenshot(HWND window, const std::string& name)
{
    RECT box;
    GetWindowRect(window, &box);
    Save_Picture(Grab(box), name);
}

// The line of text a picture of a control shows.
inline user_cases::TextLine Line_Of(const Picture& picture)
{
    return user_cases::Read_Text_Line(
        picture.width, picture.height, [&](int x, int y) { return picture.at(x, y); });
}

// The windows' own font, where the record names none.
inline constexpr facts::Font Dialog_Font = { "MS Sans Serif", 8.25, false, false };

// Whether one line of the text in the font is wider than a box of that many
// twips at the design's own size, 96 dpi, measured here as a static control
// draws it, apart from the program.
inline bool Wider_Than_Box(const std::string& text, const facts::Font& font, int width_twips)
{
    LOGFONTW design {};
    design.lfHeight = -static_cast<LONG>(font.points * 96 / 72 + 0.5);
    design.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    design.lfUnderline = font.underline;
    design.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = Widen(std::string(font.face));
    lstrcpynW(design.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&design);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, made);
    const std::wstring wide = Widen(text);
    RECT box {};
    DrawTextW(dc, wide.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    DeleteObject(made);
    DeleteDC(dc);
    return box.right - box.left > MulDiv(width_twips, 96, 1440);
}

// A control's rectangle in its window's client area.
inline RECT Place_Of(HWND control, HWND window)
{
    RECT box {};
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

} // namespace wine_test
