// Drives the real Windows program the way a user would: it starts the .exe,
// posts clicks, characters and keys to its controls and reads back texts,
// check states, enabled flags, the clipboard and the message boxes.
// Usage: qbc-wine-tests PROGRAM.exe [layout DPI | decimal-comma]
#include "forms/win32/ControlIds.h"
#include "shell/Identity.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace qbc::win32;

namespace {

int passed = 0;
int failed = 0;
std::string current_case;

void Check(bool ok, const std::string& what, const std::string& detail = {})
{
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FAIL %s: %s%s%s\n", current_case.c_str(), what.c_str(), detail.empty() ? "" : ": ",
        detail.c_str());
    std::fflush(stdout);
}

void Check_Equal(const std::string& actual, const std::string& expected, const std::string& what)
{
    Check(actual == expected, what, "got \"" + actual + "\", want \"" + expected + "\"");
}

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end()); // the tests type ASCII only
}

std::string Text_Of(HWND window)
{
    wchar_t buffer[512] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(
        window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &length);
    std::string text;
    for (const wchar_t* c = buffer; *c; ++c)
        text += static_cast<char>(*c);
    return text;
}

std::string Class_Of(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool Wait_For(const std::function<bool()>& condition, DWORD timeout_ms = 3000)
{
    for (DWORD waited = 0; waited < timeout_ms; waited += 10) {
        if (condition())
            return true;
        Sleep(10);
    }
    return condition();
}

BOOL CALLBACK Collect_Window(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The visible dialogs of a process: its windows and message boxes.
std::vector<HWND> Dialogs_Of(DWORD process_id)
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
    explicit Program(const std::wstring& exe)
    {
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + exe + L"\"";
        m_started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &m_process);
        if (!m_started)
            return;
        WaitForInputIdle(m_process.hProcess, 10000);
        Wait_For(
            [&] { return (main = Find_Window("Quelvane Ban Calculator - Version")) != nullptr; },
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

    // Top-level dialogs of the program whose caption starts with the prefix.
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
            SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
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
    void Alt_F4(HWND target) const
    {
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_F4, MAPVK_VK_TO_VSC)) << 16;
        PostMessageW(target, WM_SYSKEYDOWN, VK_F4, scan | 1 | (1 << 29));
        Settle();
    }
    HWND Focus() const
    {
        GUITHREADINFO info {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(m_process.dwThreadId, &info);
        return info.hwndFocus;
    }
    HWND Active() const
    {
        GUITHREADINFO info {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(m_process.dwThreadId, &info);
        return info.hwndActive;
    }

    std::optional<Box> Message_Box() const;
    // Presses OK on the box.
    void Dismiss(const Box& box) const
    {
        HWND ok = FindWindowExW(box.window, nullptr, L"Button", nullptr);
        PostMessageW(ok, BM_CLICK, 0, 0);
        Wait_For([&] { return !IsWindow(box.window); });
        Settle();
    }
    // Expects no box now.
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

    // Where the program's copy of comctl32 came from.
    std::wstring Comctl32_Path() const
    {
        HMODULE modules[256];
        DWORD bytes = 0;
        EnumProcessModules(m_process.hProcess, modules, sizeof modules, &bytes);
        for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
            wchar_t path[MAX_PATH] = {};
            GetModuleFileNameExW(m_process.hProcess, modules[i], path, MAX_PATH);
            CharLowerW(path);
            if (std::wstring_view(path).ends_with(L"\\comctl32.dll"))
                return path;
        }
        return {};
    }

    HWND main = nullptr;

private:
    std::optional<Box> Message_Box_Now() const;

    PROCESS_INFORMATION m_process {};
    bool m_started = false;
};

// Counts pixels of the screen inside the window that match the test.
int Count_Pixels(HWND window, const std::function<bool(int, int, int)>& test)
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

bool Reddish(int r, int g, int b)
{
    return r > 160 && g < 90 && b < 90;
}
bool Yellowish(int r, int g, int b)
{
    return r > 180 && g > 150 && b < 110;
}
bool Bluish(int r, int g, int b)
{
    return b > 160 && r < 90 && g < 90;
}

std::optional<Box> Program::Message_Box_Now() const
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

std::optional<Box> Program::Message_Box() const
{
    std::optional<Box> box;
    Wait_For([&] { return (box = Message_Box_Now()).has_value(); });
    return box;
}

const std::string Idiot_Text =
    "Idiot detected!\r\n\r\nTry entering something worth calculating, loser.";

void Check_Box(const Program& app, const std::string& title, const std::string& text,
    const std::string& icon, const std::string& what)
{
    const std::optional<Box> box = app.Message_Box();
    Check(box.has_value(), what + ": a message box");
    if (!box)
        return;
    Check_Equal(box->title, title, what + ": box title");
    // Static controls may show CR LF as it is or drop the CRs.
    std::string expected = text;
    if (box->text.find('\r') == std::string::npos) {
        for (std::size_t at; (at = expected.find('\r')) != std::string::npos;)
            expected.erase(at, 1);
    }
    Check_Equal(box->text, expected, what + ": box text");
    Check_Equal(box->icon, icon, what + ": box icon");
    Check(!IsWindowEnabled(app.main), what + ": main window disabled while the box is up");
    app.Dismiss(*box);
}

struct Row {
    int check, edit;
};
constexpr Row Rows[] = { { chkMinutes, txtMinutes }, { chkHours, txtHours }, { chkDays, txtDays },
    { chkWeeks, txtWeeks } };

// The four rows as shown, Minutes to Weeks: check value and text; each box
// must be enabled exactly when its row is checked.
struct RowsShown {
    bool checked[4];
    const char* text[4];
};

void Check_Rows(const Program& app, const RowsShown& want, const std::string& what)
{
    static const char* names[] = { "Minutes", "Hours", "Days", "Weeks" };
    for (int i = 0; i < 4; ++i) {
        const std::string row = what + ": " + names[i];
        Check(app.Checked(Rows[i].check) == want.checked[i], row + " checked",
            app.Checked(Rows[i].check) ? "checked" : "unchecked");
        Check(app.Enabled(Rows[i].edit) == want.checked[i], row + " box enabled with its check");
        Check_Equal(app.Text(Rows[i].edit), want.text[i], row + " text");
    }
}

void Set_Checked(const Program& app, int check, bool on)
{
    if (app.Checked(check) != on)
        app.Click(check);
}

void Pick_First_Preset(const Program& app)
{
    HWND list = app.Item(lstPresets);
    app.Key(list, VK_HOME);
}

void Test_Start_Up(const std::wstring& exe)
{
    current_case = "start-up";
    Program app(exe);
    Check(app.running(), "the main window appears");
    if (!app.running())
        return;
    Check_Equal(Text_Of(app.main), "Quelvane Ban Calculator - Version 1.0.7", "caption");
    Check_Equal(app.Text(lstPresets), "Disable Presets", "preset shown");
    Check_Equal(app.Text(txtForward), "0", "txtForward");
    Check(app.Enabled(txtForward), "txtForward enabled");
    Check_Rows(app, { { false, false, false, false }, { "0", "0", "0", "0" } }, "rows");
    Check(app.Focus() == app.Item(chkMinutes), "focus starts on chkMinutes");
    Check(GetForegroundWindow() == app.main, "main window in the foreground");

    // The manifest takes effect: the side-by-side Common Controls 6, not the system32 copy.
    const std::wstring comctl32 = app.Comctl32_Path();
    Check(comctl32.find(L"microsoft.windows.common-controls") != std::wstring::npos
            && comctl32.find(L"_6.") != std::wstring::npos,
        "Common Controls 6 loaded");

    const LONG style = GetWindowLongW(app.main, GWL_STYLE);
    Check((style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
        "fixed border, minimise box, no maximise box");

    // Tab skips the disabled unit boxes and wraps round to the first check box.
    const int tab_order[] = { chkHours, chkDays, chkWeeks, txtForward, cmdCopy, lstPresets,
        cmdAbout, cmdClose, cmdForward, cmdReverse, chkMinutes };
    for (int id : tab_order) {
        app.Key(app.Focus(), VK_TAB);
        Check(app.Focus() == app.Item(id), "Tab to control " + std::to_string(id));
    }

    // Ticking enables the box; unticking disables it and keeps its text.
    app.Click(chkHours);
    Check(app.Enabled(txtHours), "ticking Hours enables txtHours");
    app.Type(txtHours, "7");
    app.Click(chkHours);
    Check(!app.Enabled(txtHours), "unticking Hours disables txtHours");
    Check_Equal(app.Text(txtHours), "7", "unticking keeps the text");

    // Enter calculates without rewriting the box being typed in, so the caret stays.
    app.Click(chkHours);
    app.Type(txtHours, "1.5");
    PostMessageW(app.Item(txtHours), EM_SETSEL, 1, 1);
    app.Key(app.Item(txtHours), VK_RETURN);
    Check_Equal(app.Text(txtForward), "90", "Enter in txtHours calculates");
    DWORD start = 0, end = 0;
    SendMessageW(app.Item(txtHours), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
        reinterpret_cast<LPARAM>(&end));
    Check(start == 1 && end == 1, "caret left where it was",
        std::to_string(start) + ".." + std::to_string(end));
}

struct ForwardCase {
    const char* name;
    const char* texts[4]; // nullptr: the row stays unchecked
    const char* how; // "enter" in the last ticked box, "button" or "alt"
    const char* expected; // txtForward afterwards
    bool warning;
};

void Test_Forward(const Program& app)
{
    const ForwardCase cases[] = {
        { "hours 1.5", { nullptr, "1.5", nullptr, nullptr }, "enter", "90", false },
        { "minutes and hours", { "30", "1.5", nullptr, nullptr }, "button", "120", false },
        { "weeks and days", { nullptr, nullptr, "2", "1" }, "alt", "12960", false },
        { "halves to even", { "2.5", nullptr, nullptr, nullptr }, "enter", "2", false },
        { "largest week count", { nullptr, nullptr, nullptr, "213000" }, "enter", "2147040000",
            false },
        { "overflow stops silently", { nullptr, nullptr, nullptr, "213100" }, "enter", "77",
            false },
        { "sum overflows silently", { nullptr, "10000", "1", "213000" }, "button", "77", false },
        { "nothing ticked", { nullptr, nullptr, nullptr, nullptr }, "button", "77", true },
        { "negative total", { "-5", nullptr, nullptr, nullptr }, "enter", "77", true },
        { "letters only", { nullptr, "abc", nullptr, nullptr }, "enter", "77", true },
    };
    for (const ForwardCase& c : cases) {
        current_case = std::string("forward, ") + c.name;
        Pick_First_Preset(app);
        app.Type(txtForward, "77");
        int last = txtForward;
        for (int i = 0; i < 4; ++i) {
            Set_Checked(app, Rows[i].check, c.texts[i] != nullptr);
            if (c.texts[i]) {
                app.Type(Rows[i].edit, c.texts[i]);
                last = Rows[i].edit;
            }
        }
        const std::string how = c.how;
        if (how == "enter")
            app.Key(app.Item(last), VK_RETURN);
        else if (how == "button")
            app.Click(cmdForward);
        else
            app.Alt(app.Item(last), 'f');
        if (c.warning)
            Check_Box(app, "Warning", Idiot_Text, "exclamation", "warning");
        else
            Check(app.No_Box(), "no message box");
        Check_Equal(app.Text(txtForward), c.expected, "txtForward");
        // The forward calculation never touches the rows.
        for (int i = 0; i < 4; ++i)
            Check(app.Checked(Rows[i].check) == (c.texts[i] != nullptr), "rows left as they were");
    }
}

struct ReverseCase {
    const char* name;
    const char* minutes;
    const char* how; // "enter", "button" or "alt"
    RowsShown rows;
    bool warning;
};

void Test_Reverse(const Program& app)
{
    const ReverseCase cases[] = {
        { "100", "100", "enter", { { true, true, false, false }, { "40", "1", "0", "0" } }, false },
        { "6000", "6000", "button", { { false, true, true, false }, { "0", "4", "4", "0" } },
            false },
        { "largest", "2147483647", "alt",
            { { true, true, false, true }, { "7", "2", "0", "213044" } }, false },
        { "90.5 rounds to 90", "90.5", "enter",
            { { true, true, false, false }, { "30", "1", "0", "0" } }, false },
        { "zero", "0", "enter", { { false, false, false, false }, { "0", "0", "0", "0" } }, true },
        { "letters", "abc", "button", { { false, false, false, false }, { "0", "0", "0", "0" } },
            true },
    };
    for (const ReverseCase& c : cases) {
        current_case = std::string("reverse, ") + c.name;
        Pick_First_Preset(app);
        // Something in every row, so a row the calculation misses shows.
        for (const Row& row : Rows) {
            Set_Checked(app, row.check, true);
            app.Type(row.edit, "9");
        }
        app.Type(txtForward, c.minutes);
        const std::string how = c.how;
        if (how == "enter")
            app.Key(app.Item(txtForward), VK_RETURN);
        else if (how == "button")
            app.Click(cmdReverse);
        else
            app.Alt(app.Item(txtForward), 'r');
        if (c.warning)
            Check_Box(app, "Warning", Idiot_Text, "exclamation", "warning");
        else
            Check(app.No_Box(), "no message box");
        Check_Rows(app, c.rows, "rows");
        Check_Equal(app.Text(txtForward), c.minutes, "txtForward kept as typed");
    }

    current_case = "reverse, beyond the whole-number range";
    Pick_First_Preset(app);
    app.Click(chkDays);
    app.Type(txtDays, "3");
    app.Type(txtForward, "3000000000");
    app.Key(app.Item(txtForward), VK_RETURN);
    Check(app.No_Box(), "no message box");
    Check_Rows(app, { { false, false, true, false }, { "0", "0", "3", "0" } }, "rows unchanged");
}

void Test_Presets(const Program& app)
{
    current_case = "presets";
    HWND list = app.Item(lstPresets);
    Pick_First_Preset(app);
    app.Key(list, VK_END);
    Check_Equal(app.Text(lstPresets), "4 Weeks", "End picks the last entry");
    Check_Equal(app.Text(txtForward), "40320", "txtForward");
    Check_Rows(app, { { false, false, false, true }, { "0", "0", "0", "4" } }, "4 Weeks");

    app.Key(list, VK_UP);
    app.Key(list, VK_UP);
    app.Key(list, VK_UP);
    Check_Equal(app.Text(lstPresets), "1 Week", "Up three times");
    Check_Equal(app.Text(txtForward), "10080", "txtForward");
    Check_Rows(app, { { false, false, false, true }, { "0", "0", "0", "1" } }, "1 Week");

    // Picking the entry already shown applies it again.
    app.Type(txtForward, "5");
    app.Click(chkMinutes);
    app.Key(list, VK_F4);
    Check(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0, "F4 drops the list");
    app.Key(list, VK_RETURN);
    Check(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0, "Enter closes the list");
    Check_Equal(app.Text(txtForward), "10080", "the same entry picked again");
    Check_Rows(app, { { false, false, false, true }, { "0", "0", "0", "1" } }, "1 Week again");

    // "Disable Presets" resets the rows without a warning.
    Pick_First_Preset(app);
    Check(app.No_Box(), "Disable Presets: no warning");
    Check_Equal(app.Text(txtForward), "0", "Disable Presets: txtForward");
    Check_Rows(app, { { false, false, false, false }, { "0", "0", "0", "0" } }, "Disable Presets");
}

void Put_On_Clipboard(const std::string& text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    CopyMemory(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

std::string Clipboard_Text()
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

void Test_Copy(const Program& app)
{
    struct CopyCase {
        const char* text;
        bool copied;
    };
    const CopyCase cases[] = {
        { "90", true },
        { "1.5", true },
        { "0", false },
        { "", false },
        { "abc", false },
        { "0.5", false },
    };
    for (const CopyCase& c : cases) {
        current_case = std::string("copy \"") + c.text + "\"";
        Put_On_Clipboard("before");
        app.Type(txtForward, c.text);
        app.Alt(app.Item(txtForward), 'o');
        if (!c.copied)
            Check_Box(app, "Error", "Nothing to copy!", "critical", "refusal");
        else
            Check(app.No_Box(), "no message box");
        Check_Equal(Clipboard_Text(), c.copied ? c.text : "before", "clipboard");
        Check_Equal(app.Text(txtForward), c.text, "txtForward unchanged");
    }
}

// A paste far past an edit control's default limit of 32767 characters
// arrives whole, and minutes that long stop the reverse calculation silently.
void Test_Long_Paste(const Program& app)
{
    current_case = "long paste";
    const auto length = [&] {
        return std::to_string(SendMessageW(app.Item(txtForward), WM_GETTEXTLENGTH, 0, 0));
    };
    const std::string digits(40000, '9');
    Put_On_Clipboard(digits);
    app.Type(txtForward, "");
    PostMessageW(app.Item(txtForward), WM_PASTE, 0, 0);
    app.Settle();
    Check_Equal(length(), std::to_string(digits.size()), "characters pasted");
    app.Click(cmdReverse);
    Check(app.No_Box(), "reverse: no message");
    Check_Equal(length(), std::to_string(digits.size()), "txtForward unchanged");
    app.Type(txtForward, "45");
    app.Click(cmdReverse);
    Check_Equal(app.Text(txtMinutes), "45", "an ordinary entry afterwards");
}

// Clicks the link with the shell's https handler replaced by qbc-record-link,
// which writes the address it was given to a file, and returns that address.
std::string Open_Link_Recorded(const Program& app, HWND about, int id)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring record = std::wstring(folder) + L"qbc-opened-link.txt";
    DeleteFileW(record.c_str());
    wchar_t driver[MAX_PATH];
    GetModuleFileNameW(nullptr, driver, MAX_PATH);
    std::wstring recorder = driver;
    recorder.replace(recorder.find_last_of(L'\\') + 1, std::wstring::npos, L"qbc-record-link.exe");
    const std::wstring command = L"\"" + recorder + L"\" \"" + record + L"\" \"%1\"";
    HKEY key;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L"https\\shell\\open\\command", 0, nullptr, 0, KEY_WRITE,
            nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return "(cannot replace the https handler)";
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);

    HWND link = app.Item(id, about);
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    app.Settle();
    std::string text;
    Wait_For(
        [&] {
            HANDLE file = CreateFileW(
                record.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE)
                return false;
            char buffer[256] = {};
            DWORD read = 0;
            ReadFile(file, buffer, sizeof buffer - 1, &read, nullptr);
            CloseHandle(file);
            text.assign(buffer, read);
            return text.find('\n') != std::string::npos;
        },
        10000);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

HWND Open_About(const Program& app)
{
    app.Click(cmdAbout);
    HWND about = nullptr;
    Wait_For([&] { return (about = app.Find_Window("About ")) != nullptr; });
    app.Settle();
    return about;
}

void Test_About(const Program& app)
{
    current_case = "About";
    app.Alt(app.main, 'a');
    HWND about = nullptr;
    Wait_For([&] { return (about = app.Find_Window("About ")) != nullptr; });
    app.Settle();
    Check(about != nullptr, "the About window appears");
    if (!about)
        return;
    Check_Equal(Text_Of(about), "About Quelvane Ban Calculator Version 1.0.7", "caption");
    Check(!IsWindowEnabled(app.main), "main window disabled");
    Check(app.Focus() == app.Item(imgLogo, about), "focus on the logo");
    const LONG style = GetWindowLongW(about, GWL_STYLE);
    Check(!(style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
        "fixed border, no minimise or maximise box");
    Check_Equal(
        app.Text(urlPellowinHome, about), std::string(qbc::Pellowin_Home_Url), "first link");
    Check_Equal(app.Text(urlTindrel, about), std::string(qbc::Tindrel_Url), "second link");
    Check_Equal(app.Text(lblBy, about), "Program by Jastel Pellowin.", "credit line");
    for (int id : { static_cast<int>(cmdUpdate), static_cast<int>(cmdAboutClose),
             static_cast<int>(imgLogo) }) {
        app.Key(app.Focus(), VK_TAB);
        Check(app.Focus() == app.Item(id, about), "Tab to control " + std::to_string(id));
    }

    current_case = "About, update notice";
    app.Alt(app.Focus(), 'u');
    const std::optional<Box> box = app.Message_Box();
    Check(box && box->title == "Warning"
            && box->text == "This feature is not currently implimented, sorry."
            && box->icon == "exclamation",
        "the notice", box ? box->title + " / " + box->text + " / " + box->icon : "no box");
    Check(!IsWindowEnabled(about), "About disabled while the notice is up");
    if (box)
        app.Dismiss(*box);
    Check(IsWindow(about) && IsWindowEnabled(about), "About still open afterwards");
    Check(!IsWindowEnabled(app.main), "main window still disabled");

    current_case = "About, link pressed";
    HWND link = app.Item(urlTindrel, about);
    Check(Count_Pixels(link, Bluish) > 20, "link blue");
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    app.Settle();
    Sleep(100);
    Check(Count_Pixels(link, Reddish) > 20, "link red while pressed");
    Check(Count_Pixels(link, Bluish) == 0, "no blue left while pressed");
    // Released away from the label: no click, so no browser starts.
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
    app.Settle();
    Sleep(100);
    Check(Count_Pixels(link, Bluish) > 20, "link blue again after release");

    current_case = "About, link clicked";
    const std::string opened = Open_Link_Recorded(app, about, urlPellowinHome);
    Check_Equal(opened, std::string(qbc::Pellowin_Home_Url), "the shell opens the address shown");
    Check(Count_Pixels(app.Item(urlPellowinHome, about), Bluish) > 20, "link blue after the click");

    struct CloseCase {
        const char* name;
        std::function<void(HWND)> close;
    };
    const CloseCase ways[] = {
        { "Close button", [&](HWND w) { app.Click(cmdAboutClose, w); } },
        { "Enter", [&](HWND) { app.Key(app.Focus(), VK_RETURN); } },
        { "Esc", [&](HWND) { app.Key(app.Focus(), VK_ESCAPE); } },
        { "Alt+C", [&](HWND) { app.Alt(app.Focus(), 'c'); } },
        { "Alt+F4", [&](HWND) { app.Alt_F4(app.Focus()); } },
        { "close box",
            [&](HWND w) {
                PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
                app.Settle();
            } },
    };
    for (const CloseCase& way : ways) {
        current_case = std::string("About closed by ") + way.name;
        if (!IsWindow(about))
            about = Open_About(app);
        Check(about != nullptr && !IsWindowEnabled(app.main), "About open, main disabled");
        way.close(about);
        Check(Wait_For([&] { return !IsWindow(about); }), "About gone");
        Check(Wait_For([&] { return IsWindowEnabled(app.main) != FALSE; }), "main window enabled");
        Check(app.Active() == app.main, "main window active");
        Check(GetForegroundWindow() == app.main, "main window in the foreground");
        Check(app.Focus() != nullptr && IsChild(app.main, app.Focus()),
            "focus inside the main window");
        Check(IsWindow(app.main), "program still running");
        about = nullptr;
    }

    current_case = "About opened again";
    about = Open_About(app);
    Check_Equal(
        about ? Text_Of(about) : "", "About Quelvane Ban Calculator Version 1.0.7", "caption");
    if (!about)
        return;
    for (int id : { urlPellowinHome, urlTindrel })
        Check(Count_Pixels(app.Item(id, about), Bluish) > 20
                && Count_Pixels(app.Item(id, about), Reddish) == 0,
            "links blue");
    app.Click(cmdAboutClose, about);
}

// Where the controls land at the given DPI: twips scaled, 15 to a pixel at 96.
void Test_Layout(const std::wstring& exe, int dpi)
{
    current_case = "layout at " + std::to_string(dpi) + " dpi";
    Program app(exe);
    Check(app.running(), "started");
    if (!app.running())
        return;
    HWND about = Open_About(app);
    Check(about != nullptr, "About open");
    if (!about)
        return;
    const auto px = [&](int twips) { return MulDiv(twips, dpi, 1440); };

    struct Size {
        const char* name;
        HWND window;
        int width, height;
    };
    const Size clients[] = { { "frmMain", app.main, 6735, 4665 },
        { "frmAbout", about, 6030, 2175 } };
    for (const Size& c : clients) {
        RECT client;
        GetClientRect(c.window, &client);
        Check(client.right == px(c.width) && client.bottom == px(c.height),
            std::string(c.name) + " client area",
            std::to_string(client.right) + " x " + std::to_string(client.bottom));
    }

    struct Place {
        const char* name;
        HWND window;
        int id;
        int left, top, width, height; // height 0: set by the control itself
    };
    const Place places[] = {
        { "txtWeeks", app.main, txtWeeks, 1320, 1560, 1575, 285 },
        { "cmdCopy", app.main, cmdCopy, 5640, 480, 735, 285 },
        // The closed list's height follows its font, which fits 315 twips at 96 dpi.
        { "lstPresets", app.main, lstPresets, 4320, 1515, 2055, dpi == 96 ? 315 : 0 },
        { "lblAnswer in fraMinutes", app.main, lblAnswer, 3360 + 1440, 120 + 400, 615, 255 },
        { "lblEnter in fraCalc", app.main, lblEnter, 120 + 120, 2280 + 1440, 6255, 255 },
        { "fraCalc", app.main, fraCalc, 120, 2280, 6495, 1815 },
        { "cmdClose", app.main, cmdClose, 5400, 4200, 1215, 375 },
        { "imgLogo", about, imgLogo, 120, 120, 1920, 1920 },
        { "urlTindrel", about, urlTindrel, 2160, 1080, 2415, 255 },
        { "About cmdClose", about, cmdAboutClose, 4920, 1680, 975, 375 },
    };
    for (const Place& p : places) {
        RECT box;
        GetWindowRect(GetDlgItem(p.window, p.id), &box);
        MapWindowPoints(nullptr, p.window, reinterpret_cast<POINT*>(&box), 2);
        const bool ok = box.left == px(p.left) && box.top == px(p.top)
            && box.right - box.left == px(p.width)
            && (p.height == 0 || box.bottom - box.top == px(p.height));
        Check(ok, p.name,
            std::to_string(box.left) + ", " + std::to_string(box.top) + " "
                + std::to_string(box.right - box.left) + " x "
                + std::to_string(box.bottom - box.top));
    }
}

// The program reads the decimal separator from the user's locale.
void Test_Decimal_Comma(const std::wstring& exe)
{
    struct CommaCase {
        const char* hours;
        const char* expected;
        bool warning;
    };
    const CommaCase cases[] = {
        { "1,5", "90", false }, { "1.5", "77", true }, // not a number here, so nothing to add up
    };
    Program app(exe);
    for (const CommaCase& c : cases) {
        current_case = std::string("decimal comma, hours ") + c.hours;
        Check(app.running(), "started");
        if (!app.running())
            return;
        app.Type(txtForward, "77");
        Set_Checked(app, chkHours, true);
        app.Type(txtHours, c.hours);
        app.Key(app.Item(txtHours), VK_RETURN);
        if (c.warning)
            Check_Box(app, "Warning", Idiot_Text, "exclamation", "warning");
        else
            Check(app.No_Box(), "no message box");
        Check_Equal(app.Text(txtForward), c.expected, "txtForward");
    }
    current_case = "decimal comma, copy";
    Put_On_Clipboard("before");
    app.Type(txtForward, "1,5");
    app.Click(cmdCopy);
    Check(app.No_Box(), "no message box");
    Check_Equal(Clipboard_Text(), "1,5", "clipboard");
}

void Test_Ending(const std::wstring& exe)
{
    struct EndCase {
        const char* name;
        std::function<void(const Program&)> end;
    };
    const EndCase ways[] = {
        { "Esc", [](const Program& app) { app.Key(app.Focus(), VK_ESCAPE); } },
        { "Alt+C", [](const Program& app) { app.Alt(app.Focus(), 'c'); } },
        { "Alt+F4", [](const Program& app) { app.Alt_F4(app.Focus()); } },
        { "Close button", [](const Program& app) { app.Click(cmdClose); } },
        { "close box",
            [](const Program& app) { PostMessageW(app.main, WM_SYSCOMMAND, SC_CLOSE, 0); } },
        // The disabled main window takes no input, but the window system
        // (End task, shutdown) can still close it.
        { "the window system with About open",
            [](const Program& app) {
                Open_About(app);
                PostMessageW(app.main, WM_CLOSE, 0, 0);
            } },
    };
    for (const EndCase& way : ways) {
        current_case = std::string("ended by ") + way.name;
        Program app(exe);
        Check(app.running(), "started");
        if (!app.running())
            continue;
        way.end(app);
        Check(app.Ended(), "the program ends");
        Check(app.Exit_Code() == 0, "exit code 0", std::to_string(app.Exit_Code()));
    }
}

void Test_File(const std::wstring& exe)
{
    current_case = "version resource";
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
    Check(!data.empty()
            && GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data()),
        "present");
    if (data.empty())
        return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &size);
    Check(fixed && fixed->dwFileVersionMS == 0x00010000 && fixed->dwFileVersionLS == 0x00000007
            && fixed->dwProductVersionMS == 0x00010000 && fixed->dwProductVersionLS == 0x00000007,
        "file and product version 1.0.0.7");
    const auto string_value = [&](const std::string& key) {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\040904b0\\" + Widen(key);
        if (!VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
            return std::string("(missing)");
        std::string text;
        for (; value && *value; ++value)
            text += static_cast<char>(*value);
        return text;
    };
    Check_Equal(string_value("FileVersion"), "1.00.0007", "FileVersion");
    Check_Equal(string_value("ProductVersion"), "1.00.0007", "ProductVersion");
    Check_Equal(string_value("ProductName"), "Quelvane Ban Calculator", "ProductName");
    for (const char* key :
        { "FileDescription", "CompanyName", "InternalName", "OriginalFilename", "LegalCopyright" })
        Check(string_value(key) != "(missing)" && !string_value(key).empty(),
            std::string(key) + " present");

    current_case = "manifest";
    HMODULE file = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = file ? FindResourceW(file, MAKEINTRESOURCEW(1), RT_MANIFEST) : nullptr;
    Check(found != nullptr, "present");
    if (found) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(file, found)));
        const std::string manifest(text, SizeofResource(file, found));
        Check(manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos
                && manifest.find("version=\"6.0.0.0\"") != std::string::npos,
            "Common Controls 6");
        Check(manifest.find("<dpiAware") != std::string::npos, "DPI awareness declared");
    }
    current_case = "icons";
    Check(file && FindResourceW(file, MAKEINTRESOURCEW(1), RT_GROUP_ICON), "program icon");
    Check(file && FindResourceW(file, MAKEINTRESOURCEW(2), RT_GROUP_ICON), "About icon");
    Check(file && FindResourceW(file, MAKEINTRESOURCEW(100), RT_BITMAP), "About logo");
    if (file)
        FreeLibrary(file);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc >= 3 ? argv[2] : L"";
    if (argc < 2 || (argc == 4) != (mode == L"layout") || (argc == 3 && mode != L"decimal-comma")) {
        std::printf("usage: qbc-wine-tests PROGRAM.exe [layout DPI | decimal-comma]\n"
                    "layout checks only the layout at the system DPI, which must be DPI;\n"
                    "decimal-comma runs under a locale that writes 1,5.\n");
        return 2;
    }
    const std::wstring exe = argv[1];
    if (!mode.empty()) {
        if (mode == L"layout")
            Test_Layout(exe, _wtoi(argv[3]));
        else
            Test_Decimal_Comma(exe);
        std::printf("%d passed, %d failed\n", passed, failed);
        return failed == 0 ? 0 : 1;
    }

    Test_File(exe);
    Test_Start_Up(exe);
    Test_Layout(exe, 96);
    {
        Program app(exe);
        current_case = "main window";
        Check(app.running(), "started");
        if (app.running()) {
            Test_Forward(app);
            Test_Reverse(app);
            Test_Presets(app);
            Test_Copy(app);
            Test_Long_Paste(app);
            Test_About(app);
        }
    }
    Test_Ending(exe);

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
