// quelvane-ban-minutes: the calculator for scripts, bots and server consoles.
#include "Command.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <clocale>
#endif

namespace {

// The separator the user's locale writes numbers with, as the window reads it.
std::string Locale_Separator()
{
#ifdef _WIN32
    wchar_t wide[8] = {};
    char narrow[32] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8) > 1
        && WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr) > 1)
        return narrow;
    return ".";
#else
    // Only the number conventions: nothing else here follows the locale.
    if (!std::setlocale(LC_NUMERIC, ""))
        return ".";
    const char* separator = std::localeconv()->decimal_point;
    return separator && *separator ? separator : ".";
#endif
}

bool Write(std::FILE* stream, const std::string& text)
{
    return text.empty()
        || (std::fwrite(text.data(), 1, text.size(), stream) == text.size()
            && std::fflush(stream) == 0);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const qbc::cli::Answer answer = qbc::cli::Run(args, Locale_Separator);
    if (!Write(stdout, answer.out)) {
        std::fputs("quelvane-ban-minutes: the answer could not be written\n", stderr);
        return static_cast<int>(qbc::cli::Status::Output_Failed);
    }
    Write(stderr, answer.err);
    return static_cast<int>(answer.status);
}
