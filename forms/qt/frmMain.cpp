#include "frmMain.h"

#include "Layout.h"
#include "frmAbout.h"
#include "shell/qt/QtText.h"

#include "core/Presets.h"
#include "forms/Keys.h"
#include "forms/frmMainDesign.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>

#include <utility>

namespace qbc::qt {

frmMain::frmMain(Desktop& desktop, NumFormat format, QWidget* parent)
    : QWidget(parent)
    , m_desktop(desktop)
    , m_controls(Build_Window(*this, frmMainDesign))
    , m_logic(*this, desktop, std::move(format))
{
    setWindowIcon(App_Icon());
    auto* list = m_controls.get<QComboBox>("lstPresets");
    list->setMaxVisibleItems(static_cast<int>(PresetTable.size()));
    for (const Preset& preset : PresetTable)
        list->addItem(To_Q(preset.label));
    for (const ControlDesign& control : frmMainDesign.controls)
        if (control.is_cancel)
            m_cancel = m_controls.get<QPushButton>(control.name);
    Connect_Events();
    m_controls.get("chkMinutes")->setFocus();
    Centre_On_Screen(*this);
    m_logic.Load();
}

frmMain::~frmMain()
{
    // The About window is a window of its own, not a child: disabling this
    // window must not disable it. It goes with this one, without its Unload.
    delete m_about;
}

void frmMain::Connect_Events()
{
    for (const UnitRowControls& row : Unit_Rows) {
        // toggled, not clicked: a screen reader's Toggle action changes the
        // box without a click. The logic setting it is not the user's doing.
        connect(m_controls.get<QCheckBox>(row.check), &QCheckBox::toggled, this,
            [this, unit = row.unit] {
                if (!m_setting_check)
                    m_logic.Check_Click(unit);
            });
        m_controls.get(row.box)->installEventFilter(this);
    }
    m_controls.get("txtForward")->installEventFilter(this);
    const auto on_click = [this](const char* name, void (frmMainLogic::*handler)()) {
        connect(m_controls.get<QPushButton>(name), &QPushButton::clicked, this,
            [this, handler] { (m_logic.*handler)(); });
    };
    on_click("cmdCopy", &frmMainLogic::Copy_Click);
    on_click("cmdForward", &frmMainLogic::Forward_Click);
    on_click("cmdReverse", &frmMainLogic::Reverse_Click);
    on_click("cmdAbout", &frmMainLogic::About_Click);
    on_click("cmdClose", &frmMainLogic::Close_Click);
    // activated is every pick the user makes (also of the entry shown, and
    // keys on the closed list); moves in the open list are not picks yet.
    connect(m_controls.get<QComboBox>("lstPresets"), &QComboBox::activated, this,
        [this](int index) { m_logic.Presets_Pick(static_cast<std::size_t>(index)); });
}

bool frmMain::Check_Value(std::string_view control) const
{
    return m_controls.get<QCheckBox>(control)->isChecked();
}

void frmMain::Set_Check_Value(std::string_view control, bool checked)
{
    const QScopedValueRollback setting(m_setting_check, true);
    m_controls.get<QCheckBox>(control)->setChecked(checked);
}

bool frmMain::Is_Enabled(std::string_view control) const
{
    // The control's own flag, whether or not the window is disabled; false
    // for a widget that is none of the window's controls.
    const QWidget* widget = m_controls.get(control);
    return widget && widget->isEnabledTo(this);
}

void frmMain::Set_Control_Enabled(std::string_view control, bool enabled)
{
    m_controls.get(control)->setEnabled(enabled);
}

std::string frmMain::Text(std::string_view control) const
{
    return m_controls.get<QLineEdit>(control)->text().toStdString();
}

void frmMain::Set_Text(std::string_view control, std::string_view text)
{
    m_controls.get<QLineEdit>(control)->setText(To_Q(text));
}

void frmMain::Set_Caption(std::string_view caption)
{
    setWindowTitle(To_Q(caption));
}

void frmMain::Select_Preset(std::size_t index)
{
    // Setting the index raises no activated, so no pick.
    m_controls.get<QComboBox>("lstPresets")->setCurrentIndex(static_cast<int>(index));
}

void frmMain::Set_Clipboard_Text(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(To_Q(text));
}

void frmMain::Set_Enabled(bool enabled)
{
    setEnabled(enabled);
}

std::string frmMain::Focused_Control() const
{
    const QWidget* focus = focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
}

void frmMain::Take_Focus(std::string_view control)
{
    activateWindow();
    raise();
    if (QWidget* target = m_controls.get(control))
        target->setFocus(Qt::ActiveWindowFocusReason);
}

void frmMain::Show_About()
{
    if (!m_about) {
        m_about = new frmAbout(m_logic, m_desktop);
        // Not a child widget (that would disable it with this window), but a
        // transient of it, so the window manager keeps it above this one.
        m_about->winId();
        m_about->windowHandle()->setTransientParent(window()->windowHandle());
        Centre_On_Screen(*m_about);
        // Clicks on this window while it is disabled never reach a widget.
        windowHandle()->installEventFilter(this);
    }
    Bring_Back_About();
}

void frmMain::Bring_Back_About()
{
    // From minimised too: a window manager may minimise the About window
    // although it asks for no such button.
    m_about->showNormal();
    m_about->raise();
    m_about->activateWindow();
}

void frmMain::changeEvent(QEvent* event)
{
    // Turning to the disabled window (its taskbar button, a key of the
    // window manager) brings back the About window that keeps it disabled,
    // as Windows does for a disabled owner.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled() && m_about)
        Bring_Back_About();
    QWidget::changeEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {
        // So does a click on it, also when it is the active window already.
        if (event->type() == QEvent::MouseButtonPress && !isEnabled() && m_about)
            Bring_Back_About();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const int code = Char_Code(Key_Stroke(*static_cast<QKeyEvent*>(event)));
        if (watched == m_controls.get("txtForward"))
            m_logic.Forward_KeyPress(code);
        else
            m_logic.Unit_KeyPress(code);
    }
    // The key still reaches the box.
    return QWidget::eventFilter(watched, event);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the cancel button. While the preset list is open its popup
    // has the keyboard, so Esc there only closes the list.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_cancel) {
        m_cancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    m_logic.Unload();
    event->accept();
}

} // namespace qbc::qt
