// What a screen reader hears from the Windows program: each control's name,
// role, description and action, asked through oleacc from another process
// as a reader asks it, and the events it is sent.
#include "Pixels.h"
#include "Program.h"

#include "forms/AccessibleNames.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmAboutLogic.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"
#include "shell/Identity.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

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

// The program renames or describes the system's own object and changes
// nothing else of it: a reader still finds the control's window, role,
// state and value. (The list adds the value Wine's object lacks, and links
// and the logo their roles: tested below.)
TEST_F(ScreenReader, AnswersAllButTheNameAsTheSystemDoes)
{
    for (HWND control : { app.Item(Main_Id("txtMinutes")), app.Item(Main_Id("txtForward")),
             app.Item(Main_Id("cmdForward")) }) {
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

LONG Role_Of(HWND control)
{
    IAccessible* object = Client_Object(control);
    VARIANT role;
    VariantInit(&role);
    if (object) {
        object->get_accRole(Self(), &role);
        object->Release();
    }
    return role.vt == VT_I4 ? role.lVal : -1;
}

// Each button is described by the sentence beside it, each link by the
// line under it.
TEST_F(ScreenReader, DescribesWhatTheWindowSaysBesideEachControl)
{
    const std::pair<std::string_view, std::string> main[] = {
        { "cmdForward",
            "Forward calculation is to convert a real time ban length into minutes for your "
            "Quelvane server." },
        { "cmdReverse",
            "Reverse calculation is to convert minutes from your Quelvane server into a real time "
            "ban length." },
    };
    for (const auto& [name, description] : main)
        EXPECT_EQ(Ask(app.Item(Id_Of(frmMainDesign, name)), &IAccessible::get_accDescription),
            description)
            << name;
    HWND about = Open_About();
    ASSERT_TRUE(about) << "the About window appears";
    const std::pair<std::string_view, std::string> links[] = {
        { "urlPellowinHome", "The web site for my home network and misc files." },
        { "urlTindrel", "The original gaming service provider who I work for." },
    };
    for (const auto& [name, description] : links)
        EXPECT_EQ(
            Ask(app.Item(Id_Of(frmAboutDesign, name), about), &IAccessible::get_accDescription),
            description)
            << name;
}

// A link is a link, and its action opens it once; the logo is a picture.
TEST_F(ScreenReader, LinksAnswerAsLinksAndTheirActionOpensEachOnce)
{
    LinkRecorder recorder;
    ASSERT_TRUE(recorder.ready());
    HWND about = Open_About();
    ASSERT_TRUE(about) << "the About window appears";
    EXPECT_EQ(Role_Of(app.Item(About_Id("imgLogo"), about)), ROLE_SYSTEM_GRAPHIC);
    const std::pair<int, std::string_view> links[] = {
        { About_Id("urlPellowinHome"), Pellowin_Home_Url },
        { About_Id("urlTindrel"), Tindrel_Url },
    };
    for (const auto& [id, address] : links) {
        SCOPED_TRACE(std::string(address));
        HWND label = app.Item(id, about);
        EXPECT_EQ(Role_Of(label), ROLE_SYSTEM_LINK);
        IAccessible* link = Client_Object(label);
        ASSERT_TRUE(link);
        VARIANT state;
        VariantInit(&state);
        link->get_accState(Self(), &state);
        EXPECT_TRUE(state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_LINKED));
        EXPECT_EQ(Ask(link, &IAccessible::get_accDefaultAction), "Jump");
        recorder.Clear();
        EXPECT_EQ(link->accDoDefaultAction(Self()), S_OK);
        link->Release();
        app.Settle();
        EXPECT_EQ(recorder.Opened(1), std::vector { std::string(address) });
    }
    // Still the About window's, which keeps its focus.
    EXPECT_EQ(app.Focus(), app.Item(About_Id("imgLogo"), about));
}

// One line in the box, ending in an ellipsis where the address is wider
// than the box, read whole by a reader; a click opens the build's address
// whatever the label shows. The build's addresses first, then a long one
// given to each label as another program gives a control its text.
TEST_F(ScreenReader, LinkShowsItsAddressOnOneLineWithinItsBox)
{
    LinkRecorder recorder;
    ASSERT_TRUE(recorder.ready());
    HWND about = Open_About();
    ASSERT_TRUE(about) << "the About window appears";
    for (const std::string_view shows : { std::string_view(), user_cases::Long_Address }) {
        for (const AboutLink& row : About_Links) {
            SCOPED_TRACE(std::string(row.label.name()) + (shows.empty() ? "" : ", a long address"));
            HWND label = app.Item(Id_Of(row.label), about);
            if (!shows.empty()) {
                const std::wstring text = Widen(std::string(shows));
                DWORD_PTR ignored = 0;
                SendMessageTimeoutW(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                    SMTO_NORMAL, Answer_Deadline_Ms(), &ignored);
            }
            const std::string address = Text_Of(label);
            const facts::ControlFact& fact = *facts::frmAbout.find(row.label.name());
            const bool too_wide = Wider_Than_Box(address, *fact.font, fact.place.width);
            EXPECT_TRUE(shows.empty() || too_wide);

            RedrawWindow(about, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            app.Settle();
            Sleep(200);
            RECT box;
            GetWindowRect(label, &box);
            const Picture drawn = Grab(box);
            const user_cases::TextLine line = Line_Of(drawn);
            EXPECT_EQ(line.lines, 1);
            EXPECT_FALSE(line.at_right_edge) << "a glyph cut at the box's edge";
            EXPECT_EQ(line.ends_in_ellipsis, too_wide);
            Save_Picture(drawn, std::string(row.label.name()) + (shows.empty() ? "" : "-long"));

            EXPECT_EQ(Name_Of(label), address);
            recorder.Clear();
            PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            PostMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
            app.Settle();
            EXPECT_EQ(recorder.Opened(1), std::vector { std::string(row.address) });
        }
    }
}

// The events a reader in another process hears from the program.
class HeardEvents {
public:
    // From the process that owns the window.
    explicit HeardEvents(HWND window)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        s_heard = &m_heard;
        m_hook = SetWinEventHook(EVENT_OBJECT_SELECTION, Live_Region_Changed, nullptr, Record,
            process, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~HeardEvents()
    {
        UnhookWinEvent(m_hook);
        s_heard = nullptr;
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    bool hooked() const { return m_hook != nullptr; }

    // The events from the window since the last call, once a while has passed
    // with this thread taking the messages that bring them.
    std::vector<DWORD> From(HWND window)
    {
        for (int round = 0; round < 30; ++round) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            Sleep(10);
        }
        std::vector<DWORD> events;
        for (const Event& heard : m_heard)
            if (heard.window == window && heard.object == OBJID_CLIENT)
                events.push_back(heard.event);
        m_heard.clear();
        return events;
    }

    static constexpr DWORD Live_Region_Changed = 0x8019;

private:
    struct Event {
        DWORD event;
        HWND window;
        LONG object;
    };
    static void CALLBACK Record(
        HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD)
    {
        if (s_heard)
            s_heard->push_back({ event, window, object });
    }

    static inline std::vector<Event>* s_heard = nullptr;
    std::vector<Event> m_heard;
    HWINEVENTHOOK m_hook = nullptr;
};

bool Has_Uia_Notifications()
{
    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    return library && GetProcAddress(library, "UiaRaiseNotificationEvent");
}

// A result reaches a reader while the focus stays where it was. Wine has no
// UI Automation notifications, so the live-region change of the minutes
// box carries it, and the reader reads the box.
TEST_F(ScreenReader, EachResultReachesAReaderWithoutTheFocus)
{
    if (Has_Uia_Notifications())
        GTEST_SKIP() << "the system raises UI Automation notifications instead";
    HeardEvents events(app.main);
    ASSERT_TRUE(events.hooked());
    HWND minutes = app.Item(Main_Id("txtForward"));
    const auto live = std::vector<DWORD> { HeardEvents::Live_Region_Changed };
    const auto value = [&] { return Ask(minutes, &IAccessible::get_accValue); };

    app.Click(Main_Id("chkHours"));
    app.Type(Main_Id("txtHours"), "1.5");
    events.From(minutes);
    app.Click(Main_Id("cmdForward"));
    EXPECT_EQ(events.From(minutes), live) << "after Forward";
    EXPECT_EQ(value(), "90");

    app.Click(Main_Id("cmdCopy"));
    EXPECT_EQ(events.From(minutes), live) << "after Copy";

    // A warning speaks for itself.
    app.Click(Main_Id("chkHours"));
    app.Click(Main_Id("cmdForward"));
    const std::optional<Box> warning = app.Message_Box();
    ASSERT_TRUE(warning);
    app.Dismiss(*warning);
    EXPECT_EQ(events.From(minutes), std::vector<DWORD> {}) << "after a warning";

    HWND list = app.Item(Main_Id("lstPresets"));
    Focus(app, list);
    events.From(minutes);
    app.Key(list, VK_DOWN);
    EXPECT_EQ(events.From(minutes), live) << "after a preset";
    EXPECT_EQ(value(), "15");
    EXPECT_EQ(app.Focus(), list);
    // The list itself says its new choice.
    EXPECT_EQ(Ask(list, &IAccessible::get_accValue), "15 Minutes");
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
