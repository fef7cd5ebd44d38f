// Builds a Qt window's controls from its design table.
#pragma once

#include "PictureBox.h"
#include "forms/Design.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qbc::qt {

// Sets the window's name, design caption, fixed client size and title-bar
// buttons, then creates every control of the design in the window, in the
// design's order, and chains the focusable ones in its tab order. A control
// in a frame is made the frame's child.
// Returns the controls in the design's order.
std::vector<QWidget*> Build_Controls(QWidget& window, const WindowDesign& design);

class LinkLabel;
class PictureBox;

// The widget the builder makes for each kind of control.
template <ControlKind Kind> struct WidgetOf;
template <> struct WidgetOf<ControlKind::Frame> {
    using type = QGroupBox;
};
template <> struct WidgetOf<ControlKind::Label> {
    using type = QLabel;
};
template <> struct WidgetOf<ControlKind::Check_Box> {
    using type = QCheckBox;
};
template <> struct WidgetOf<ControlKind::Edit_Box> {
    using type = QLineEdit;
};
template <> struct WidgetOf<ControlKind::Push_Button> {
    using type = QPushButton;
};
template <> struct WidgetOf<ControlKind::Drop_Down_List> {
    using type = QComboBox;
};
template <> struct WidgetOf<ControlKind::Link_Label> {
    using type = LinkLabel;
};
template <> struct WidgetOf<ControlKind::Picture_Box> {
    using type = PictureBox;
};

// Every control of a window built from the design, as Build_Controls
// returns them.
template <const WindowDesign& Design> class BuiltControls {
public:
    explicit BuiltControls(std::vector<QWidget*> controls)
        : m_controls(std::move(controls))
    {
    }

    // A control named in the code, checked when the program is built: as
    // the widget of its kind where the code names the kind, else as a
    // widget. Null while the window is still being built.
    QWidget* get(Control<Design> control) const
    {
        return control.index < m_controls.size() ? m_controls[control.index] : nullptr;
    }
    template <ControlKind Kind>
    typename WidgetOf<Kind>::type* get(KindControl<Design, Kind> control) const
    {
        return static_cast<typename WidgetOf<Kind>::type*>(get(Control<Design>(control)));
    }

    // The control a widget is, if it is one of the window's.
    std::optional<Control<Design>> control_of(const QWidget* widget) const
    {
        for (std::size_t index = 0; index < m_controls.size(); ++index)
            if (widget && m_controls[index] == widget)
                return Control<Design>::At(index);
        return std::nullopt;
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
