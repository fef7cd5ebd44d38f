#include "frmMainLogic.h"

#include "core/Presets.h"
#include "shell/Identity.h"

#include <utility>

namespace qbc {

namespace {

constexpr int Enter_Key = 13;

} // namespace

frmMainLogic::frmMainLogic(frmMainView& view, Desktop& desktop, NumFormat format)
    : m_view(view), m_desktop(desktop), m_format(std::move(format))
{
}

template <typename Handler>
void frmMainLogic::With_State(Handler handler)
{
    m_view.Read_State(m_state);
    handler();
    m_view.Show_State(m_state);
}

void frmMainLogic::Load()
{
    m_desktop.Init_XP_Controls();
    m_view.Set_Caption(Main_Caption());
    m_view.Select_Preset(0);
    Presets_Click(PresetTable[0].label);
}

void frmMainLogic::Check_Click(Unit)
{
    // Reading the new check value sets the enabled flag with it.
    With_State([] {});
}

void frmMainLogic::Unit_KeyPress(int char_code)
{
    if (char_code == Enter_Key)
        Forward_Click();
}

void frmMainLogic::Forward_KeyPress(int char_code)
{
    if (char_code == Enter_Key)
        Reverse_Click();
}

void frmMainLogic::Forward_Click()
{
    With_State([this] { Calculate_Forward(m_state, m_desktop, m_format); });
}

void frmMainLogic::Reverse_Click()
{
    With_State([this] { Calculate_Reverse(m_state, m_desktop, m_format); });
}

void frmMainLogic::Presets_Click(std::string_view selected)
{
    With_State([&] { Apply_Preset(m_state, selected, m_desktop, m_format); });
}

void frmMainLogic::Copy_Click()
{
    m_view.Read_State(m_state);
    const std::string& text = m_state.txtForward;
    const Converted<double> minutes = Text_To_Double(text, m_format);
    if (text.empty() || !minutes.ok() || minutes.value() < 1) {
        m_desktop.Show_Message(Nothing_To_Copy_Prompt, MessageIcon::Critical, Error_Title);
        return;
    }
    m_view.Set_Clipboard_Text(text);
}

void frmMainLogic::About_Click()
{
    m_view.Set_Enabled(false);
    m_view.Show_About();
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
