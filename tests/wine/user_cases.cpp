// The cases of tests/cases/UserCases.h on the Windows program; the Qt window
// tests play the same cases on the Qt window.
#include "OpenWindow.h"
#include "Program.h"

#include "core/Presets.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/DialogIds.h"
#include "tests/cases/Rows.h"
#include "tests/cases/UserCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <span>

namespace user_cases {
// GoogleTest names a failing case by its name, not its bytes.
void PrintTo(const UserCase& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}
} // namespace user_cases

using namespace qbc::win32;
using namespace wine_test;
using user_cases::Do;

namespace {

// Splits the chord, then looks for the key in the table and, failing that, takes a single letter.
// "Ctrl+V" gives key 'V' with ctrl set and extended false. Any other key gives nullopt, which
// Press_In turns into a failed test.
std::optional<Keystroke> Keystroke_Of(const std::string& text)
{
    const user_cases::Chord chord = user_cases::Parse_Chord(text);
    struct Named {
        std::string_view name;
        WORD key;
        bool extended;
    };
    // The extended flag tells apart keys that share a virtual key code: Return and the keypad's
    // Enter are both VK_RETURN, and the arrows, Home and End would without it be those of the
    // numeric keypad.
    static const Named keys[] = { { "Return", VK_RETURN, false }, { "Enter", VK_RETURN, true },
        { "Esc", VK_ESCAPE, false }, { "Tab", VK_TAB, false }, { "Up", VK_UP, true },
        { "Down", VK_DOWN, true }, { "Home", VK_HOME, true }, { "End", VK_END, true },
        { "F4", VK_F4, false } };
    Keystroke stroke { 0, false, chord.shift, chord.ctrl, chord.alt };
    for (const Named& key : keys)
        if (chord.key == key.name)
            stroke.key = key.key, stroke.extended = key.extended;
    // The virtual key codes of letters are their upper-case ASCII codes, so "v" and "V" both give
    // 'V'. The cast keeps a negative char out of isalpha, where it is undefined.
    if (chord.key.size() == 1 && std::isalpha(static_cast<unsigned char>(chord.key[0])))
        stroke.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(chord.key[0])));
    if (stroke.key == 0)
        return std::nullopt;
    return stroke;
}

// Every word but "critical" becomes Exclamation, so Take_Boxes checks the word itself as well.
user_cases::Icon Icon_Of(const std::string& icon)
{
    return icon == "critical" ? user_cases::Icon::Critical : user_cases::Icon::Exclamation;
}

std::string Describe(const std::vector<user_cases::Message>& messages)
{
    std::string text;
    for (const user_cases::Message& m : messages)
        text += "[" + m.title + " / " + m.text + " / "
            + (m.icon == user_cases::Icon::Critical ? "critical" : "exclamation") + "] ";
    return text.empty() ? "none" : text;
}

// Each test gets its own fixture and so its own m_app and an empty m_shown, while the link
// recorder is shared by the suite. Runs plays the steps through Play, gathers message boxes with
// Take_Boxes after each, and then compares the windows with what the case expects.
class UserCase : public testing::TestWithParam<user_cases::UserCase> {
public:
    static void SetUpTestSuite() { s_links = std::make_unique<LinkRecorder>(); }
    static void TearDownTestSuite() { s_links.reset(); }

protected:
    void SetUp() override
    {
        if (Locale_Decimal() != ".")
            GTEST_SKIP() << "the cases are written for a locale with a decimal point";
        ASSERT_TRUE(s_links->ready()) << "cannot replace the https handler";
        // The recorder outlives each case, so openings left from the case before must go first.
        s_links->Clear();
        Put_On_Clipboard(std::string(user_cases::Clipboard_Before));
        ASSERT_TRUE(m_app.running()) << "the main window appears";
    }

    // Looked up afresh at each call, since windows other than the main one come and go during a
    // case. A null result is read as "not open".
    HWND Window(const qbc::test::TestedWindow& window) const
    {
        return window.is_start_window() ? m_app.main : Shown_Window(m_app, window);
    }
    HWND About() const { return Window(*qbc::test::Find_Window("frmAbout")); }

    // Turns a case's name into a live handle. A name without a control part stands for the window
    // itself, as a Close step needs; null means the window is not shown or has no such control.
    HWND Control(const std::string& name) const
    {
        const user_cases::Place place = user_cases::Place_Of(name);
        HWND window = Window(*place.window);
        if (!window || place.control.empty())
            return window;
        const int id = Id_Of(place.window->design, place.control);
        return id ? GetDlgItem(window, id) : nullptr;
    }

    // The reverse of Control, for naming the focused control. The window is settled before the id
    // is looked up, because an id only has meaning within its own window.
    std::string Name_Of(HWND control) const
    {
        if (!control)
            return "(none)";
        const int id = GetDlgCtrlID(control);
        for (const qbc::test::TestedWindow& listed : qbc::test::Windows) {
            HWND window = Window(listed);
            // IsChild is false for the window itself, hence the separate comparison.
            if (!window || (control != window && !IsChild(window, control)))
                continue;
            if (const qbc::ControlDesign* design = Design_Of(listed.design, id))
                return user_cases::Case_Name(listed, design->name);
        }
        return "(control " + std::to_string(id) + ")";
    }

    std::string Rows_Shown() const
    {
        return user_cases::Rows_Text([&](auto check, auto box) {
            HWND shown = Control(std::string(box.name()));
            return user_cases::ShownRow {
                SendMessageW(Control(std::string(check.name())), BM_GETCHECK, 0, 0) == BST_CHECKED,
                IsWindowEnabled(shown) != FALSE, Text_Of(shown)
            };
        });
    }

    // A message box that came up is read, checked to block its owner, and
    // dismissed with OK.
    void Take_Boxes()
    {
        // Loops because dismissing one box can bring up the next.
        while (std::optional<Box> box = m_app.Message_Box_Now()) {
            // Must be looked at before Dismiss, since a modal box's owner is enabled again once
            // the box closes.
            HWND owner = GetWindow(box->window, GW_OWNER);
            EXPECT_TRUE(owner && !IsWindowEnabled(owner))
                << "the window under \"" << box->title << "\" takes no input";
            m_shown.push_back({ box->title, box->text, Icon_Of(box->icon) });
            EXPECT_TRUE(box->icon == "critical" || box->icon == "exclamation") << box->icon;
            m_app.Dismiss(*box);
        }
    }

    void Press_In(HWND control, const std::string& key)
    {
        const std::optional<Keystroke> stroke = Keystroke_Of(key);
        // A failed assertion leaves only this method. The callers carry on until Runs sees
        // HasFatalFailure after the step.
        ASSERT_TRUE(stroke) << "no such key: " << key;
        // The dropped list has the keyboard.
        const bool dropped = SendMessageW(Control("lstPresets"), CB_GETDROPPEDSTATE, 0, 0) != 0;
        if (!dropped)
            Focus(m_app, control);
        // Press names no window: the keys go to whatever has the keyboard, so the focus has to be
        // right by now.
        Press(*stroke);
        m_app.Settle();
    }

    // Chooses a preset by keyboard alone: F4 drops the list, arrows move the selection, Return
    // takes it. Relies on the list holding the presets in the order of PresetTable.
    void Pick(const std::string& label)
    {
        const auto found = std::find_if(qbc::PresetTable.begin(), qbc::PresetTable.end(),
            [&](const qbc::Preset& preset) { return preset.label == label; });
        ASSERT_NE(found, qbc::PresetTable.end()) << label;
        HWND list = Control("lstPresets");
        Press_In(list, "F4");
        ASSERT_NE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "F4 drops the list";
        // With entry 2 selected, entry 5 is +3, three times Down; from 4 to 1 is -3, three times
        // Up. With nothing selected CB_GETCURSEL gives -1, so entry 0 is one Down away.
        const auto steps =
            (found - qbc::PresetTable.begin()) - SendMessageW(list, CB_GETCURSEL, 0, 0);
        for (long step = 0; step < std::abs(steps); ++step)
            Press_In(list, steps > 0 ? "Down" : "Up");
        Press_In(list, "Return");
        ASSERT_EQ(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "Return closes the list";
    }

    void Mouse_Click(HWND control, bool twice)
    {
        RECT box;
        GetClientRect(control, &box);
        // Client coordinates near the left edge at half height: a control 20 pixels high is
        // clicked at (6, 10).
        const LPARAM at = MAKELPARAM(6, box.bottom / 2);
        PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(control, WM_LBUTTONUP, 0, at);
        if (twice) {
            // The system reports the second press as a double click where the
            // window class asks for them.
            const bool doubles = (GetClassLongW(control, GCL_STYLE) & CS_DBLCLKS) != 0;
            // Windows does not pair posted presses into double clicks, so the message it would
            // have sent is picked here.
            PostMessageW(control, doubles ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, at);
            PostMessageW(control, WM_LBUTTONUP, 0, at);
        }
        m_app.Settle();
    }

    void Play(const user_cases::Step& step)
    {
        // Handled before the control lookup because the step's control field holds a preset's
        // label here, which Control could not resolve.
        if (step.what == Do::Pick) {
            Pick(step.control);
            return;
        }
        HWND control = Control(step.control);
        ASSERT_TRUE(control) << "no control " << step.control;
        switch (step.what) {
        case Do::Click:
            Mouse_Click(control, false);
            break;
        case Do::Double_Click:
            Mouse_Click(control, true);
            break;
        case Do::Type:
            ASSERT_TRUE(IsWindowEnabled(control)) << step.control << " takes typing";
            Focus(m_app, control);
            m_app.Type(GetDlgCtrlID(control), step.text);
            // A Type step is only for text the box takes unchanged; text it alters or refuses
            // fails here.
            ASSERT_EQ(Text_Of(control), step.text);
            break;
        case Do::Key:
            Press_In(control, step.text);
            break;
        case Do::Paste:
            ASSERT_TRUE(IsWindowEnabled(control)) << step.control << " takes a paste";
            Put_On_Clipboard(step.text);
            Focus(m_app, control);
            // Selects the whole text so that the paste replaces it, and lets that settle before
            // the key is pressed.
            PostMessageW(control, EM_SETSEL, 0, -1);
            m_app.Settle();
            Press_In(control, "Ctrl+V");
            break;
        case Do::Close:
            // The same command as Close in the window's system menu.
            PostMessageW(control, WM_SYSCOMMAND, SC_CLOSE, 0);
            m_app.Settle();
            break;
        case Do::Pick:
            break;
        }
    }

    static std::unique_ptr<LinkRecorder> s_links;
    Program m_app;
    std::vector<user_cases::Message> m_shown;
};

std::unique_ptr<LinkRecorder> UserCase::s_links;

// Expectations a case leaves unset or empty are not checked, except the messages, which are
// compared even when none are expected.
TEST_P(UserCase, Runs)
{
    const user_cases::UserCase& c = GetParam();
    for (const user_cases::Step& step : c.steps) {
        SCOPED_TRACE(step.control + " " + step.text);
        Play(step);
        if (HasFatalFailure())
            return;
        // A window the step opened comes up before the next step.
        if ((step.what == Do::Key && step.text == "Alt+A")
            || (step.what == Do::Click && step.control == "cmdAbout"))
            Wait_For([&] { return About() != nullptr; });
        // An open box would keep its owner disabled and so block the following steps.
        Take_Boxes();
    }

    // No window is left to read after this, so only the exit code is compared.
    if (c.ended) {
        ASSERT_TRUE(m_app.Ended()) << "the program ends";
        EXPECT_EQ(m_app.Exit_Code(), 0u);
        return;
    }
    ASSERT_FALSE(m_app.Ended(0)) << "the program keeps running";
    if (c.about_open) {
        EXPECT_TRUE(Wait_For([&] { return (About() != nullptr) == *c.about_open; }))
            << "About " << (*c.about_open ? "open" : "closed");
    }
    if (c.focus) {
        // The wait only gives the focus time to arrive; its result is dropped because the
        // comparison below reports both names.
        Wait_For([&] { return Name_Of(m_app.Focus()) == *c.focus; }, 1000);
        EXPECT_EQ(Name_Of(m_app.Focus()), *c.focus) << "focus";
    }
    // The main window given back is the active one, in the foreground.
    if (c.about_open == false) {
        // Reached only when about_open holds false; an unset value does not equal false.
        EXPECT_TRUE(Wait_For([&] { return IsWindowEnabled(m_app.main) != FALSE; }))
            << "main window enabled";
        EXPECT_EQ(m_app.Active(), m_app.main) << "main window active";
        EXPECT_EQ(GetForegroundWindow(), m_app.main) << "main window in the foreground";
        EXPECT_TRUE(m_app.Focus() && IsChild(m_app.main, m_app.Focus()))
            << "focus in the main window";
    }
    if (!c.rows.empty()) {
        EXPECT_EQ(Rows_Shown(), c.rows);
    }
    for (const user_cases::Named& text : c.texts)
        EXPECT_EQ(Text_Of(Control(text.control)), text.value) << text.control;
    for (const user_cases::Named& enabled : c.enabled) {
        HWND control = Control(enabled.control);
        ASSERT_TRUE(control) << enabled.control;
        EXPECT_EQ(IsWindowEnabled(control) ? "true" : "false", enabled.value) << enabled.control;
    }
    // Compared as whole lists in order of appearance, so a missing, extra or misplaced box fails
    // the case.
    EXPECT_TRUE(m_shown == c.messages)
        << "messages shown: " << Describe(m_shown) << "\nexpected: " << Describe(c.messages);
    if (c.clipboard) {
        EXPECT_EQ(Clipboard_Text(), *c.clipboard);
    }
    // Only a press on a link can open one; waiting for stray openings costs time.
    const bool links_pressed =
        std::any_of(c.steps.begin(), c.steps.end(), [](const user_cases::Step& step) {
            return step.control.find(".url") != std::string::npos;
        });
    // A pressed link that should open nothing is still checked, against an empty list.
    if (links_pressed || !c.links.empty()) {
        EXPECT_EQ(s_links->Opened(c.links.size()), c.links) << "links opened";
    }
}

// GoogleTest takes only letters, digits and underscores in these names, so each run of other
// characters becomes one underscore: "Esc, then Alt+A" gives "Esc_then_Alt_A". Two cases must
// differ in more than punctuation, as duplicate names are rejected.
std::string Test_Name(const testing::TestParamInfo<user_cases::UserCase>& info)
{
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    // A name ending in punctuation, such as "Paste (empty)", would otherwise end in an underscore.
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, UserCase, testing::ValuesIn(user_cases::All()), Test_Name);

} // namespace
