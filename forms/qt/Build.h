// Builds a Qt window's controls from its design table.
#pragma once

#include "forms/Design.h"

#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace qbc::qt {

// Every control of a built window by its design name.
class BuiltControls {
public:
    void add(std::string_view name, QWidget* control);
    QWidget* get(std::string_view name) const;
    template <typename Control> Control* get(std::string_view name) const
    {
        return static_cast<Control*>(get(name));
    }

private:
    QHash<QString, QWidget*> m_controls;
};

// A borderless picture that takes the focus and shows it with a ring on its
// edge. It draws the picture for the screen's scale factor, not stretched.
class PictureBox final : public QLabel {
public:
    explicit PictureBox(QWidget* parent);

    void Set_Picture(const QIcon& picture);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Show_Picture();

    QIcon m_picture;
};

// The designed text colour where it is legible on the window's background,
// else the nearest of its hue that is.
void Set_Fore_Color(QWidget& control, Rgb designed);

// Sets the window's name, design caption, fixed client size and title-bar
// buttons, then creates every control of the design in the window, in the
// design's order, names them for screen readers and chains the focusable
// ones in its tab order. A control over a frame is made the frame's child,
// in the same place in the window.
BuiltControls Build_Window(QWidget& window, const WindowDesign& design);

// Moves the window so that it, frame included, is centred on its screen's
// available area, now and again once a window manager has framed it: the
// frame's size is known only then.
void Centre_On_Screen(QWidget& window);

} // namespace qbc::qt
