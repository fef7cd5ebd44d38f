/*
 * Converts between UTF-8, UTF-16 and the system code page, with UTF-16 as the middle step. Each
 * conversion calls the API twice, first to learn the length, then to fill a string of that size.
 */
#include "Text.h"

namespace qbc::win32 {

std::wstring Widen(std::string_view utf8)
{
    // The API treats a zero size as an error, so empty text returns before the call.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

namespace {

std::string From_Wide(UINT code_page, std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(code_page, 0, wide.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace

std::string Narrow(std::wstring_view utf16)
{
    return From_Wide(CP_UTF8, utf16);
}

std::string To_System_Code_Page(std::string_view utf8)
{
    return From_Wide(CP_ACP, Widen(utf8));
}

std::string Window_Text(HWND window)
{
    // The extra place is for the terminating null, which the returned count omits: "90" takes 3
    // places and is cut back to 2.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void Set_Window_Text(HWND window, std::string_view utf8)
{
    SetWindowTextW(window, Widen(utf8).c_str());
}

} // namespace qbc::win32
