// The texts of tests/cases/HostileTexts.h through every way another program
// puts text into the Windows program's boxes: the clipboard by each paste
// key and by the context menu's Paste (WM_PASTE), a screen reader setting
// the box's value through its accessible object, and another program's
// edits (EM_REPLACESEL, WM_SETTEXT). The Qt window tests play the same
// texts through the Qt program's ways in.
#include "Program.h"

#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"
#include "tests/cases/HostileTexts.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <cctype>
#include <string>

using namespace qbc::win32;
using namespace wine_test;

namespace {

struct RouteCase {
    const user_cases::HostileText* text;
    std::string route;
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << '"' << c.text->name << "\" by " << c.route;
}

std::wstring Utf16(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(),
        static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

// What a screen reader does to set a box's text: the value of the box's
// client object, as the program answers for it.
void Set_Value_As_A_Reader(HWND box, const std::wstring& text)
{
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(
        box, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object));
    ASSERT_TRUE(object) << "the box has an accessible object";
    VARIANT self {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    object->put_accValue(self, value);
    SysFreeString(value);
    object->Release();
}

// The whole text, however long.
std::string Whole_Text(HWND box)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, Answer_Deadline_Ms(), &length);
    std::wstring text(length + 1, L'\0');
    SendMessageTimeoutW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
        SMTO_NORMAL, Answer_Deadline_Ms(), &length);
    text.resize(length);
    return std::string(text.begin(), text.end());
}

class OtherPrograms : public testing::TestWithParam<RouteCase> {
protected:
    void SetUp() override
    {
        if (Locale_Decimal() != ".")
            GTEST_SKIP() << "written for a locale with a decimal point";
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_TRUE(app.running()) << "the main window appears";
    }
    void TearDown() override { CoUninitialize(); }
    Program app;
};

// Each text taken by the paste rule or refused whole, whichever way it
// comes, and the window still answering afterwards.
TEST_P(OtherPrograms, EveryRouteObeysTheRules)
{
    const RouteCase& c = GetParam();
    const int id = Id_Of(qbc::frmMainDesign, "txtForward");
    HWND box = app.Item(id);
    app.Type(id, "77");
    Focus(app, box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    app.Settle();

    const std::wstring wide = Utf16(c.text->text);
    // Wine 8 cannot carry megabytes in a message to another process: the
    // program receiving it dies inside Wine, before any code of its own (a
    // screen reader's value comes through COM, and arrives).
    const bool message = c.route == "EM_REPLACESEL" || c.route == "WM_SETTEXT";
    if (message && wide.size() > 1024 * 1024)
        GTEST_SKIP() << "megabytes in a message to another process";
    DWORD_PTR ignored;
    if (c.route == "Ctrl+V" || c.route == "Shift+Insert" || c.route == "WM_PASTE")
        Put_On_Clipboard(c.text->text);
    if (c.route == "Ctrl+V")
        Press({ 'V', false, false, true, false });
    else if (c.route == "Shift+Insert")
        Press({ VK_INSERT, true, true, false, false });
    else if (c.route == "WM_PASTE")
        PostMessageW(box, WM_PASTE, 0, 0);
    else if (c.route == "screen reader")
        Set_Value_As_A_Reader(box, wide);
    else
        SendMessageTimeoutW(box, c.route == "WM_SETTEXT" ? WM_SETTEXT : EM_REPLACESEL, TRUE,
            reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL, 60000, &ignored);
    app.Settle();
    ASSERT_FALSE(app.Ended(0)) << "the program keeps running";

    const std::string shown = Whole_Text(box);
    const std::string expected = c.text->held.value_or("77");
    EXPECT_TRUE(shown == expected)
        << shown.size() << " characters shown, " << expected.size() << " expected";
    // A refused text never reached the box (it holds what it held), so there
    // is nothing for it to lay out or repaint: no wait proves more.

    app.Type(id, "45");
    app.Key(box, VK_RETURN);
    EXPECT_EQ(app.Text(Id_Of(qbc::frmMainDesign, "txtMinutes")), "45");
}

std::vector<RouteCase> All_Routes()
{
    std::vector<RouteCase> cases;
    for (const char* route :
        { "Ctrl+V", "Shift+Insert", "WM_PASTE", "EM_REPLACESEL", "WM_SETTEXT", "screen reader" })
        for (const user_cases::HostileText& text : user_cases::Hostile_Texts())
            cases.push_back({ &text, route });
    return cases;
}

std::string Test_Name(const testing::TestParamInfo<RouteCase>& info)
{
    std::string name;
    for (char c : info.param.text->name + " by " + info.param.route)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Texts, OtherPrograms, testing::ValuesIn(All_Routes()), Test_Name);

} // namespace
