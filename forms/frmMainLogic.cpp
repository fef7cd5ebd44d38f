#include "frmMainLogic.h"

#include "core/MessageTexts.h"
#include "core/Presets.h"
#include "forms/Keys.h"
#include "forms/frmMainDesign.h"
#include "shell/Identity.h"

#include <ranges>
#include <utility>

namespace qbc {

namespace {

constexpr MainEditBox Forward_Box = "txtForward";
// Where the focus goes when the control that had it cannot take it back: where
// the window put it first.
constexpr MainControl First_Focus = MainControl::At(First_Focus_Index(frmMainDesign)).value();

void Show_Text(frmMainView& view, MainEditBox control, const std::string& text)
{
    if (view.Text(control) != text)
        view.Set_Text(control, text);
}

// Passes each message on and notes that one was shown: a calculation that
// warned has no result to tell.
class NotedMessages final : public Messages {
public:
    explicit NotedMessages(Messages& messages)
        : m_messages(messages)
    {
    }
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override
    {
        shown = true;
        m_messages.Show_Message(prompt, icon, title);
    }
    bool shown = false;

private:
    Messages& m_messages;
};

// The minutes as the window reads them: the box, then the label beside it.
std::string Minutes_Said(const BanState& state)
{
    return state.txtForward + " minutes.";
}

// The ticked rows, each its value and unit: "1 Hours, 40 Minutes.".
std::string Rows_Said(const BanState& state)
{
    std::string said;
    // Largest first, as a length is said.
    for (const UnitRowControls& row : Unit_Rows | std::views::reverse) {
        const UnitRow& values = state.row(row.unit);
        if (!values.checked())
            continue;
        if (!said.empty())
            said += ", ";
        said += values.text + " " + std::string(row.check.design().caption);
    }
    return said.empty() ? std::string("No time.") : said + ".";
}

} // namespace

void Read_State(const frmMainView& view, BanState& state)
{
    for (const UnitRowControls& row : Unit_Rows) {
        state.row(row.unit).Set_Checked(view.Check_Value(row.check));
        state.row(row.unit).text = view.Text(row.box);
    }
    state.txtForward = view.Text(Forward_Box);
}

void Show_State(frmMainView& view, const BanState& state)
{
    for (const UnitRowControls& row : Unit_Rows) {
        const UnitRow& values = state.row(row.unit);
        if (view.Check_Value(row.check) != values.checked())
            view.Set_Check_Value(row.check, values.checked());
        if (view.Is_Enabled(row.box) != values.enabled())
            view.Set_Control_Enabled(row.box, values.enabled());
        Show_Text(view, row.box, values.text);
    }
    Show_Text(view, Forward_Box, state.txtForward);
}

frmMainLogic::frmMainLogic(frmMainView& view, Desktop& desktop, NumFormat format)
    : m_view(view)
    , m_desktop(desktop)
    , m_format(std::move(format))
{
}

template <typename Handler> void frmMainLogic::With_State(Handler handler)
{
    Read_State(m_view, m_state);
    handler();
    Show_State(m_view, m_state);
}

void frmMainLogic::Load()
{
    m_desktop.Init_XP_Controls();
    m_view.Set_Caption(Main_Caption());
    m_view.Select_Preset(0);
    Apply(0, false);
}

void frmMainLogic::Check_Click(Unit)
{
    // Reading the new check value sets the enabled flag with it.
    With_State([] {});
}

void frmMainLogic::Unit_KeyPress(int char_code)
{
    if (char_code == Enter_Char_Code)
        Forward_Click();
}

void frmMainLogic::Forward_KeyPress(int char_code)
{
    if (char_code == Enter_Char_Code)
        Reverse_Click();
}

void frmMainLogic::Forward_Click()
{
    NotedMessages messages(m_desktop);
    With_State([&] { Calculate_Forward(m_state, messages, m_format); });
    if (!messages.shown)
        m_view.Announce(Minutes_Said(m_state));
}

void frmMainLogic::Reverse_Click()
{
    NotedMessages messages(m_desktop);
    With_State([&] { Calculate_Reverse(m_state, messages, m_format); });
    if (!messages.shown)
        m_view.Announce(Rows_Said(m_state));
}

void frmMainLogic::Apply(std::size_t index, bool announce)
{
    if (index >= PresetTable.size())
        return;
    m_applied_preset = index;
    NotedMessages messages(m_desktop);
    With_State([&] { Apply_Preset(m_state, PresetTable[index].label, messages, m_format); });
    // The entry too: a closed list that changes says nothing of itself
    // under Qt 6.4. A preset of no minutes only clears the rows.
    if (announce && !messages.shown) {
        const Preset& preset = PresetTable[index];
        m_view.Announce(std::string(preset.label)
            + (preset.minutes != 0 ? ": " + Minutes_Said(m_state) : std::string(".")));
    }
}

void frmMainLogic::Presets_Selection_Change(std::size_t index, bool dropped)
{
    // The closed list changes its entry on a key or the wheel, and that is a
    // pick; a toolkit that reports the pick as well reports the same entry
    // again, which is then already applied.
    if (!dropped && index != m_applied_preset)
        Apply(index);
}

void frmMainLogic::Presets_Pick(std::size_t index)
{
    Apply(index);
}

void frmMainLogic::Presets_Close_Up()
{
    m_view.Select_Preset(m_applied_preset);
}

void frmMainLogic::Copy_Click()
{
    Read_State(m_view, m_state);
    const std::string& text = m_state.txtForward;
    const Converted<double> minutes = Text_To_Double(text, m_format);
    if (text.empty() || !minutes.ok() || minutes.value() < 1) {
        m_desktop.Show_Message(Nothing_To_Copy_Prompt, MessageIcon::Critical, Error_Title);
        return;
    }
    m_view.Set_Clipboard_Text(text);
    m_view.Announce("Copied " + Minutes_Said(m_state));
}

void frmMainLogic::About_Click()
{
    // Disabling the window may take its focus away; remember where it was.
    m_focus_before_about = m_view.Focused_Control();
    m_view.Set_Enabled(false);
    m_view.Show_About();
}

void frmMainLogic::About_Unload()
{
    // The window comes back from wherever the user put it meanwhile.
    m_view.Restore();
    m_view.Set_Enabled(true);
    const bool can_return = m_focus_before_about && m_view.Is_Enabled(*m_focus_before_about);
    m_view.Take_Focus(can_return ? *m_focus_before_about : First_Focus);
}

void frmMainLogic::Close_Click()
{
    m_desktop.End_Program();
}

void frmMainLogic::Unload()
{
    m_desktop.End_Program();
}

} // namespace qbc
