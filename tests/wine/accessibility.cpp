// What a screen reader hears from the Windows program: each control's name,
// asked through oleacc from another process, as a reader asks it.
#include "Program.h"

#include "forms/AccessibleNames.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"
#include "shell/Identity.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <map>

using namespace qbc;
using namespace qbc::win32;
using namespace wine_test;

namespace {

constexpr int Main_Id(MainControl control)
{
    return Id_Of(control);
}
constexpr int About_Id(AboutControl control)
{
    return Id_Of(control);
}

// The caption of a control of the window, as it is spoken.
std::string Caption(const WindowDesign& design, std::string_view control)
{
    return Spoken(design.find(control)->caption);
}

// The names the Qt program gives the same controls: each the caption of
// the control that names it. A combo box is named by its label, as on
// Windows the Qt program names it too.
std::map<std::string_view, std::string> Main_Names()
{
    const auto caption = [](std::string_view control) { return Caption(frmMainDesign, control); };
    std::map<std::string_view, std::string> names = {
        { "txtForward", caption("fraMinutes") },
        { "lstPresets", caption("lblPreset") },
    };
    for (const UnitRowControls& unit : Unit_Rows) {
        names[unit.check.name()] = caption(unit.check.name());
        names[unit.box.name()] = caption(unit.check.name());
    }
    for (const std::string_view button :
        { "cmdCopy", "cmdForward", "cmdReverse", "cmdAbout", "cmdClose" })
        names[button] = caption(button);
    return names;
}

std::map<std::string_view, std::string> About_Names()
{
    return {
        { "imgLogo", std::string(App_Title) + " logo" },
        { "urlPellowinHome", std::string(Pellowin_Home_Url) },
        { "urlTindrel", std::string(Tindrel_Url) },
        { "cmdUpdate", Caption(frmAboutDesign, "cmdUpdate") },
        { "cmdClose", Caption(frmAboutDesign, "cmdClose") },
    };
}

// What a user tabs to, clicks or presses: every control but the frames
// and the plain labels.
bool Operated(const ControlDesign& control)
{
    return Takes_Focus(control.kind) || control.kind == ControlKind::Link_Label;
}

VARIANT Self()
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

std::string Take(BSTR text)
{
    std::string narrow = Narrow(text);
    SysFreeString(text);
    return narrow;
}

// The control's client object as a reader gets it: the program's answer
// if it gives one, else the system's.
IAccessible* Client_Object(HWND control)
{
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
        reinterpret_cast<void**>(&object));
    return object;
}

using Text_Property = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

// What the object answers, or what went wrong.
std::string Ask(IAccessible* object, Text_Property property)
{
    if (!object)
        return "(no object)";
    BSTR text = nullptr;
    const HRESULT answered = (object->*property)(Self(), &text);
    if (answered != S_OK)
        return "(none: " + std::to_string(answered) + ")";
    return Take(text);
}

std::string Ask(HWND control, Text_Property property)
{
    IAccessible* object = Client_Object(control);
    const std::string answer = Ask(object, property);
    if (object)
        object->Release();
    return answer;
}

// Role, state, place and value, as one line.
std::string Everything_But_The_Name(IAccessible* object)
{
    if (!object)
        return "(no object)";
    VARIANT role, state;
    object->get_accRole(Self(), &role);
    object->get_accState(Self(), &state);
    LONG left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, Self());
    return "role " + std::to_string(role.lVal) + ", state " + std::to_string(state.lVal) + ", at "
        + std::to_string(left) + ", " + std::to_string(top) + " " + std::to_string(width) + " x "
        + std::to_string(height) + ", value " + Ask(object, &IAccessible::get_accValue);
}

std::string Name_Of(HWND control)
{
    return Ask(control, &IAccessible::get_accName);
}

class ScreenReader : public testing::Test {
protected:
    void SetUp() override
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_TRUE(app.running()) << "the main window appears";
    }
    void TearDown() override { CoUninitialize(); }

    void Expect_Names(HWND window, const WindowDesign& design,
        const std::map<std::string_view, std::string>& names) const
    {
        for (const ControlDesign& control : design.controls) {
            if (!Operated(control))
                continue;
            SCOPED_TRACE(std::string(control.name));
            const auto name = names.find(control.name);
            ASSERT_NE(name, names.end()) << "a control with no name written here";
            EXPECT_EQ(Name_Of(app.Item(Id_Of(design, control.name), window)), name->second);
        }
    }

    HWND Open_About() const
    {
        app.Alt(app.main, 'a');
        HWND about = nullptr;
        Wait_For([&] { return (about = app.Find_Window("About ")) != nullptr; });
        app.Settle();
        return about;
    }

    Program app;
};

TEST_F(ScreenReader, NamesEveryControlOfTheMainWindow)
{
    Expect_Names(app.main, frmMainDesign, Main_Names());
    // A box answers its value beside its name, ticked or not.
    EXPECT_EQ(Ask(app.Item(Main_Id("txtForward")), &IAccessible::get_accValue), "0");
    app.Click(Main_Id("chkHours"));
    app.Type(Main_Id("txtHours"), "1.5");
    EXPECT_EQ(Name_Of(app.Item(Main_Id("txtHours"))), Caption(frmMainDesign, "chkHours"));
    EXPECT_EQ(Ask(app.Item(Main_Id("txtHours")), &IAccessible::get_accValue), "1.5");
}

TEST_F(ScreenReader, NamesEveryControlOfTheAboutWindowWhereItsFocusStarts)
{
    HWND about = Open_About();
    ASSERT_TRUE(about) << "the About window appears";
    ASSERT_EQ(app.Focus(), app.Item(About_Id("imgLogo"), about));
    Expect_Names(about, frmAboutDesign, About_Names());
}

// The program renames the system's own object and changes nothing else
// of it: a reader still finds the control's window, role, state and value.
TEST_F(ScreenReader, AnswersAllButTheNameAsTheSystemDoes)
{
    HWND about = Open_About();
    ASSERT_TRUE(about) << "the About window appears";
    for (HWND control : { app.Item(Main_Id("txtMinutes")), app.Item(Main_Id("txtForward")),
             app.Item(Main_Id("lstPresets")), app.Item(About_Id("imgLogo"), about) }) {
        SCOPED_TRACE(Class_Of(control) + " " + std::to_string(GetDlgCtrlID(control)));
        IAccessible* answered = Client_Object(control);
        IAccessible* system = nullptr;
        CreateStdAccessibleObject(
            control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&system));
        ASSERT_TRUE(answered && system);
        HWND found = nullptr;
        EXPECT_EQ(WindowFromAccessibleObject(answered, &found), S_OK);
        EXPECT_EQ(found, control);
        EXPECT_EQ(Everything_But_The_Name(answered), Everything_But_The_Name(system));
        answered->Release();
        system->Release();
    }
}

// Start-up stays as quick as a program without a screen reader: oleacc
// comes in only once one asks.
TEST_F(ScreenReader, LoadsOleaccOnlyOnceAsked)
{
    app.Settle();
    EXPECT_EQ(app.Module_Path(L"oleacc.dll"), L"") << "loaded at start-up";
    EXPECT_EQ(Name_Of(app.Item(Main_Id("txtMinutes"))), Caption(frmMainDesign, "chkMinutes"));
    EXPECT_NE(app.Module_Path(L"oleacc.dll"), L"") << "answered without oleacc";
}

} // namespace
