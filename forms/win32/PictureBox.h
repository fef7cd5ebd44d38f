// The About window's logo box, a window class of the program's own.
#pragma once

#include <windows.h>

namespace qbc::win32 {

inline constexpr wchar_t Picture_Class[] = L"QbcPictureBox";

// Registers the class of a borderless picture that takes the focus, as the
// logo box does; again is harmless.
void Register_Picture_Class();

// A picture box's bitmap, drawn to fill it.
void Set_Picture(HWND picture, HBITMAP bitmap);

} // namespace qbc::win32
