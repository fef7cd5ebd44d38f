// What the About window does on each event, independent of the toolkit.
#pragma once

#include "forms/frmAboutDesign.h"
#include "forms/frmMainLogic.h"
#include "shell/Desktop.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace qbc {

enum class Link { Pellowin_Home, Tindrel };

// The About window's links, in the order of Link: the label that shows each
// and the address it opens. A front end keeps each link's colour at its
// place in this table.
struct AboutLink {
    Link link;
    AboutLinkLabel label;
    std::string_view address;
};
inline constexpr AboutLink About_Links[] = {
    { Link::Pellowin_Home, "urlPellowinHome", Pellowin_Home_Url },
    { Link::Tindrel, "urlTindrel", Tindrel_Url },
};

constexpr std::size_t Link_Index(Link link)
{
    return static_cast<std::size_t>(link);
}

constexpr bool Links_In_Order()
{
    for (std::size_t index = 0; index < std::size(About_Links); ++index)
        if (Link_Index(About_Links[index].link) != index)
            return false;
    return true;
}
static_assert(Links_In_Order());

enum class MouseButton { Left, Right, Middle };

// The address a link label shows and opens.
std::string_view Link_Target(Link link);
// The label that shows the link.
AboutLinkLabel Link_Control(Link link);

class frmAboutView {
public:
    virtual ~frmAboutView() = default;
    virtual void Set_Caption(std::string_view caption) = 0;
    virtual void Set_Link_Color(Link link, Rgb color) = 0;
};

class frmAboutLogic {
public:
    frmAboutLogic(frmAboutView& view, frmMainLogic& main, Desktop& desktop);

    void Load();
    void Update_Click();
    // A press on a link label; second_of_double for the press that makes a
    // double click, which the toolkits report apart.
    void Link_MouseDown(Link link, MouseButton button, bool second_of_double = false);
    // The release that follows, over the label or not.
    void Link_MouseUp(Link link, MouseButton button, bool over_label);
    // However the window was closed.
    void Unload();

private:
    frmAboutView& m_view;
    frmMainLogic& m_main;
    Desktop& m_desktop;
    // A left press that a release over the label makes a click.
    bool m_click_pending = false;
};

} // namespace qbc
