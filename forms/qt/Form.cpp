#include "Form.h"

#include "Build.h"
#include "Layout.h"

#include "forms/Keys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace qbc::qt {

Form::Form(const WindowDesign& design, QWidget* parent)
    : QWidget(parent)
    , m_built(Build_Controls(*this, design))
{
    for (std::size_t index = 0; index < design.controls.size(); ++index) {
        const ControlDesign& control = design.controls[index];
        if (control.is_default)
            m_default = static_cast<QPushButton*>(m_built[index]);
        if (control.is_cancel)
            m_cancel = static_cast<QPushButton*>(m_built[index]);
    }
    for (const std::string_view name : design.tab_order) {
        const ControlDesign* control = design.find(name);
        if (control && Takes_Focus(control->kind) && control->enabled) {
            m_built[static_cast<std::size_t>(control - design.controls.data())]->setFocus();
            break;
        }
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // A focused button takes Enter itself before it gets here. While a drop-
    // down list is open its popup has the keyboard, so Esc there only closes
    // the list.
    QPushButton* target = nullptr;
    switch (Button_For_Key(Key_Stroke(*event))) {
    case WindowButton::Default:
        target = m_default;
        break;
    case WindowButton::Cancel:
        target = m_cancel;
        break;
    case WindowButton::None:
        break;
    }
    if (target) {
        target->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    Unload();
    event->accept();
}

} // namespace qbc::qt
