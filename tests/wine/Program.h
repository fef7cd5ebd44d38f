// The Windows program under test, started and worked from outside the way
// a user works it: posted clicks and characters, real key presses, and what
// its windows, message boxes and the clipboard show.
#pragma once

#include "shell/Identity.h"

#include <windows.h>

#include <psapi.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wine_test {

// How long the driver waits for the program to answer: 20 s, longer than
// Wine's EDIT control takes to lay out a box of the bound on a busy
// machine; QBC_TEST_TIMEOUT_SCALE stretches it, as for the Qt tests. A
// program that does answer answers long before, so it bounds only a fault.
inline UINT Answer_Deadline_Ms()
{
    char scale[32] = {};
    double k = 1.0;
    if (GetEnvironmentVariableA("QBC_TEST_TIMEOUT_SCALE", scale, sizeof scale) > 0)
        k = std::atof(scale) > 0 ? std::atof(scale) : 1.0;
    return static_cast<UINT>(20000 * k);
}

// The program beside the driver, unless QBC_PROGRAM names another.
inline std::wstring Program_Path()
{
    wchar_t path[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"QBC_PROGRAM", path, MAX_PATH) > 0)
        return path;
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring beside = path;
    beside.replace(
        beside.find_last_of(L'\\') + 1, std::wstring::npos, L"quelvane-ban-calculator.exe");
    return beside;
}

inline std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end()); // the tests type ASCII only
}

// What the program shows is ASCII too. Null reads as empty.
inline std::string Narrow(const wchar_t* text)
{
    std::string narrow;
    for (; text && *text; ++text)
        narrow += static_cast<char>(*text);
    return narrow;
}

// The decimal separator of the user's locale, which the program reads.
inline std::string Locale_Decimal()
{
    wchar_t separator[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return Narrow(separator);
}

inline std::string Text_Of(HWND window)
{
    wchar_t buffer[512] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL,
        Answer_Deadline_Ms(), &length);
    return Narrow(buffer);
}

inline std::string Class_Of(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

inline bool Wait_For(const std::function<bool()>& condition, DWORD timeout_ms = 3000)
{
    for (DWORD waited = 0; waited < timeout_ms; waited += 10) {
        if (condition())
            return true;
        Sleep(10);
    }
    return condition();
}

inline BOOL CALLBACK Collect_Window(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The visible dialogs of a process: its windows and message boxes.
inline std::vector<HWND> Dialogs_Of(DWORD process_id)
{
    std::vector<HWND> all;
    EnumWindows(Collect_Window, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> dialogs;
    for (HWND window : all) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == process_id && IsWindowVisible(window) && Class_Of(window) == "#32770")
            dialogs.push_back(window);
    }
    return dialogs;
}

// A message box the program shows: found, read and dismissed from outside.
struct Box {
    HWND window;
    std::string title;
    std::string text;
    std::string icon; // "exclamation", "critical" or what the pixels looked like
};

class Program {
public:
    // Starts the program, with what follows its name on the command line.
    explicit Program(const std::wstring& exe = Program_Path(), const std::wstring& arguments = {})
    {
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
        m_started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &m_process);
        if (!m_started)
            return;
        WaitForInputIdle(m_process.hProcess, 10000);
        Wait_For(
            [&] {
                return (main = Find_Window(std::string(qbc::App_Title) + " - Version")) != nullptr;
            },
            10000);
    }
    ~Program()
    {
        if (m_started) {
            if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(m_process.hProcess, 1);
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool running() const { return main != nullptr; }

    // The first top-level dialog of the program whose caption starts with
    // the prefix, or null.
    HWND Find_Window(const std::string& prefix) const
    {
        for (HWND window : Dialogs_Of(m_process.dwProcessId)) {
            if (Text_Of(window).rfind(prefix, 0) == 0)
                return window;
        }
        return nullptr;
    }

    // Lets the program handle everything posted so far: a sent message is
    // handled at the next GetMessage, after the posted message in hand and
    // the characters it translates into.
    void Settle() const
    {
        for (int round = 0; round < 4; ++round) {
            DWORD_PTR ignored;
            SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, Answer_Deadline_Ms(), &ignored);
            Sleep(15);
        }
    }

    HWND Item(int id, HWND window = nullptr) const
    {
        return GetDlgItem(window ? window : main, id);
    }
    std::string Text(int id, HWND window = nullptr) const { return Text_Of(Item(id, window)); }
    bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }

    void Click(int id, HWND window = nullptr) const
    {
        PostMessageW(Item(id, window), BM_CLICK, 0, 0);
        Settle();
    }
    // Selects the box's text and types over it, as a user replacing it does.
    void Type(int id, const std::string& text) const
    {
        HWND edit = Item(id);
        PostMessageW(edit, EM_SETSEL, 0, -1);
        if (text.empty())
            PostMessageW(edit, WM_KEYDOWN, VK_DELETE, 0);
        for (char c : text)
            PostMessageW(edit, WM_CHAR, static_cast<WPARAM>(c), 1);
        Settle();
    }
    void Key(HWND target, UINT virtual_key) const
    {
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC)) << 16;
        PostMessageW(target, WM_KEYDOWN, virtual_key, scan | 1);
        PostMessageW(target, WM_KEYUP, virtual_key, scan | 1 | (3u << 30));
        Settle();
    }
    // Alt with a letter, as the system reports it to the focused window.
    void Alt(HWND target, char letter) const
    {
        PostMessageW(target, WM_SYSCHAR, static_cast<WPARAM>(letter), 1 | (1 << 29));
        Settle();
    }
    HWND Focus() const { return Gui_Info().hwndFocus; }
    HWND Active() const { return Gui_Info().hwndActive; }

    std::optional<Box> Message_Box() const;
    // The box up now, if any, without waiting for one.
    std::optional<Box> Message_Box_Now() const;
    // Presses OK on the box.
    void Dismiss(const Box& box) const
    {
        HWND ok = FindWindowExW(box.window, nullptr, L"Button", nullptr);
        PostMessageW(ok, BM_CLICK, 0, 0);
        Wait_For([&] { return !IsWindow(box.window); });
        Settle();
    }
    // Whether no box is up now.
    bool No_Box() const { return !Message_Box_Now(); }

    bool Ended(DWORD timeout_ms = 5000) const
    {
        return WaitForSingleObject(m_process.hProcess, timeout_ms) == WAIT_OBJECT_0;
    }
    DWORD Exit_Code() const
    {
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

    // Where the program's copy of a DLL (lower case: L"comctl32.dll") came
    // from; empty while it has none loaded.
    std::wstring Module_Path(std::wstring_view file) const
    {
        const std::wstring tail = L"\\" + std::wstring(file);
        HMODULE modules[256];
        DWORD bytes = 0;
        EnumProcessModules(m_process.hProcess, modules, sizeof modules, &bytes);
        for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
            wchar_t path[MAX_PATH] = {};
            GetModuleFileNameExW(m_process.hProcess, modules[i], path, MAX_PATH);
            CharLowerW(path);
            if (std::wstring_view(path).ends_with(tail))
                return path;
        }
        return {};
    }

    HWND main = nullptr;

    DWORD Thread_Id() const { return m_process.dwThreadId; }
    DWORD Process_Id() const { return m_process.dwProcessId; }
    HANDLE Process() const { return m_process.hProcess; }
    // The program's user and kernel time so far.
    double Cpu_Seconds() const
    {
        FILETIME created, exited, kernel, user;
        GetProcessTimes(m_process.hProcess, &created, &exited, &kernel, &user);
        const auto ticks = [](const FILETIME& t) {
            return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
        };
        return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
    }

private:
    GUITHREADINFO Gui_Info() const
    {
        GUITHREADINFO info {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(m_process.dwThreadId, &info);
        return info;
    }

    PROCESS_INFORMATION m_process {};
    bool m_started = false;
};

// Opens the About window with its access key; null if it does not appear.
inline HWND Open_About(const Program& app)
{
    app.Alt(app.main, 'a');
    HWND about = nullptr;
    Wait_For([&] { return (about = app.Find_Window("About ")) != nullptr; });
    app.Settle();
    return about;
}

inline std::string Rect_Text(const RECT& box)
{
    return std::to_string(box.left) + ", " + std::to_string(box.top) + " "
        + std::to_string(box.right - box.left) + " x " + std::to_string(box.bottom - box.top);
}

// Counts pixels of the screen inside the window that match the test.
inline int Count_Pixels(HWND window, const std::function<bool(int, int, int)>& test)
{
    RECT box;
    GetWindowRect(window, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
    GdiFlush();
    int count = 0;
    const auto* pixel = static_cast<const unsigned char*>(bits);
    for (int i = 0; i < width * height; ++i, pixel += 4) {
        if (test(pixel[2], pixel[1], pixel[0]))
            ++count;
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

inline bool Reddish(int r, int g, int b)
{
    return r > 160 && g < 90 && b < 90;
}
inline bool Yellowish(int r, int g, int b)
{
    return r > 180 && g > 150 && b < 110;
}
inline bool Bluish(int r, int g, int b)
{
    return b > 160 && r < 90 && g < 90;
}

inline std::optional<Box> Program::Message_Box_Now() const
{
    HWND found = nullptr;
    for (HWND window : Dialogs_Of(m_process.dwProcessId)) {
        const std::string title = Text_Of(window);
        if (title.rfind("Quelvane", 0) != 0 && title.rfind("About", 0) != 0)
            found = window;
    }
    if (!found)
        return std::nullopt;
    Box box { found, Text_Of(found), {}, {} };
    HWND icon = nullptr;
    for (HWND child = GetWindow(found, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (Class_Of(child) != "Static")
            continue;
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            icon = child;
        else if (box.text.empty())
            box.text = Text_Of(child);
    }
    // Static controls may show CR LF as it is or drop the CRs: the text comes
    // back with CR LF, as the program wrote it.
    if (box.text.find('\r') == std::string::npos) {
        for (std::size_t at = 0; (at = box.text.find('\n', at)) != std::string::npos; at += 2)
            box.text.insert(at, 1, '\r');
    }
    if (icon) {
        RedrawWindow(found, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(100);
        const int red = Count_Pixels(icon, Reddish);
        const int yellow = Count_Pixels(icon, Yellowish);
        box.icon = red > 40 && red > yellow ? "critical"
            : yellow > 40
            ? "exclamation"
            : "unknown (red " + std::to_string(red) + ", yellow " + std::to_string(yellow) + ")";
    }
    return box;
}

inline std::optional<Box> Program::Message_Box() const
{
    std::optional<Box> box;
    Wait_For([&] { return (box = Message_Box_Now()).has_value(); });
    return box;
}

// The text as another program copies it, in UTF-8 and whole: a NUL inside
// goes onto the clipboard too.
inline void Put_On_Clipboard(const std::string& text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    const int units =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE, (static_cast<std::size_t>(units) + 1) * sizeof(wchar_t));
    auto* wide = static_cast<wchar_t*>(GlobalLock(memory));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide, units);
    wide[units] = 0;
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

inline std::string Clipboard_Text()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return "(clipboard busy)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A key with its modifiers, pressed through the system's input as a user
// presses it, so the program's own translation makes the characters. It goes
// to the foreground window's focus.
struct Keystroke {
    WORD key;
    bool extended = false; // keypad Enter and the arrow-pad keys
    bool shift = false, ctrl = false, alt = false;
};

inline void Press(const Keystroke& stroke)
{
    std::vector<INPUT> inputs;
    const auto add = [&](WORD key, bool up, bool extended) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
        inputs.push_back(input);
    };
    const std::pair<bool, WORD> modifiers[] = { { stroke.ctrl, VK_CONTROL },
        { stroke.shift, VK_SHIFT }, { stroke.alt, VK_MENU } };
    for (const auto& [down, key] : modifiers)
        if (down)
            add(key, false, false);
    add(stroke.key, false, stroke.extended);
    add(stroke.key, true, stroke.extended);
    for (const auto& [down, key] : modifiers)
        if (down)
            add(key, true, false);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(30);
}

// Gives the control the keyboard focus from outside its thread.
inline void Focus(const Program& app, HWND control)
{
    const DWORD self = GetCurrentThreadId();
    AttachThreadInput(self, app.Thread_Id(), TRUE);
    SetFocus(control);
    AttachThreadInput(self, app.Thread_Id(), FALSE);
    app.Settle();
}

// The shell's https handler replaced by qbc-record-link, which adds each
// address it is asked to open to a file.
class LinkRecorder {
public:
    LinkRecorder()
    {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        m_record = std::wstring(folder) + L"qbc-opened-links.txt";
        wchar_t driver[MAX_PATH];
        GetModuleFileNameW(nullptr, driver, MAX_PATH);
        std::wstring recorder = driver;
        recorder.replace(
            recorder.find_last_of(L'\\') + 1, std::wstring::npos, L"qbc-record-link.exe");
        const std::wstring command = L"\"" + recorder + L"\" \"" + m_record + L"\" \"%1\"";
        HKEY key;
        if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L"https\\shell\\open\\command", 0, nullptr, 0,
                KEY_WRITE, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
            return;
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
            static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    void Clear() const { DeleteFileW(m_record.c_str()); }

    // The addresses opened since Clear, once at least `expected` have come
    // (or the wait ran out) and a little longer for any that follow.
    std::vector<std::string> Opened(std::size_t expected) const
    {
        std::vector<std::string> links;
        const auto read = [&] {
            links.clear();
            HANDLE file = CreateFileW(m_record.c_str(), GENERIC_READ,
                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE)
                return links.size() >= expected;
            char buffer[4096] = {};
            DWORD read_bytes = 0;
            ReadFile(file, buffer, sizeof buffer - 1, &read_bytes, nullptr);
            CloseHandle(file);
            std::string line;
            for (DWORD i = 0; i < read_bytes; ++i) {
                if (buffer[i] == '\n') {
                    links.push_back(line);
                    line.clear();
                } else if (buffer[i] != '\r') {
                    line += buffer[i];
                }
            }
            return links.size() >= expected;
        };
        if (expected > 0)
            Wait_For(read, 10000);
        // The shell starts its handler on its own time: a second opening
        // shows only after a pause.
        Sleep(expected > 0 ? 700 : 300);
        read();
        return links;
    }

private:
    std::wstring m_record;
    bool m_ready = false;
};

} // namespace wine_test
