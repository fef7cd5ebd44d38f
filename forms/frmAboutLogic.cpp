#include "frmAboutLogic.h"

#include "core/MessageTexts.h"
#include "shell/Identity.h"

namespace qbc {

std::string_view Link_Target(Link link)
{
    return About_Links[Link_Index(link)].address;
}

AboutLinkLabel Link_Control(Link link)
{
    return About_Links[Link_Index(link)].label;
}

frmAboutLogic::frmAboutLogic(frmAboutView& view, frmMainLogic& main, Desktop& desktop)
    : m_view(view)
    , m_main(main)
    , m_desktop(desktop)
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

void frmAboutLogic::Link_MouseDown(Link link, MouseButton button, bool second_of_double)
{
    // The second press of a double click is no click of its own: one
    // double click opens the address once, not twice.
    m_click_pending = button == MouseButton::Left && !second_of_double;
    m_view.Set_Link_Color(link, Link_Pressed_Color);
}

void frmAboutLogic::Link_MouseUp(Link link, MouseButton button, bool over_label)
{
    const bool click = m_click_pending && button == MouseButton::Left && over_label;
    m_click_pending = false;
    // Blue again before the address opens.
    m_view.Set_Link_Color(link, Link_Color);
    if (click)
        m_desktop.Open_Link(Link_Target(link));
}

void frmAboutLogic::Unload()
{
    m_main.About_Unload();
}

} // namespace qbc
