// The program keeps text in UTF-8; the Win32 API wants UTF-16, or the
// system code page for its *A functions.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qbc::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
std::string To_System_Code_Page(std::string_view utf8);

std::string Window_Text(HWND window);
void Set_Window_Text(HWND window, std::string_view utf8);

} // namespace qbc::win32
