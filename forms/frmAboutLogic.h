// What the About window does on each event, independent of the toolkit.
#pragma once

#include "forms/frmMainLogic.h"
#include "shell/Desktop.h"

#include <cstdint>
#include <string_view>

namespace qbc {

enum class Link { PellowinHome, Tindrel };

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Link_Color = {0, 0, 255};
inline constexpr Rgb Link_Pressed_Color = {255, 0, 0};

// The address a link label shows and opens.
std::string_view Link_Target(Link link);

class frmAboutView {
public:
    virtual ~frmAboutView() = default;
    virtual void Set_Caption(std::string_view caption) = 0;
    virtual void Set_Link_Color(Link link, Rgb color) = 0;
};

class frmAboutLogic {
public:
    frmAboutLogic(frmAboutView& view, frmMainView& main, Desktop& desktop);

    void Load();
    void Update_Click();
    // Any mouse button.
    void Link_MouseDown(Link link);
    void Link_MouseUp(Link link);
    void Link_Click(Link link);
    // However the window was closed.
    void Unload();

private:
    frmAboutView& m_view;
    frmMainView& m_main;
    Desktop& m_desktop;
};

} // namespace qbc
