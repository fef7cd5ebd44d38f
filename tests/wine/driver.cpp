// Drives the real Windows program under Wine the way a user would and checks
// what only the Windows program has: its file, its look, its layout at the
// system DPI, its fonts and its locale. The shared user cases are in
// user_cases.cpp.
// Usage: qbc-wine-tests [GoogleTest flags] [PROGRAM.exe]
#include "OffMainThread.h"
#include "OpenWindow.h"
#include "Program.h"

#include "core/MessageTexts.h"
#include "core/Presets.h"

#include "forms/Contrast.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmAboutLogic.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"
#include "shell/Identity.h"
#include "tests/Windows.h"
#include "tests/cases/TabCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace qbc::win32;
using namespace wine_test;

namespace {

// The identifiers the windows give their controls, from their designs.
constexpr int Main_Id(qbc::MainControl control)
{
    return Id_Of(control);
}
constexpr int About_Id(qbc::AboutControl control)
{
    return Id_Of(control);
}

const std::string Idiot_Text(qbc::Idiot_Prompt);

int System_Dpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// QBC_DPI, when set, is the DPI the run is meant for.
testing::AssertionResult System_Dpi_As_Wanted()
{
    const char* wanted = std::getenv("QBC_DPI");
    const int dpi = System_Dpi();
    if (!wanted || dpi == std::atoi(wanted))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the system DPI is " << dpi << ", not " << wanted;
}

// The whole window, frame included, in the middle of the work area.
void Expect_Centred(HWND window)
{
    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const int left_gap = frame.left - area.left, right_gap = area.right - frame.right;
    const int top_gap = frame.top - area.top, bottom_gap = area.bottom - frame.bottom;
    EXPECT_LE(std::abs(left_gap - right_gap), 1)
        << "frame " << Rect_Text(frame) << " in " << Rect_Text(area);
    EXPECT_LE(std::abs(top_gap - bottom_gap), 1)
        << "frame " << Rect_Text(frame) << " in " << Rect_Text(area);
}

// ---- the file ----

TEST(File, VersionResource)
{
    const std::wstring exe = Program_Path();
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
    ASSERT_FALSE(data.empty());
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &size);
    ASSERT_TRUE(fixed);
    // major.minor.0.patch in numbers, "1.00.0007" style as text.
    const DWORD high = DWORD(qbc::Version_Major) << 16 | DWORD(qbc::Version_Minor);
    const DWORD low = DWORD(qbc::Version_Revision);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    char version_text[32];
    std::snprintf(version_text, sizeof version_text, "%d.%02d.%04d", qbc::Version_Major,
        qbc::Version_Minor, qbc::Version_Revision);
    const auto string_value = [&](const std::string& key) {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\040904b0\\" + Widen(key);
        if (!VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
            return std::string("(missing)");
        return Narrow(value);
    };
    EXPECT_EQ(string_value("FileVersion"), version_text);
    EXPECT_EQ(string_value("ProductVersion"), version_text);
    EXPECT_EQ(string_value("ProductName"), qbc::App_Title);
    for (const char* key : { "FileDescription", "CompanyName", "InternalName", "OriginalFilename",
             "LegalCopyright" }) {
        EXPECT_NE(string_value(key), "(missing)") << key;
        EXPECT_NE(string_value(key), "") << key;
    }
}

class FileResources : public testing::Test {
protected:
    void SetUp() override
    {
        m_file = LoadLibraryExW(Program_Path().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(m_file);
    }
    void TearDown() override
    {
        if (m_file)
            FreeLibrary(m_file);
    }
    HMODULE m_file = nullptr;
};

TEST_F(FileResources, ManifestAsksForCommonControls6AndDeclaresDpiAwareness)
{
    HRSRC found = FindResourceW(m_file, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_TRUE(found);
    const char* text = static_cast<const char*>(LockResource(LoadResource(m_file, found)));
    const std::string manifest(text, SizeofResource(m_file, found));
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    // Per-monitor on Windows 10 (v2, else v1) and 8.1; system-aware before.
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
}

TEST_F(FileResources, Icons)
{
    EXPECT_TRUE(FindResourceW(m_file, MAKEINTRESOURCEW(1), RT_GROUP_ICON)) << "program icon";
    EXPECT_TRUE(FindResourceW(m_file, MAKEINTRESOURCEW(2), RT_GROUP_ICON)) << "About icon";
    EXPECT_TRUE(FindResourceW(m_file, MAKEINTRESOURCEW(100), RT_BITMAP)) << "About logo";
}

// ---- the main window ----

class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (Locale_Decimal() != ".")
            GTEST_SKIP() << "written for a locale with a decimal point";
        ASSERT_TRUE(app.running()) << "the main window appears";
    }
    Program app;
};

TEST_F(MainWindow, StartsInTheForegroundWithCommonControls6)
{
    EXPECT_EQ(GetForegroundWindow(), app.main);
    // The manifest takes effect: the side-by-side Common Controls 6, not the system32 copy.
    const std::wstring comctl32 = app.Module_Path(L"comctl32.dll");
    EXPECT_TRUE(comctl32.find(L"microsoft.windows.common-controls") != std::wstring::npos
        && comctl32.find(L"_6.") != std::wstring::npos);
    const LONG style = GetWindowLongW(app.main, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(MainWindow, IsCentredFrameIncluded)
{
    Expect_Centred(app.main);
}

TEST_F(MainWindow, TabSkipsTheDisabledBoxesAndWrapsRound)
{
    const std::vector<std::string_view> cycle = user_cases::Tab_Cycle(facts::frmMain);
    ASSERT_EQ(app.Focus(), app.Item(Id_Of(qbc::frmMainDesign, cycle.front())));
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        const std::string_view name = cycle[step % cycle.size()];
        app.Key(app.Focus(), VK_TAB);
        EXPECT_EQ(app.Focus(), app.Item(Id_Of(qbc::frmMainDesign, name))) << "Tab to " << name;
    }
}

// Enter calculates without rewriting the box being typed in, so the caret stays.
TEST_F(MainWindow, EnterLeavesTheCaretWhereItWas)
{
    app.Click(Main_Id("chkHours"));
    app.Type(Main_Id("txtHours"), "1.5");
    PostMessageW(app.Item(Main_Id("txtHours")), EM_SETSEL, 1, 1);
    app.Key(app.Item(Main_Id("txtHours")), VK_RETURN);
    EXPECT_EQ(Text_Of(app.Item(Main_Id("txtForward"))), "90");
    DWORD start = 0, end = 0;
    SendMessageW(app.Item(Main_Id("txtHours")), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
        reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);
}

// A paste far past an edit control's default limit of 32767 characters
// arrives whole, and minutes that long stop the reverse calculation silently.
TEST_F(MainWindow, TakesALongPasteWhole)
{
    const auto length = [&] {
        return SendMessageW(app.Item(Main_Id("txtForward")), WM_GETTEXTLENGTH, 0, 0);
    };
    const std::string digits(40000, '9');
    Put_On_Clipboard(digits);
    app.Type(Main_Id("txtForward"), "");
    PostMessageW(app.Item(Main_Id("txtForward")), WM_PASTE, 0, 0);
    app.Settle();
    EXPECT_EQ(length(), static_cast<LRESULT>(digits.size())) << "characters pasted";
    app.Click(Main_Id("cmdReverse"));
    EXPECT_TRUE(app.No_Box());
    EXPECT_EQ(length(), static_cast<LRESULT>(digits.size())) << "txtForward unchanged";
    app.Type(Main_Id("txtForward"), "45");
    app.Click(Main_Id("cmdReverse"));
    EXPECT_EQ(Text_Of(app.Item(Main_Id("txtMinutes"))), "45") << "an ordinary entry afterwards";
}

// A paste past the boxes' bound, up to megabytes, is refused whole in every
// box: the text stays, and the window answers at once. One row a test, so
// that the shards share them.
struct RefusedPaste {
    const char* name;
    int check; // the box's check box, 0 for one always enabled
    int box;
    std::size_t characters;
};

class RefusesAPastePastTheBound : public MainWindow,
                                  public testing::WithParamInterface<RefusedPaste> { };

TEST_P(RefusesAPastePastTheBound, InTheBox)
{
    const RefusedPaste& row = GetParam();
    if (row.check && !app.Checked(row.check))
        app.Click(row.check);
    app.Type(row.box, "45");
    Put_On_Clipboard(std::string(row.characters, '9'));
    const double before = app.Cpu_Seconds();
    PostMessageW(app.Item(row.box), WM_PASTE, 0, 0);
    app.Settle();
    // The program's own CPU time, which a busy machine does not stretch: a
    // refusal costs milliseconds, a box that takes the text in lays out
    // megabytes for minutes, and even one over the bound for seconds.
    EXPECT_LT(app.Cpu_Seconds() - before, 1.0) << "CPU seconds to answer the paste";
    // The box holds what it held, so the text never reached it: there is
    // nothing for it to lay out or repaint afterwards, and no wait proves more.
    const std::string shown = app.Text(row.box);
    EXPECT_TRUE(shown == "45") << shown.size() << " characters shown";
}

constexpr std::size_t Huge = 10 * 1024 * 1024;
constexpr std::size_t One_Over = qbc::main_design::Edit_Box_Max_Length + 1;

INSTANTIATE_TEST_SUITE_P(Boxes, RefusesAPastePastTheBound,
    testing::Values(
        RefusedPaste { "txtMinutes_10MB", Main_Id("chkMinutes"), Main_Id("txtMinutes"), Huge },
        RefusedPaste {
            "txtMinutes_one_over", Main_Id("chkMinutes"), Main_Id("txtMinutes"), One_Over },
        RefusedPaste { "txtHours_10MB", Main_Id("chkHours"), Main_Id("txtHours"), Huge },
        RefusedPaste { "txtHours_one_over", Main_Id("chkHours"), Main_Id("txtHours"), One_Over },
        RefusedPaste { "txtDays_10MB", Main_Id("chkDays"), Main_Id("txtDays"), Huge },
        RefusedPaste { "txtDays_one_over", Main_Id("chkDays"), Main_Id("txtDays"), One_Over },
        RefusedPaste { "txtWeeks_10MB", Main_Id("chkWeeks"), Main_Id("txtWeeks"), Huge },
        RefusedPaste { "txtWeeks_one_over", Main_Id("chkWeeks"), Main_Id("txtWeeks"), One_Over },
        RefusedPaste { "txtForward_10MB", 0, Main_Id("txtForward"), Huge },
        RefusedPaste { "txtForward_one_over", 0, Main_Id("txtForward"), One_Over }),
    [](const testing::TestParamInfo<RefusedPaste>& info) { return std::string(info.param.name); });

// An insertion the box itself would cut short, as its context menu's Paste
// does, is taken back.
TEST_F(MainWindow, TakesBackAnInsertionPastTheBound)
{
    constexpr std::size_t bound = qbc::main_design::Edit_Box_Max_Length;
    HWND box = app.Item(Main_Id("txtForward"));
    app.Type(Main_Id("txtForward"), "45");
    const std::wstring past(bound, L'7');
    DWORD_PTR ignored;
    SendMessageTimeoutW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(past.c_str()),
        SMTO_NORMAL, 60000, &ignored);
    // The program takes the insertion back on a message it posts itself, and
    // Wine's edit control may take seconds over it on a busy machine: the
    // box is asked until it answers the two characters, for a minute at most.
    DWORD_PTR length = 0;
    for (int tries = 0; tries < 600; ++tries) {
        if (SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &length)
            && length == 2)
            break;
        Sleep(100);
    }
    EXPECT_EQ(length, 2u) << "an insertion cut short left " << length << " characters";
    EXPECT_EQ(app.Text(Main_Id("txtForward")), "45");
}

// Nothing on the command line changes the window.
// The dropped list: a top-level list window of the combo box's process.
HWND Dropped_List_Of(HWND window)
{
    DWORD program = 0;
    GetWindowThreadProcessId(window, &program);
    for (HWND list = nullptr; (list = FindWindowExW(nullptr, list, L"ComboLBox", nullptr));) {
        DWORD process = 0;
        GetWindowThreadProcessId(list, &process);
        if (process == program && IsWindowVisible(list))
            return list;
    }
    return nullptr;
}

TEST_F(MainWindow, DroppedPresetListShowsEveryPresetAtOnce)
{
    HWND combo = app.Item(Main_Id("lstPresets"));
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    app.Settle();
    HWND list = nullptr;
    ASSERT_TRUE(Wait_For([&] { return (list = Dropped_List_Of(app.main)) != nullptr; }));
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(count, static_cast<int>(qbc::PresetTable.size()));
    ASSERT_GT(row, 0);
    EXPECT_EQ(client.bottom / row, count) << "every preset shown, and no empty rows";
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) << "nothing to scroll to";
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(MainWindow, ReadsNoCommandLine)
{
    RECT plain;
    GetWindowRect(app.main, &plain);
    const LONG plain_style = GetWindowLongW(app.main, GWL_EXSTYLE);
    for (const wchar_t* arguments :
        { L"-reverse", L"/? --help 100", L"-style windows -platform x" }) {
        SCOPED_TRACE(std::string(arguments, arguments + wcslen(arguments)));
        Program other(Program_Path(), arguments);
        ASSERT_TRUE(other.running());
        RECT frame;
        GetWindowRect(other.main, &frame);
        EXPECT_EQ(Rect_Text(frame), Rect_Text(plain));
        EXPECT_EQ(GetWindowLongW(other.main, GWL_EXSTYLE), plain_style) << "no mirrored layout";
        EXPECT_EQ(Text_Of(other.main), qbc::Main_Caption());
        EXPECT_EQ(Text_Of(other.Item(Main_Id("txtForward"))), "0");
        EXPECT_EQ(Text_Of(other.Item(Main_Id("lstPresets"))), "Disable Presets");
        other.Click(Main_Id("cmdClose"));
        EXPECT_TRUE(other.Ended());
    }
}

// The disabled main window takes no input, but a close request that reaches
// it ends the program, closing About with it: a taskbar's Close window
// (SC_CLOSE), a task list's End task (WM_CLOSE), the end of the session.
TEST(MainWindowWithAbout, EndsOnAnyCloseRequest)
{
    struct Request {
        const char* name;
        UINT message;
        WPARAM wparam;
    };
    const Request requests[] = { { "SC_CLOSE", WM_SYSCOMMAND, SC_CLOSE },
        { "WM_CLOSE", WM_CLOSE, 0 }, { "WM_ENDSESSION", WM_ENDSESSION, TRUE } };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        Program other;
        ASSERT_TRUE(other.running());
        ASSERT_TRUE(Open_About(other));
        PostMessageW(other.main, request.message, request.wparam, 0);
        EXPECT_TRUE(other.Ended()) << "the program ends";
        EXPECT_EQ(other.Exit_Code(), 0u);
    }
}

// ---- the About window ----

class AboutWindow : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        about = Open_About(app);
        ASSERT_TRUE(about) << "the About window appears";
    }
    HWND Link(int id) const { return app.Item(id, about); }
    HWND about = nullptr;
};

TEST_F(AboutWindow, HasAFixedBorderAndCyclesLogoUpdateClose)
{
    const LONG style = GetWindowLongW(about, GWL_STYLE);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    const std::vector<std::string_view> cycle = user_cases::Tab_Cycle(facts::frmAbout);
    EXPECT_EQ(app.Focus(), app.Item(Id_Of(qbc::frmAboutDesign, cycle.front()), about));
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        const std::string_view name = cycle[step % cycle.size()];
        app.Key(app.Focus(), VK_TAB);
        EXPECT_EQ(app.Focus(), app.Item(Id_Of(qbc::frmAboutDesign, name), about))
            << "Tab to " << name;
    }
}

// What the logo shows, pixel for pixel, as one number.
std::uint64_t Picture_Of(HWND control)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    Count_Pixels(control, [&](int r, int g, int b) {
        hash = (hash ^ static_cast<std::uint64_t>(r << 16 | g << 8 | b)) * 0x100000001b3u;
        return false;
    });
    return hash;
}

// The window opens with the focus on the logo: it must show it, as every
// control that takes the focus does, and stop showing it when it goes.
TEST_F(AboutWindow, LogoShowsTheFocusWhileItHasIt)
{
    HWND logo = app.Item(About_Id("imgLogo"), about);
    ASSERT_EQ(app.Focus(), logo);
    app.Settle();
    const std::uint64_t focused = Picture_Of(logo);
    app.Key(logo, VK_TAB);
    ASSERT_TRUE(Wait_For([&] { return app.Focus() == app.Item(About_Id("cmdUpdate"), about); }));
    app.Settle();
    const std::uint64_t unfocused = Picture_Of(logo);
    EXPECT_NE(focused, unfocused) << "no focus mark while the logo has the focus";
    for (int i = 0; i < 2; ++i)
        app.Key(app.Focus(), VK_TAB);
    ASSERT_TRUE(Wait_For([&] { return app.Focus() == logo; }));
    app.Settle();
    EXPECT_EQ(Picture_Of(logo), focused) << "the same mark when the focus comes back";
}

TEST_F(AboutWindow, IsCentredFrameIncluded)
{
    Expect_Centred(about);
}

TEST_F(AboutWindow, LinkIsRedWhilePressedAndBlueOnRelease)
{
    HWND link = Link(About_Id("urlTindrel"));
    EXPECT_GT(Count_Pixels(link, Bluish), 20) << "blue";
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    app.Settle();
    Sleep(100);
    EXPECT_GT(Count_Pixels(link, Reddish), 20) << "red while pressed";
    EXPECT_EQ(Count_Pixels(link, Bluish), 0) << "no blue left while pressed";
    // The same red as the Qt program draws: the designed red, made dark
    // enough to read on the dialog's face.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const qbc::Rgb red = qbc::Legible_Color(
        qbc::Link_Pressed_Color, { GetRValue(face), GetGValue(face), GetBValue(face) });
    EXPECT_GT(
        Count_Pixels(link,
            [&](int r, int g, int b) { return r == red.red && g == red.green && b == red.blue; }),
        20)
        << "drawn in " << int(red.red) << "," << int(red.green) << "," << int(red.blue);
    // Released away from the label: no click, so no browser starts.
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
    app.Settle();
    Sleep(100);
    EXPECT_GT(Count_Pixels(link, Bluish), 20) << "blue again after release";
}

TEST_F(AboutWindow, LinkIsBlueAgainOnceItOpened)
{
    LinkRecorder links;
    ASSERT_TRUE(links.ready());
    links.Clear();
    HWND link = Link(About_Id("urlPellowinHome"));
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    app.Settle();
    EXPECT_EQ(links.Opened(1), std::vector { std::string(qbc::Pellowin_Home_Url) });
    EXPECT_GT(Count_Pixels(link, Bluish), 20);
    EXPECT_EQ(Count_Pixels(link, Reddish), 0);
}

TEST_F(AboutWindow, OpensAgainWithBothLinksBlue)
{
    // Left red when the window closes.
    PostMessageW(Link(About_Id("urlPellowinHome")), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    app.Settle();
    app.Click(About_Id("cmdClose"), about);
    ASSERT_TRUE(Wait_For([&] { return !IsWindow(about); }));
    about = Open_About(app);
    ASSERT_TRUE(about);
    for (int id : { About_Id("urlPellowinHome"), About_Id("urlTindrel") }) {
        EXPECT_GT(Count_Pixels(Link(id), Bluish), 20) << id;
        EXPECT_EQ(Count_Pixels(Link(id), Reddish), 0) << id;
    }
}

// ---- every listed window ----

// The place of a window in the list, each run with a program of its own.
class EveryWindow : public testing::TestWithParam<std::size_t> {
protected:
    const qbc::test::TestedWindow& window = qbc::test::Windows[GetParam()];
    Program app;
};

// Before any key is pressed, the focus is where the record says the window
// opens with it.
TEST_P(EveryWindow, OpensWithTheFocusOnItsFirstControl)
{
    ASSERT_TRUE(app.running());
    HWND shown = Open_Window(app, window);
    ASSERT_TRUE(shown) << window.name() << " appears";
    HWND first = GetDlgItem(shown, Id_Of(window.design, window.facts.first_focus));
    ASSERT_TRUE(first) << window.name() << " has no " << window.facts.first_focus;
    Wait_For([&] { return app.Focus() == first; }, 1000);
    const auto name_of = [&](HWND control) -> std::string_view {
        for (const qbc::ControlDesign& designed : window.design.controls)
            if (GetDlgItem(shown, Id_Of(window.design, designed.name)) == control)
                return designed.name;
        return "no control of the window";
    };
    EXPECT_EQ(name_of(app.Focus()), window.facts.first_focus);
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryWindow,
    testing::Range<std::size_t>(0, std::size(qbc::test::Windows)),
    [](const testing::TestParamInfo<std::size_t>& info) {
        return std::string(qbc::test::Windows[info.param].name());
    });

// ---- at the system DPI (run again at 144) ----

// Each listed window against the record, in twips scaled to the system DPI
// (15 to a pixel at 96) as worked out here.
class AtSystemDpi : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(System_Dpi_As_Wanted());
        ASSERT_TRUE(app.running());
        for (const qbc::test::TestedWindow& window : qbc::test::Windows) {
            shown.push_back(Open_Window(app, window));
            ASSERT_TRUE(shown.back()) << window.name();
        }
    }
    int px(int twips) const { return MulDiv(twips, dpi, 1440); }

    const int dpi = System_Dpi();
    Program app;
    std::vector<HWND> shown; // in the list's order
};

TEST_F(AtSystemDpi, ClientAreas)
{
    for (std::size_t i = 0; i < std::size(qbc::test::Windows); ++i) {
        const facts::WindowFact& want = qbc::test::Windows[i].facts;
        RECT client;
        GetClientRect(shown[i], &client);
        EXPECT_EQ(client.right, px(want.client_width)) << want.name << " width";
        EXPECT_EQ(client.bottom, px(want.client_height)) << want.name << " height";
    }
}

TEST_F(AtSystemDpi, ControlsLandOnTheirTwips)
{
    for (std::size_t i = 0; i < std::size(qbc::test::Windows); ++i) {
        const qbc::test::TestedWindow& window = qbc::test::Windows[i];
        for (const facts::ControlFact& control : window.facts.controls) {
            const int id = Id_Of(window.design, control.name);
            ASSERT_NE(id, 0) << window.name() << " has no " << control.name;
            RECT box;
            GetWindowRect(GetDlgItem(shown[i], id), &box);
            MapWindowPoints(nullptr, shown[i], reinterpret_cast<POINT*>(&box), 2);
            const facts::Rect p = window.facts.Client_Place(control);
            RECT want { px(p.left), px(p.top), px(p.left) + px(p.width), px(p.top) + px(p.height) };
            EXPECT_EQ(Rect_Text(box), Rect_Text(want)) << window.name() << "." << control.name;
        }
    }
}

std::string Class_Of(facts::Kind kind)
{
    switch (kind) {
    case facts::Kind::Frame:
    case facts::Kind::Check_Box:
    case facts::Kind::Push_Button:
        return "Button";
    case facts::Kind::Edit_Box:
        return "Edit";
    case facts::Kind::Drop_Down_List:
        return "ComboBox";
    case facts::Kind::Label:
    case facts::Kind::Link_Label:
        return "Static";
    case facts::Kind::Picture_Box:
        break;
    }
    return {};
}

TEST_F(AtSystemDpi, ControlsShowTheirRecord)
{
    for (std::size_t i = 0; i < std::size(qbc::test::Windows); ++i) {
        const qbc::test::TestedWindow& window = qbc::test::Windows[i];
        for (const facts::ControlFact& control : window.facts.controls) {
            SCOPED_TRACE(std::string(window.name()) + "." + std::string(control.name));
            HWND item = GetDlgItem(shown[i], Id_Of(window.design, control.name));
            ASSERT_TRUE(item);
            if (control.kind == facts::Kind::Link_Label) {
                EXPECT_EQ(Text_Of(item), qbc::test::Address_Of(control.shows));
            } else if (control.kind != facts::Kind::Picture_Box) {
                EXPECT_EQ(wine_test::Class_Of(item), Class_Of(control.kind));
                EXPECT_EQ(Text_Of(item), control.caption);
            }
            if (control.kind == facts::Kind::Drop_Down_List) {
                std::vector<std::string> entries, labels;
                const auto count = SendMessageW(item, CB_GETCOUNT, 0, 0);
                for (LRESULT entry = 0; entry < count; ++entry) {
                    wchar_t text[128] = {};
                    SendMessageW(item, CB_GETLBTEXT, WPARAM(entry), reinterpret_cast<LPARAM>(text));
                    entries.push_back(Narrow(text));
                }
                for (const facts::PresetFact& preset : facts::Presets)
                    labels.emplace_back(preset.label);
                EXPECT_EQ(entries, labels);
            }
        }
    }
}

// The pen width of the text as drawn: the most common length of a run of
// ink across a row of the control's pixels.
int Stroke_Width(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(screen, box.left + x, box.top + y));
    ReleaseDC(nullptr, screen);
    const COLORREF background = pixels.empty() ? 0 : pixels.back();
    const auto ink = [&](COLORREF c) {
        return std::abs(GetRValue(c) - GetRValue(background))
            + std::abs(GetGValue(c) - GetGValue(background))
            + std::abs(GetBValue(c) - GetBValue(background))
            > 200;
    };
    int runs[8] = {};
    for (int y = 0; y < height; ++y) {
        int run = 0;
        for (int x = 0; x <= width; ++x) {
            if (x < width && ink(pixels[std::size_t(y * width + x)])) {
                ++run;
            } else if (run > 0) {
                if (run < 8) // underlines and crossbars are no strokes
                    ++runs[run];
                run = 0;
            }
        }
    }
    return int(std::max_element(std::begin(runs) + 1, std::end(runs)) - std::begin(runs));
}

struct BoldCase {
    const char* name;
    bool on_about;
    int id;
    int regular_id; // a label of the same window in its regular weight
};

void PrintTo(const BoldCase& c, std::ostream* out)
{
    *out << c.name;
}

// Only the window under test is open, so nothing covers the labels compared.
class BoldFont : public testing::TestWithParam<BoldCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(System_Dpi_As_Wanted());
        ASSERT_TRUE(app.running());
        if (GetParam().on_about) {
            about = Open_About(app);
            ASSERT_TRUE(about);
        }
    }
    Program app;
    HWND about = nullptr;
};

// The design asks for bold here; what counts is the weight the user sees.
TEST_P(BoldFont, IsDrawnBold)
{
    const BoldCase& c = GetParam();
    HWND window = c.on_about ? about : app.main;
    HWND control = GetDlgItem(window, c.id);
    ASSERT_TRUE(control);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(100);

    // The font handle belongs to the program, and another process can read
    // neither its LOGFONT nor its metrics: the weight is judged from the
    // pixels drawn.
    const int stroke = Stroke_Width(control);
    const int regular = Stroke_Width(GetDlgItem(window, c.regular_id));
    EXPECT_GT(stroke, regular) << "strokes of " << stroke << " px beside " << regular
                               << " px of regular text";
}

INSTANTIATE_TEST_SUITE_P(Design, BoldFont,
    testing::Values(BoldCase { "lblEnter", false, Main_Id("lblEnter"), Main_Id("lblForward") },
        BoldCase { "lblBy", true, About_Id("lblBy"), About_Id("lblPellowinHome") },
        BoldCase {
            "urlPellowinHome", true, About_Id("urlPellowinHome"), About_Id("lblPellowinHome") },
        BoldCase { "urlTindrel", true, About_Id("urlTindrel"), About_Id("lblDrovask1") }),
    [](const testing::TestParamInfo<BoldCase>& info) { return std::string(info.param.name); });

// ---- under a locale that writes 1,5 (run with LC_ALL=de_DE.UTF-8) ----

class DecimalComma : public testing::Test {
protected:
    void SetUp() override
    {
        if (Locale_Decimal() != ",")
            GTEST_SKIP() << "needs a locale with a decimal comma";
        ASSERT_TRUE(app.running());
    }
    Program app;
};

TEST_F(DecimalComma, HoursAreReadWithTheLocalesSeparator)
{
    struct CommaCase {
        const char* hours;
        const char* expected;
        bool warning; // 1.5 is not a number here, so nothing to add up
    };
    for (const CommaCase& c :
        { CommaCase { "1,5", "90", false }, CommaCase { "1.5", "77", true } }) {
        SCOPED_TRACE(c.hours);
        app.Type(Main_Id("txtForward"), "77");
        if (!app.Checked(Main_Id("chkHours")))
            app.Click(Main_Id("chkHours"));
        app.Type(Main_Id("txtHours"), c.hours);
        app.Key(app.Item(Main_Id("txtHours")), VK_RETURN);
        if (c.warning) {
            const std::optional<Box> box = app.Message_Box();
            ASSERT_TRUE(box);
            EXPECT_FALSE(IsWindowEnabled(app.main)) << "main window disabled while the box is up";
            EXPECT_EQ(box->title, "Warning");
            EXPECT_EQ(box->text, Idiot_Text);
            EXPECT_EQ(box->icon, "exclamation");
            app.Dismiss(*box);
        } else {
            EXPECT_TRUE(app.No_Box());
        }
        EXPECT_EQ(Text_Of(app.Item(Main_Id("txtForward"))), c.expected);
    }
}

TEST_F(DecimalComma, CopiesAFractionWithAComma)
{
    Put_On_Clipboard("before");
    app.Type(Main_Id("txtForward"), "1,5");
    app.Click(Main_Id("cmdCopy"));
    EXPECT_TRUE(app.No_Box());
    EXPECT_EQ(Clipboard_Text(), "1,5");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Coordinates and the DPI as the DPI-aware program sees them.
    SetProcessDPIAware();
    return qbc::test::Run_Off_Main_Thread([&] {
        testing::InitGoogleTest(&argc, argv);
        if (argc == 2)
            SetEnvironmentVariableW(L"QBC_PROGRAM", argv[1]);
        else if (argc > 2) {
            std::printf("usage: qbc-wine-tests [GoogleTest flags] [PROGRAM.exe]\n");
            return 2;
        }
        return RUN_ALL_TESTS();
    });
}
