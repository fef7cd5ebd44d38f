#include "Form.h"

#include "Build.h"
#include "KeyStroke.h"

#include "forms/Keys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace qbc::qt {

namespace {

template <ControlKind Kind> bool Built_As(const QWidget* widget)
{
    return dynamic_cast<const typename WidgetOf<Kind>::type*>(widget) != nullptr;
}

// Whether the builder made the control the widget that a look-up of its
// kind hands out.
bool Built_As(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return Built_As<ControlKind::Frame>(widget);
    case ControlKind::Label:
        return Built_As<ControlKind::Label>(widget);
    case ControlKind::Check_Box:
        return Built_As<ControlKind::Check_Box>(widget);
    case ControlKind::Edit_Box:
        return Built_As<ControlKind::Edit_Box>(widget);
    case ControlKind::Push_Button:
        return Built_As<ControlKind::Push_Button>(widget);
    case ControlKind::Drop_Down_List:
        return Built_As<ControlKind::Drop_Down_List>(widget);
    case ControlKind::Link_Label:
        // By its class name: the link label's header leads back to the
        // windows.
        return widget->inherits("qbc::qt::LinkLabel");
    case ControlKind::Picture_Box:
        return Built_As<ControlKind::Picture_Box>(widget);
    }
    return false;
}

} // namespace

Form::Form(const WindowDesign& design, QWidget* parent)
    : QWidget(parent)
    , m_built(Build_Controls(*this, design))
{
    for (std::size_t index = 0; index < design.controls.size(); ++index) {
        const ControlDesign& control = design.controls[index];
        // The look-ups cast to the kind's widget unchecked.
        if (!Built_As(m_built[index], control.kind))
            qFatal("%.*s is not built as the widget of its kind",
                static_cast<int>(control.name.size()), control.name.data());
        if (control.is_default)
            m_default = static_cast<QPushButton*>(m_built[index]);
        if (control.is_cancel)
            m_cancel = static_cast<QPushButton*>(m_built[index]);
    }
    if (const std::size_t first = First_Focus_Index(design); first < m_built.size())
        m_built[first]->setFocus();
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
