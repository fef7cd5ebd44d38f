#include "frmAboutLogic.h"

#include "shell/Identity.h"

namespace qbc {

std::string_view Link_Target(Link link)
{
    return link == Link::PellowinHome ? Pellowin_Home_Url : Tindrel_Url;
}

frmAboutLogic::frmAboutLogic(frmAboutView& view, frmMainView& main, Desktop& desktop)
    : m_view(view), m_main(main), m_desktop(desktop)
{
}

void frmAboutLogic::Load()
{
    m_desktop.Init_XP_Controls();
    m_view.Set_Caption(About_Caption());
}

void frmAboutLogic::Update_Click()
{
    m_desktop.Show_Message(Not_Implemented_Prompt, MessageIcon::Exclamation, Warning_Title);
}

void frmAboutLogic::Link_MouseDown(Link link)
{
    m_view.Set_Link_Color(link, Link_Pressed_Color);
}

void frmAboutLogic::Link_MouseUp(Link link)
{
    m_view.Set_Link_Color(link, Link_Color);
}

void frmAboutLogic::Link_Click(Link link)
{
    m_desktop.Open_Link(Link_Target(link));
}

void frmAboutLogic::Unload()
{
    m_main.Set_Enabled(true);
    m_main.Take_Focus();
}

} // namespace qbc
