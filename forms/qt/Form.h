// What every Qt window built from a design does alike, so that a window
// class holds only its design, its logic and its own handlers.
#pragma once

#include "forms/Design.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace qbc::qt {

class Form : public QWidget {
    Q_OBJECT

protected:
    // Builds the design's controls into the window. The first control of the
    // tab order that takes the focus has it when the window is first shown.
    Form(const WindowDesign& design, QWidget* parent);

    // The controls in the design's order.
    const std::vector<QWidget*>& built() const { return m_built; }

    // However the window was closed: its close box, the system menu, a
    // window manager's request, a button that closes it.
    virtual void Unload() = 0;

    // Enter presses the design's default button and Esc its cancel button.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QWidget*> m_built;
    QPushButton* m_default = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace qbc::qt
