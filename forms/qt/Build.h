// Builds a Qt window's controls from its design table.
#pragma once

#include "PictureBox.h"
#include "forms/Design.h"

#include <QPalette>
#include <QString>
#include <QWidget>

#include <string_view>
#include <vector>

namespace qbc::qt {

// Sets the window's name, design caption, fixed client size and title-bar
// buttons, then creates every control of the design in the window, in the
// design's order, and chains the focusable ones in its tab order. A control
// in a frame is made the frame's child.
// Returns the controls in the design's order.
std::vector<QWidget*> Build_Controls(QWidget& window, const WindowDesign& design);

// Every control of a window built from the design.
template <const WindowDesign& Design> class BuiltControls {
public:
    explicit BuiltControls(QWidget& window)
        : m_controls(Build_Controls(window, Design))
    {
    }

    // A control named in the code, checked when the program is built.
    // Null while the window is still being built.
    QWidget* get(Control<Design> control) const
    {
        return control.index < m_controls.size() ? m_controls[control.index] : nullptr;
    }
    template <typename Widget> Widget* get(Control<Design> control) const
    {
        return static_cast<Widget*>(get(control));
    }

    // A control by a name the window logic or the table gives; null for a
    // name the design does not have.
    QWidget* find(std::string_view name) const
    {
        for (std::size_t index = 0; index < Design.controls.size(); ++index)
            if (Design.controls[index].name == name)
                return m_controls[index];
        return nullptr;
    }
    template <typename Widget> Widget* find(std::string_view name) const
    {
        return static_cast<Widget*>(find(name));
    }

private:
    std::vector<QWidget*> m_controls;
};

// The designed text colour where it is legible on the window's background,
// else the nearest of its hue that is; in a high-contrast palette, the
// palette's own colour for the role where OWN_WINS (WindowStyle::Text_Colour).
void Set_Fore_Color(QWidget& control, Rgb designed, QPalette::ColorRole own = QPalette::WindowText,
    bool own_wins = true);

} // namespace qbc::qt
