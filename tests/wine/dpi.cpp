// The Windows program at each DPI: started at 96, 120, 144, 192 and 240 dpi, and
// told of a new DPI while it runs, as Windows tells it when the window moves
// to a monitor of another scale or the scale changes. Each test sets the DPI
// of the programs it starts itself. QBC_SCREENSHOTS, when it names a folder,
// receives each window as a BMP at each DPI, to be looked at.
#include "OpenWindow.h"
#include "Pixels.h"
#include "Program.h"

#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

using namespace qbc::win32;
using namespace wine_test;

namespace {

// The prefix's DPI, which a program reads as it starts: set for the programs
// the test starts, and put back afterwards.
class DpiSetting {
public:
    explicit DpiSetting(int dpi)
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
            KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
        DWORD size = sizeof m_previous;
        m_had = RegQueryValueExW(m_key, L"LogPixels", nullptr, nullptr,
                    reinterpret_cast<BYTE*>(&m_previous), &size)
            == ERROR_SUCCESS;
        Write(static_cast<DWORD>(dpi));
    }
    ~DpiSetting()
    {
        if (m_had)
            Write(m_previous);
        else
            RegDeleteValueW(m_key, L"LogPixels");
        RegCloseKey(m_key);
    }
    DpiSetting(const DpiSetting&) = delete;
    DpiSetting& operator=(const DpiSetting&) = delete;

private:
    void Write(DWORD dpi)
    {
        RegSetValueExW(
            m_key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    HKEY m_key = nullptr;
    DWORD m_previous = 96;
    bool m_had = false;
};

using WindowUnderTest = qbc::test::TestedWindow;

const WindowUnderTest& Main_Window = qbc::test::Windows[0];

std::vector<const WindowUnderTest*> Listed_Windows()
{
    std::vector<const WindowUnderTest*> windows;
    for (const WindowUnderTest& window : qbc::test::Windows)
        windows.push_back(&window);
    return windows;
}

struct Geometry {
    RECT client;
    std::vector<RECT> controls; // in the design's order
};

Geometry Geometry_Of(HWND window, const WindowUnderTest& under_test)
{
    Geometry geometry {};
    GetClientRect(window, &geometry.client);
    for (const qbc::ControlDesign& control : under_test.design.controls)
        geometry.controls.push_back(
            Place_Of(GetDlgItem(window, Id_Of(under_test.design, control.name)), window));
    return geometry;
}

// Every control on its recorded twips at the DPI, and the client area the
// recorded one.
void Expect_Designed(HWND window, const WindowUnderTest& under_test, int dpi)
{
    const auto px = [dpi](int twips) { return MulDiv(twips, dpi, 1440); };
    const facts::WindowFact& facts = under_test.facts;
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, px(facts.client_width))
        << under_test.name() << " client width at " << dpi << " dpi";
    EXPECT_EQ(client.bottom, px(facts.client_height))
        << under_test.name() << " client height at " << dpi << " dpi";
    for (const facts::ControlFact& control : facts.controls) {
        const facts::Rect place = facts.Client_Place(control);
        const RECT box =
            Place_Of(GetDlgItem(window, Id_Of(under_test.design, control.name)), window);
        const RECT want { px(place.left), px(place.top), px(place.left) + px(place.width),
            px(place.top) + px(place.height) };
        EXPECT_EQ(Rect_Text(box), Rect_Text(want))
            << control.name << " in " << under_test.design.name << " at " << dpi << " dpi";
    }
}

void Expect_Same_Geometry(const Geometry& got, const Geometry& want, const WindowUnderTest& w)
{
    EXPECT_EQ(Rect_Text(got.client), Rect_Text(want.client)) << w.design.name << " client area";
    for (std::size_t i = 0; i < want.controls.size(); ++i)
        EXPECT_EQ(Rect_Text(got.controls[i]), Rect_Text(want.controls[i]))
            << w.design.controls[i].name;
}

// Pixels outside the rectangles left out that differ; -1 for another size.
int Differing_Pixels(const Picture& a, const Picture& b, std::span<const RECT> left_out)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const POINT at { x, y };
            const auto i = static_cast<std::size_t>(y * a.width + x);
            if ((a.pixels[i] & 0xffffff) != (b.pixels[i] & 0xffffff)
                && std::none_of(left_out.begin(), left_out.end(),
                    [&](const RECT& box) { return PtInRect(&box, at); }))
                ++count;
        }
    }
    return count;
}

// Pictures that should be alike, kept to be looked at when they are not.
void Expect_Alike(const Picture& got, const Picture& want, const std::string& name,
    std::span<const RECT> left_out = {})
{
    const int differing = Differing_Pixels(got, want, left_out);
    EXPECT_EQ(differing, 0) << name << ": pixels that differ (-1: another size)";
    if (differing != 0) {
        Save_Picture(got, name + "-got");
        Save_Picture(want, name + "-wanted");
    }
}

// Sends a message whose lParam points at a T, with the T in the program's
// own memory (Wine passes such a pointer on unchanged), and reads the T back.
template <typename T>
T Send_Pointing_At(const Program& app, HWND window, UINT message, WPARAM wparam, T value)
{
    const HANDLE process = app.Process();
    void* remote =
        VirtualAllocEx(process, nullptr, sizeof value, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    WriteProcessMemory(process, remote, &value, sizeof value, nullptr);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(
        window, message, wparam, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &ignored);
    ReadProcessMemory(process, remote, &value, sizeof value, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    app.Settle();
    return value;
}

// The driver reads the program's windows unscaled, whatever DPI each runs at.
class PerMonitor : public testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    }
    void TearDown() override { SetThreadDpiAwarenessContext(m_previous); }

private:
    DPI_AWARENESS_CONTEXT m_previous = nullptr;
};

// ---- started at each DPI ----

class StartedAt : public PerMonitor, public testing::WithParamInterface<int> { };

TEST_P(StartedAt, EveryControlLandsOnItsTwips)
{
    const int dpi = GetParam();
    DpiSetting setting(dpi);
    Program app;
    ASSERT_TRUE(app.running());
    for (const WindowUnderTest& under_test : qbc::test::Windows) {
        HWND window = Open_Window(app, under_test);
        ASSERT_TRUE(window) << under_test.name();
        Expect_Designed(window, under_test, dpi);
        Save_Screenshot(window, std::string(under_test.name()) + "-" + std::to_string(dpi));
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, StartedAt, testing::Values(96, 120, 144, 192, 240),
    [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// ---- text that grows with the window ----

// The control's box as drawn, with the window moved so the box is on the
// screen: at 240 dpi the main window is wider than Wine's desktop.
Picture Drawn_Box(const Program& app, HWND window, HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    RECT frame;
    GetWindowRect(window, &frame);
    const int screen_width = GetSystemMetrics(SM_CXSCREEN);
    const int screen_height = GetSystemMetrics(SM_CYSCREEN);
    if (box.left < 0 || box.top < 0 || box.right > screen_width || box.bottom > screen_height) {
        SetWindowPos(window, nullptr, frame.left - box.left, frame.top - box.top, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        app.Settle();
        Sleep(100);
        GetWindowRect(control, &box);
    }
    // A box wider than the screen is cut there; its text is not as wide.
    box.right = std::min<LONG>(box.right, screen_width);
    return Grab(box);
}

// Labels in one line, whose text is neither wrapped nor squeezed.
bool Single_Line_Text(const qbc::ControlDesign& control)
{
    return (control.kind == qbc::ControlKind::Label && !control.word_wrap)
        || control.kind == qbc::ControlKind::Link_Label;
}

// Each one-line text on one line in its box at every DPI, no glyph cut at
// its edge. One that fits its box at the design's size shows whole and
// grows with the DPI. One wider than its box there (an address a
// distributor configured) ends in an ellipsis at that size, and elsewhere
// stays in its box: the link font may be up to a tenth smaller there to keep
// it whole.
TEST_F(PerMonitor, TextGrowsWithTheDpiAndStaysInItsBox)
{
    std::map<std::string, int> at_96;
    for (const int dpi : { 96, 120, 144, 192, 240 }) {
        DpiSetting setting(dpi);
        Program app;
        ASSERT_TRUE(app.running());
        for (const WindowUnderTest* under_test : Listed_Windows()) {
            HWND window = Open_Window(app, *under_test);
            ASSERT_TRUE(window);
            for (const qbc::ControlDesign& control : under_test->design.controls) {
                if (!Single_Line_Text(control))
                    continue;
                const std::string name(control.name);
                HWND item = GetDlgItem(window, Id_Of(under_test->design, control.name));
                const user_cases::TextLine line = Line_Of(Drawn_Box(app, window, item));
                EXPECT_FALSE(line.at_right_edge) << name << " cut at " << dpi << " dpi";
                EXPECT_EQ(line.lines, 1) << name << " at " << dpi << " dpi";
                const facts::ControlFact& fact = *under_test->facts.find(control.name);
                const bool too_wide = Wider_Than_Box(
                    Text_Of(item), fact.font.value_or(Dialog_Font), fact.place.width);
                if (too_wide) {
                    EXPECT_TRUE(dpi != 96 || line.ends_in_ellipsis)
                        << name << ", wider than its box";
                    continue;
                }
                EXPECT_FALSE(line.ends_in_ellipsis) << name << " at " << dpi << " dpi";
                if (dpi == 96) {
                    at_96[name] = line.width();
                    continue;
                }
                // Within a tenth of the width at 96 dpi scaled up.
                const double linear = at_96[name] * dpi / 96.0;
                EXPECT_NEAR(line.width(), linear, linear / 10)
                    << name << " at " << dpi << " dpi (" << at_96[name] << " px at 96)";
            }
        }
    }
}

// ---- told of a new DPI ----

class DpiChange : public PerMonitor, public testing::WithParamInterface<const WindowUnderTest*> {
protected:
    HWND Window_Of(const Program& app) const { return Open_Window(app, *GetParam()); }
};

// What Windows does when the window's DPI changes: it asks the window for
// its size at the new DPI, then suggests that size at a new place.
RECT Change_Dpi(const Program& app, HWND window, int dpi, POINT to)
{
    const SIZE size = Send_Pointing_At(app, window, WM_GETDPISCALEDSIZE, dpi, SIZE {});
    const RECT suggested { to.x, to.y, to.x + size.cx, to.y + size.cy };
    Send_Pointing_At(app, window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), suggested);
    return suggested;
}

TEST_P(DpiChange, LaysTheWindowOutAgainFrom96To144AndBack)
{
    const WindowUnderTest& under_test = *GetParam();
    const std::string name(under_test.design.name);

    // The window as a program started at 144 dpi draws it.
    Geometry started_at_144;
    Picture picture_at_144;
    {
        DpiSetting setting(144);
        Program app;
        ASSERT_TRUE(app.running());
        HWND window = Window_Of(app);
        ASSERT_TRUE(window);
        started_at_144 = Geometry_Of(window, under_test);
        picture_at_144 = Client_Picture(app, window);
    }

    DpiSetting setting(96);
    Program app;
    ASSERT_TRUE(app.running());
    HWND window = Window_Of(app);
    ASSERT_TRUE(window);
    const Geometry started_at_96 = Geometry_Of(window, under_test);
    const Picture picture_at_96 = Client_Picture(app, window);

    RECT before;
    GetWindowRect(window, &before);
    const RECT suggested = Change_Dpi(app, window, 144, { before.left - 60, before.top - 40 });
    {
        SCOPED_TRACE("at 144 dpi");
        Expect_Designed(window, under_test, 144);
        Expect_Same_Geometry(Geometry_Of(window, under_test), started_at_144, under_test);
        RECT frame;
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, suggested.left) << "takes the suggested place";
        EXPECT_EQ(frame.top, suggested.top) << "takes the suggested place";
        // Wine draws a check box's box and a drop-down list's arrow at the
        // size its metrics give them, which follow the DPI the process
        // started at: those controls are compared by their place alone.
        std::vector<RECT> own_metrics;
        for (std::size_t i = 0; i < under_test.design.controls.size(); ++i) {
            const qbc::ControlKind kind = under_test.design.controls[i].kind;
            if (kind == qbc::ControlKind::Check_Box || kind == qbc::ControlKind::Drop_Down_List)
                own_metrics.push_back(started_at_144.controls[i]);
        }
        Expect_Alike(Client_Picture(app, window), picture_at_144, name + "-like-started-at-144",
            own_metrics);
        Save_Screenshot(window, name + "-96-to-144");
    }

    Change_Dpi(app, window, 96, { before.left, before.top });
    {
        SCOPED_TRACE("back at 96 dpi");
        Expect_Designed(window, under_test, 96);
        Expect_Same_Geometry(Geometry_Of(window, under_test), started_at_96, under_test);
        RECT frame;
        GetWindowRect(window, &frame);
        EXPECT_EQ(Rect_Text(frame), Rect_Text(before)) << "where and as large as it started";
        Expect_Alike(Client_Picture(app, window), picture_at_96, name + "-like-started-at-96");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DpiChange, testing::ValuesIn(Listed_Windows()),
    [](const testing::TestParamInfo<const WindowUnderTest*>& info) {
        return std::string(info.param->name());
    });

// Minimised, the main window keeps its place and takes the new size once
// restored.
TEST_F(PerMonitor, MinimisedMainWindowTakesTheNewDpiWhenRestored)
{
    DpiSetting setting(96);
    Program app;
    ASSERT_TRUE(app.running());
    HWND window = app.main;
    RECT before;
    GetWindowRect(window, &before);
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(Wait_For([&] { return IsIconic(window) != FALSE; }));
    RECT icon;
    GetWindowRect(window, &icon);
    Change_Dpi(app, window, 144, { icon.left, icon.top });
    PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(Wait_For([&] { return !IsIconic(window); }));
    app.Settle();
    Expect_Designed(window, Main_Window, 144);
    RECT frame;
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, before.left);
    EXPECT_EQ(frame.top, before.top);
}

} // namespace
