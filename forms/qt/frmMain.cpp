#include "frmMain.h"

#include "Announce.h"
#include "CentreOnScreen.h"
#include "Icons.h"
#include "KeyStroke.h"
#include "Taskbar.h"
#include "frmAbout.h"
#include "shell/qt/QtText.h"

#include "core/Presets.h"
#include "forms/frmMainDesign.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>

#include <functional>
#include <utility>

namespace qbc::qt {

namespace {

// Keeps a window from taking any input while it stays drawn as it was, as
// Windows does with a disabled owner window: QWidget::setEnabled would grey
// every control. It filters the whole application, so that shortcuts sent
// straight to a control are stopped too. A press on the window calls back.
class InputBlock final : public QObject {
public:
    InputBlock(QWidget& window, std::function<void()> on_press)
        : QObject(&window)
        , m_window(window)
        , m_on_press(std::move(on_press))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!Is_Input(event->type()) || !Inside(watched))
            return false;
        if (event->type() == QEvent::MouseButtonPress && watched == m_window.windowHandle())
            m_on_press();
        return true;
    }

private:
    static bool Is_Input(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
            return true;
        default:
            return false;
        }
    }

    bool Inside(const QObject* object) const
    {
        if (object == m_window.windowHandle())
            return true;
        return object->isWidgetType() && static_cast<const QWidget*>(object)->window() == &m_window;
    }

    QWidget& m_window;
    std::function<void()> m_on_press;
};

} // namespace

frmMain::frmMain(Desktop& desktop, NumFormat format, QWidget* parent)
    : Form(frmMainDesign, parent)
    , m_desktop(desktop)
    , m_controls(built())
    , m_logic(*this, desktop, std::move(format))
{
    setWindowIcon(App_Icon());
    constexpr MainList presets = "lstPresets";
    QComboBox* list = m_controls.get(presets);
    list->setMaxVisibleItems(presets.design().dropped_rows);
    for (const Preset& preset : PresetTable)
        list->addItem(To_Q(preset.label));
    Connect_Events();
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
        connect(m_controls.get(row.check), &QCheckBox::toggled, this, [this, unit = row.unit] {
            if (!m_setting_check)
                m_logic.Check_Click(unit);
        });
        m_controls.get(row.box)->installEventFilter(this);
    }
    m_controls.get(MainEditBox("txtForward"))->installEventFilter(this);
    const auto on_click = [this](MainButton button, void (frmMainLogic::*handler)()) {
        connect(m_controls.get(button), &QPushButton::clicked, this,
            [this, handler] { (m_logic.*handler)(); });
    };
    on_click("cmdCopy", &frmMainLogic::Copy_Click);
    on_click("cmdForward", &frmMainLogic::Forward_Click);
    on_click("cmdReverse", &frmMainLogic::Reverse_Click);
    on_click("cmdAbout", &frmMainLogic::About_Click);
    on_click("cmdClose", &frmMainLogic::Close_Click);
    // activated is every pick the user makes (also of the entry shown, and
    // keys on the closed list); moves in the open list are not picks yet.
    connect(m_controls.get(MainList("lstPresets")), &QComboBox::activated, this,
        [this](int index) { m_logic.Presets_Pick(static_cast<std::size_t>(index)); });
}

bool frmMain::Check_Value(MainCheckBox control) const
{
    return m_controls.get(control)->isChecked();
}

void frmMain::Set_Check_Value(MainCheckBox control, bool checked)
{
    const QScopedValueRollback setting(m_setting_check, true);
    m_controls.get(control)->setChecked(checked);
}

bool frmMain::Is_Enabled(MainControl control) const
{
    // The control's own flag, whether or not the window is disabled.
    return m_controls.get(control)->isEnabledTo(this);
}

void frmMain::Set_Control_Enabled(MainControl control, bool enabled)
{
    m_controls.get(control)->setEnabled(enabled);
}

std::string frmMain::Text(MainEditBox control) const
{
    return m_controls.get(control)->text().toStdString();
}

void frmMain::Set_Text(MainEditBox control, std::string_view text)
{
    m_controls.get(control)->setText(To_Q(text));
}

void frmMain::Set_Caption(std::string_view caption)
{
    setWindowTitle(To_Q(caption));
}

void frmMain::Select_Preset(std::size_t index)
{
    // Setting the index raises no activated, so no pick.
    m_controls.get(MainList("lstPresets"))->setCurrentIndex(static_cast<int>(index));
}

void frmMain::Set_Clipboard_Text(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(To_Q(text));
}

void frmMain::Announce(std::string_view message)
{
    qbc::qt::Announce(*this, To_Q(message));
}

void frmMain::Set_Enabled(bool enabled)
{
    if (enabled == Takes_Input())
        return;
    if (enabled) {
        delete m_input_block;
        m_input_block = nullptr;
    } else {
        // Clicks on the disabled window bring back the window that keeps it so.
        m_input_block = new InputBlock(*this, [this] {
            if (m_about)
                Bring_Back_About();
        });
    }
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent change(this, changed);
    QAccessible::updateAccessibility(&change);
}

void frmMain::Restore()
{
    if (isMinimized())
        showNormal();
}

std::optional<MainControl> frmMain::Focused_Control() const
{
    return m_controls.control_of(focusWidget());
}

void frmMain::Take_Focus(MainControl control)
{
    // Given now, the control has the focus once the window is active.
    m_controls.get(control)->setFocus(Qt::ActiveWindowFocusReason);
    const auto activate = [this] {
        activateWindow();
        raise();
    };
    // The About window that hands the focus back is the active window until
    // it is gone, and would take a window it activated before then along.
    if (m_about)
        connect(m_about, &QObject::destroyed, this, activate, Qt::SingleShotConnection);
    else
        activate();
}

void frmMain::Show_About()
{
    if (!m_about) {
        m_about = new frmAbout(m_logic, m_desktop);
        // Not a child widget (that would disable it with this window), but a
        // transient of it, so the window manager keeps it above this one,
        // and no taskbar entry of its own.
        m_about->winId();
        m_about->windowHandle()->setTransientParent(window()->windowHandle());
        Skip_Taskbar(*m_about->windowHandle());
        Centre_On_Screen(*m_about);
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Takes_Input() && m_about)
        Bring_Back_About();
    QWidget::changeEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int code = Char_Code(Key_Stroke(*static_cast<QKeyEvent*>(event)));
        if (watched == m_controls.get(MainEditBox("txtForward")))
            m_logic.Forward_KeyPress(code);
        else
            m_logic.Unit_KeyPress(code);
    }
    // The key still reaches the box.
    return QWidget::eventFilter(watched, event);
}

void frmMain::Unload()
{
    m_logic.Unload();
}

} // namespace qbc::qt
