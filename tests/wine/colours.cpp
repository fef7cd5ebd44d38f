// The Windows program under the user's colour scheme: every label, link and
// frame caption is drawn in the system's colours, or its designed hue made legible, on the
// window's face. Judged from the pixels on the screen, under the schemes a
// user picks at start and changed while the program runs.
#include "Pixels.h"
#include "Program.h"
#include "SetColours.h"

#include "forms/Contrast.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmAboutLogic.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace qbc::win32;
using namespace wine_test;

namespace {

struct SchemeColour {
    int element; // COLOR_BTNFACE...
    qbc::Rgb rgb;
};

struct Scheme {
    const char* name;
    std::vector<SchemeColour> colours; // none: the prefix's own
};

// The colours' names in HKCU\Control Panel\Colors.
const std::map<int, const wchar_t*> Colour_Names = {
    { COLOR_BTNFACE, L"ButtonFace" },
    { COLOR_BTNTEXT, L"ButtonText" },
    { COLOR_WINDOW, L"Window" },
    { COLOR_WINDOWTEXT, L"WindowText" },
    { COLOR_GRAYTEXT, L"GrayText" },
    { COLOR_BTNSHADOW, L"ButtonShadow" },
    { COLOR_3DDKSHADOW, L"ButtonDkShadow" },
    { COLOR_BTNHIGHLIGHT, L"ButtonHilight" },
    { COLOR_3DLIGHT, L"ButtonLight" },
    { COLOR_HIGHLIGHT, L"Hilight" },
    { COLOR_HIGHLIGHTTEXT, L"HilightText" },
};

const Scheme Default_Scheme { "default", {} };
// The README's dark greys, as docs/screenshots/take sets them.
const Scheme Dark_Scheme { "dark",
    { { COLOR_BTNFACE, { 53, 53, 53 } }, { COLOR_BTNTEXT, { 238, 238, 238 } },
        { COLOR_WINDOW, { 45, 45, 45 } }, { COLOR_WINDOWTEXT, { 238, 238, 238 } },
        { COLOR_GRAYTEXT, { 140, 140, 140 } }, { COLOR_BTNSHADOW, { 30, 30, 30 } },
        { COLOR_3DDKSHADOW, { 15, 15, 15 } }, { COLOR_BTNHIGHLIGHT, { 90, 90, 90 } },
        { COLOR_3DLIGHT, { 70, 70, 70 } }, { COLOR_HIGHLIGHT, { 53, 132, 228 } },
        { COLOR_HIGHLIGHTTEXT, { 255, 255, 255 } } } };
const Scheme High_Contrast_Black { "high_contrast_black",
    { { COLOR_BTNFACE, { 0, 0, 0 } }, { COLOR_BTNTEXT, { 255, 255, 255 } },
        { COLOR_WINDOW, { 0, 0, 0 } }, { COLOR_WINDOWTEXT, { 255, 255, 255 } },
        { COLOR_GRAYTEXT, { 63, 242, 0 } }, { COLOR_BTNSHADOW, { 128, 128, 128 } },
        { COLOR_3DDKSHADOW, { 255, 255, 255 } }, { COLOR_BTNHIGHLIGHT, { 255, 255, 255 } },
        { COLOR_3DLIGHT, { 255, 255, 255 } }, { COLOR_HIGHLIGHT, { 26, 235, 255 } },
        { COLOR_HIGHLIGHTTEXT, { 0, 0, 0 } } } };
const Scheme High_Contrast_White { "high_contrast_white",
    { { COLOR_BTNFACE, { 255, 255, 255 } }, { COLOR_BTNTEXT, { 0, 0, 0 } },
        { COLOR_WINDOW, { 255, 255, 255 } }, { COLOR_WINDOWTEXT, { 0, 0, 0 } },
        { COLOR_GRAYTEXT, { 96, 0, 0 } }, { COLOR_BTNSHADOW, { 128, 128, 128 } },
        { COLOR_3DDKSHADOW, { 0, 0, 0 } }, { COLOR_BTNHIGHLIGHT, { 0, 0, 0 } },
        { COLOR_3DLIGHT, { 0, 0, 0 } }, { COLOR_HIGHLIGHT, { 55, 0, 110 } },
        { COLOR_HIGHLIGHTTEXT, { 255, 255, 255 } } } };

qbc::Rgb From_Colorref(COLORREF colour)
{
    return { GetRValue(colour), GetGValue(colour), GetBValue(colour) };
}

qbc::Rgb From_Pixel(std::uint32_t pixel)
{
    return { std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel) };
}

std::string Rgb_Text(qbc::Rgb rgb)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

// The face the scheme gives the windows.
qbc::Rgb Face_Of(const Scheme& scheme)
{
    for (const SchemeColour& colour : scheme.colours)
        if (colour.element == COLOR_BTNFACE)
            return colour.rgb;
    return From_Colorref(GetSysColor(COLOR_BTNFACE)); // the driver's: the prefix's
}

// The scheme in the user's registry, which a program reads as it starts;
// put back afterwards.
class SchemeSetting {
public:
    explicit SchemeSetting(const Scheme& scheme)
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, nullptr, 0,
            KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
        for (const SchemeColour& colour : scheme.colours) {
            const wchar_t* name = Colour_Names.at(colour.element);
            wchar_t previous[32] = {};
            DWORD size = sizeof previous;
            const bool had = RegQueryValueExW(m_key, name, nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(previous), &size)
                == ERROR_SUCCESS;
            m_previous.push_back(
                { name, had ? std::optional<std::wstring>(previous) : std::nullopt });
            Write(name,
                Widen(std::to_string(colour.rgb.red) + " " + std::to_string(colour.rgb.green) + " "
                    + std::to_string(colour.rgb.blue)));
        }
    }
    ~SchemeSetting()
    {
        for (const auto& [name, value] : m_previous) {
            if (value)
                Write(name, *value);
            else
                RegDeleteValueW(m_key, name);
        }
        RegCloseKey(m_key);
    }
    SchemeSetting(const SchemeSetting&) = delete;
    SchemeSetting& operator=(const SchemeSetting&) = delete;

private:
    void Write(const wchar_t* name, const std::wstring& value)
    {
        RegSetValueExW(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    HKEY m_key = nullptr;
    std::vector<std::pair<const wchar_t*, std::optional<std::wstring>>> m_previous;
};

// Runs the function at that address of the program's process on a thread
// of its own; its exit code, or nothing when it did not end in time.
std::optional<DWORD> Run_Inside(const Program& app, const void* function, const void* argument)
{
    HANDLE thread = CreateRemoteThread(app.Process(), nullptr, 0,
        reinterpret_cast<LPTHREAD_START_ROUTINE>(const_cast<void*>(function)),
        const_cast<void*>(argument), 0, nullptr);
    if (!thread)
        return std::nullopt;
    std::optional<DWORD> code;
    if (WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0) {
        DWORD exit_code = 0;
        GetExitCodeThread(thread, &exit_code);
        code = exit_code;
    }
    CloseHandle(thread);
    return code;
}

// Copies the bytes into the program's memory; freed with the program.
void* Copy_Inside(const Program& app, const void* data, std::size_t size)
{
    void* remote =
        VirtualAllocEx(app.Process(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote)
        WriteProcessMemory(app.Process(), remote, data, size, nullptr);
    return remote;
}

// The user picking another scheme while the program runs: the colours set
// from inside the program (see set_colours.cpp), and Wine's record of them
// for programs started later removed afterwards.
class SchemeChange {
public:
    explicit SchemeChange(const Program& app)
        : m_app(app)
    {
        wchar_t driver[MAX_PATH];
        GetModuleFileNameW(nullptr, driver, MAX_PATH);
        m_dll = driver;
        m_dll.replace(m_dll.find_last_of(L'\\') + 1, std::wstring::npos, L"qbc-set-colours.dll");
    }
    ~SchemeChange()
    {
        RegDeleteTreeW(HKEY_CURRENT_USER,
            L"Software\\Wine\\Temporary System Parameters\\Control Panel\\Colors");
    }
    SchemeChange(const SchemeChange&) = delete;
    SchemeChange& operator=(const SchemeChange&) = delete;

    testing::AssertionResult Set(const Scheme& scheme)
    {
        if (!m_set_colours) {
            // The DLL lies at the same offset from its base in both processes;
            // kernel32, and so LoadLibraryW, at the same address.
            HMODULE local = LoadLibraryW(m_dll.c_str());
            const auto* function = local
                ? reinterpret_cast<const char*>(GetProcAddress(local, "Set_Colours"))
                : nullptr;
            if (!function)
                return testing::AssertionFailure() << "no Set_Colours in qbc-set-colours.dll";
            const void* path =
                Copy_Inside(m_app, m_dll.c_str(), (m_dll.size() + 1) * sizeof(wchar_t));
            const auto load = reinterpret_cast<const void*>(
                GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"));
            const std::optional<DWORD> base = Run_Inside(m_app, load, path);
            if (!base || *base == 0)
                return testing::AssertionFailure() << "the program did not load the DLL";
            m_set_colours = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(*base))
                + (function - reinterpret_cast<const char*>(local));
        }
        ColourRequest request {};
        for (const SchemeColour& colour : scheme.colours) {
            request.elements[request.count] = colour.element;
            request.values[request.count] = RGB(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
            ++request.count;
        }
        const std::optional<DWORD> error =
            Run_Inside(m_app, m_set_colours, Copy_Inside(m_app, &request, sizeof request));
        if (!error || *error != 0)
            return testing::AssertionFailure() << "SetSysColors in the program failed";
        m_app.Settle();
        Sleep(200);
        return testing::AssertionSuccess();
    }

private:
    const Program& m_app;
    std::wstring m_dll;
    const void* m_set_colours = nullptr;
};

// The colours of a label's box: what most of it is, and the colour that
// stands out most from that among those at least a few pixels have, so
// that a stray pixel makes no text.
struct Ink {
    qbc::Rgb background;
    qbc::Rgb text;
    double ratio = 1; // 1 where nothing stands out: no text to see
};

Ink Ink_Of(const Picture& picture, const RECT& box)
{
    constexpr int Fewest_Pixels = 8;
    std::map<std::uint32_t, int> counts;
    for (int y = std::max(0, int(box.top)); y < std::min(picture.height, int(box.bottom)); ++y)
        for (int x = std::max(0, int(box.left)); x < std::min(picture.width, int(box.right)); ++x)
            ++counts[picture.at(x, y)];
    Ink ink {};
    int most = 0;
    for (const auto& [pixel, count] : counts)
        if (count > most)
            most = count, ink.background = From_Pixel(pixel);
    ink.text = ink.background;
    for (const auto& [pixel, count] : counts) {
        const double ratio = qbc::Contrast_Ratio(From_Pixel(pixel), ink.background);
        if (count >= Fewest_Pixels && ratio > ink.ratio)
            ink.ratio = ratio, ink.text = From_Pixel(pixel);
    }
    return ink;
}

// Where a control shows text that the window colours, if it does: a label
// or link in its box, a frame in the start of its caption, at 96 dpi, where
// the frame's line leaves a gap for it.
std::optional<RECT> Text_Box(
    HWND window, const qbc::WindowDesign& design, const qbc::ControlDesign& control)
{
    const RECT box = Place_Of(GetDlgItem(window, Id_Of(design, control.name)), window);
    switch (control.kind) {
    case qbc::ControlKind::Label:
    case qbc::ControlKind::Link_Label:
        return box;
    case qbc::ControlKind::Frame:
        return RECT { box.left + 9, box.top, box.left + 39, box.top + 13 };
    default:
        return std::nullopt;
    }
}

// Every label, link and frame caption of the window reads at 4.5:1 on the
// face.
void Expect_Legible(const Picture& picture, HWND window, const qbc::WindowDesign& design,
    qbc::Rgb face, const std::string& where)
{
    for (const qbc::ControlDesign& control : design.controls) {
        const std::optional<RECT> box = Text_Box(window, design, control);
        if (!box)
            continue;
        const Ink ink = Ink_Of(picture, *box);
        EXPECT_GE(ink.ratio, qbc::Legible_Contrast)
            << control.name << " " << where << ": " << Rgb_Text(ink.text) << " on "
            << Rgb_Text(ink.background);
        EXPECT_EQ(Rgb_Text(ink.background), Rgb_Text(face))
            << control.name << " " << where << ": on the face";
    }
}

class ColourScheme : public testing::TestWithParam<const Scheme*> { };

void PrintTo(const Scheme* scheme, std::ostream* out)
{
    *out << scheme->name;
}

TEST_P(ColourScheme, EveryTextReadsOnTheFace)
{
    const Scheme& scheme = *GetParam();
    const SchemeSetting setting(scheme);
    Program app;
    ASSERT_TRUE(app.running());
    const qbc::Rgb face = Face_Of(scheme);
    Expect_Legible(Client_Picture(app, app.main), app.main, qbc::frmMainDesign, face, "in frmMain");
    Save_Screenshot(app.main, std::string("main-") + scheme.name);

    HWND about = Open_About(app);
    ASSERT_TRUE(about);
    Expect_Legible(Client_Picture(app, about), about, qbc::frmAboutDesign, face, "in frmAbout");
    Save_Screenshot(about, std::string("about-") + scheme.name);
    // Pressed, in the designed red made legible, then released away from it
    // so that nothing opens.
    for (const qbc::AboutLink& row : qbc::About_Links) {
        HWND link = GetDlgItem(about, Id_Of(row.label));
        PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        app.Settle();
        Sleep(100);
        const Ink ink = Ink_Of(Client_Now(about), Place_Of(link, about));
        EXPECT_GE(ink.ratio, qbc::Legible_Contrast)
            << Text_Of(link) << " pressed: " << Rgb_Text(ink.text) << " on "
            << Rgb_Text(ink.background);
        EXPECT_GT(ink.text.red, ink.text.blue) << Text_Of(link) << " pressed: red";
        PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
        app.Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ColourScheme,
    testing::Values(&Default_Scheme, &Dark_Scheme, &High_Contrast_Black, &High_Contrast_White),
    [](const testing::TestParamInfo<const Scheme*>& info) {
        return std::string(info.param->name);
    });

// The user picks another scheme while both windows are open: each is drawn
// again in the new colours, without the driver asking for a repaint.
TEST(ColourSchemeChange, BothWindowsRepaintInTheNewColours)
{
    Program app;
    ASSERT_TRUE(app.running());
    SchemeChange change(app);
    ASSERT_TRUE(change.Set(High_Contrast_Black));
    Expect_Legible(Client_Now(app.main), app.main, qbc::frmMainDesign, Face_Of(High_Contrast_Black),
        "in frmMain after the change to high contrast black");

    HWND about = Open_About(app);
    ASSERT_TRUE(about);
    ASSERT_TRUE(change.Set(High_Contrast_White));
    Expect_Legible(Client_Now(about), about, qbc::frmAboutDesign, Face_Of(High_Contrast_White),
        "in frmAbout after the change to high contrast white");
    ASSERT_TRUE(change.Set(Dark_Scheme));
    Expect_Legible(Client_Now(about), about, qbc::frmAboutDesign, Face_Of(Dark_Scheme),
        "in frmAbout after the change to dark");
}

} // namespace
