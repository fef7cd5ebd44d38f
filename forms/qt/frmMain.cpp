#include "frmMain.h"

#include "Layout.h"
#include "shell/qt/QtText.h"
#include "frmAbout.h"

#include "core/Presets.h"
#include "shell/Identity.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <iterator>
#include <limits>
#include <utility>

namespace qbc::qt {

namespace {

template <typename Control>
Control* Place(QWidget* parent, const char* name, const QRect& twips_rect)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twips_rect);
    return control;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& title, const QRect& rect)
{
    auto* frame = Place<QGroupBox>(parent, name, rect);
    frame->setTitle(title);
    frame->setAccessibleName(title);
    return frame;
}

QLabel* Label(QWidget* frame, const char* name, const QString& text, const QRect& rect)
{
    auto* label = Place<QLabel>(frame, name, rect);
    label->setText(text);
    label->setAccessibleName(text);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
    const QString& accessible, const QRect& rect)
{
    auto* button = Place<QPushButton>(parent, name, rect);
    button->setText(caption);
    button->setAccessibleName(accessible);
    // Enter on a focused button presses it, as on the desktop's own dialogs.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* Edit_Box(QWidget* parent, const char* name, const QString& accessible, const QRect& rect)
{
    auto* box = Place<QLineEdit>(parent, name, rect);
    // No length limit: QLineEdit would otherwise cut a paste at 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(QStringLiteral("0"));
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

frmMain::frmMain(Desktop& desktop, NumFormat format, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_desktop(desktop)
    , m_logic(*this, desktop, std::move(format))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(To_Q(App_Title));
    setFont(Window_Font());
    setFixedSize(From_Twips(6735), From_Twips(4665));
    setWindowIcon(App_Icon());
    Build_Controls();
    Connect_Events();
    m_rows[0].check->setFocus();
    m_logic.Load();
}

frmMain::~frmMain()
{
    // The About window is a window of its own, not a child: disabling this
    // window must not disable it. It goes with this one, without its Unload.
    delete m_about;
}

void frmMain::Build_Controls()
{
    // Frames first: a sibling created later is drawn above them.
    Frame(this, "fraBan", QStringLiteral("Ban Length in Real Time"),
        Twips_Rect(120, 120, 3015, 1935));
    auto* fraMinutes = Frame(this, "fraMinutes", QStringLiteral("Minutes for Quelvane Server"),
        Twips_Rect(3360, 120, 3255, 855));
    auto* fraMisc =
        Frame(this, "fraMisc", QStringLiteral("Misc Options"), Twips_Rect(3360, 1200, 3255, 855));
    auto* fraCalc =
        Frame(this, "fraCalc", QStringLiteral("Calculations"), Twips_Rect(120, 2280, 6495, 1815));

    Label(fraMinutes, "lblAnswer", QStringLiteral("minutes."), Twips_Rect(1440, 400, 615, 255));
    Label(fraMisc, "lblPreset", QStringLiteral("Presets:"), Twips_Rect(240, 370, 615, 255));
    auto wrapped = [fraCalc](const char* name, const char* text, int top) {
        auto* label =
            Label(fraCalc, name, QString::fromLatin1(text), Twips_Rect(2040, top, 4335, 495));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    wrapped("lblForward",
        "Forward calculation is to convert a real time ban length into minutes for your "
        "Quelvane server.",
        360);
    wrapped("lblReverse",
        "Reverse calculation is to convert minutes from your Quelvane server into a real time "
        "ban length.",
        960);
    auto* lblEnter = Label(fraCalc, "lblEnter",
        QStringLiteral("You can hit ENTER in any text box above to quickly calculate."),
        Twips_Rect(120, 1440, 6255, 255));
    lblEnter->setFont(Ms_Sans_Serif_Bold());

    struct RowDesign {
        const char* check;
        const char* box;
        const char* caption;
        int top;
    };
    const RowDesign rows[] = { { "chkMinutes", "txtMinutes", "Minutes", 480 },
        { "chkHours", "txtHours", "Hours", 840 }, { "chkDays", "txtDays", "Days", 1200 },
        { "chkWeeks", "txtWeeks", "Weeks", 1560 } };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const RowDesign& design = rows[i];
        const QString caption = QString::fromLatin1(design.caption);
        auto* check = Place<QCheckBox>(this, design.check, Twips_Rect(360, design.top, 975, 255));
        check->setText(caption);
        check->setAccessibleName(caption);
        auto* box = Edit_Box(this, design.box, caption, Twips_Rect(1320, design.top, 1575, 285));
        box->setEnabled(false);
        m_rows[i] = { check, box };
    }

    m_txtForward = Edit_Box(this, "txtForward", QStringLiteral("Minutes for Quelvane Server"),
        Twips_Rect(3600, 480, 1095, 285));
    m_cmdCopy = Button(this, "cmdCopy", QStringLiteral("C&opy"), QStringLiteral("Copy"),
        Twips_Rect(5640, 480, 735, 285));

    m_lstPresets = Place<QComboBox>(this, "lstPresets", Twips_Rect(4320, 1515, 2055, 315));
    m_lstPresets->setEditable(false);
    m_lstPresets->setAccessibleName(QStringLiteral("Presets"));
    m_lstPresets->setMaxVisibleItems(static_cast<int>(PresetTable.size()));
    for (const Preset& preset : PresetTable)
        m_lstPresets->addItem(To_Q(preset.label));

    m_cmdForward = Button(this, "cmdForward", QStringLiteral("&Forward Calculate"),
        QStringLiteral("Forward Calculate"), Twips_Rect(360, 2640, 1695, 375));
    m_cmdReverse = Button(this, "cmdReverse", QStringLiteral("&Reverse Calculate"),
        QStringLiteral("Reverse Calculate"), Twips_Rect(360, 3240, 1695, 375));
    m_cmdAbout = Button(this, "cmdAbout", QStringLiteral("&About"), QStringLiteral("About"),
        Twips_Rect(4080, 4200, 1215, 375));
    m_cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"), QStringLiteral("Close"),
        Twips_Rect(5400, 4200, 1215, 375));

    // Frames and labels take no focus (QGroupBox and QLabel do not by default).
    QWidget* order[] = { m_rows[0].check, m_rows[0].box, m_rows[1].check, m_rows[1].box,
        m_rows[2].check, m_rows[2].box, m_rows[3].check, m_rows[3].box, m_txtForward, m_cmdCopy,
        m_lstPresets, m_cmdAbout, m_cmdClose, m_cmdForward, m_cmdReverse };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmMain::Connect_Events()
{
    for (std::size_t i = 0; i < std::size(m_rows); ++i) {
        // clicked, not toggled: only the user's click runs the handler, not
        // the core setting the box through Show_State.
        connect(m_rows[i].check, &QCheckBox::clicked, this,
            [this, unit = All_Units[i]] { m_logic.Check_Click(unit); });
        m_rows[i].box->installEventFilter(this);
    }
    m_txtForward->installEventFilter(this);
    connect(m_cmdCopy, &QPushButton::clicked, this, [this] { m_logic.Copy_Click(); });
    connect(m_cmdForward, &QPushButton::clicked, this, [this] { m_logic.Forward_Click(); });
    connect(m_cmdReverse, &QPushButton::clicked, this, [this] { m_logic.Reverse_Click(); });
    connect(m_cmdAbout, &QPushButton::clicked, this, [this] { m_logic.About_Click(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { m_logic.Close_Click(); });
    // textActivated is the user's pick only, and fires again for the same entry.
    connect(m_lstPresets, &QComboBox::textActivated, this,
        [this](const QString& text) { m_logic.Presets_Click(text.toStdString()); });
}

const frmMain::Row& frmMain::row(Unit unit) const
{
    return m_rows[static_cast<std::size_t>(unit)];
}

void frmMain::Read_State(BanState& state) const
{
    for (const Unit unit : All_Units) {
        state.row(unit).Set_Checked(row(unit).check->isChecked());
        state.row(unit).text = row(unit).box->text().toStdString();
    }
    state.txtForward = m_txtForward->text().toStdString();
}

void frmMain::Show_State(const BanState& state)
{
    auto show_text = [](QLineEdit* box, const std::string& text) {
        const QString shown = QString::fromStdString(text);
        if (box->text() != shown)
            box->setText(shown);
    };
    for (const Unit unit : All_Units) {
        const UnitRow& values = state.row(unit);
        const Row& controls = row(unit);
        if (controls.check->isChecked() != values.checked())
            controls.check->setChecked(values.checked());
        if (controls.box->isEnabled() != values.enabled())
            controls.box->setEnabled(values.enabled());
        show_text(controls.box, values.text);
    }
    show_text(m_txtForward, state.txtForward);
}

void frmMain::Set_Caption(std::string_view caption)
{
    setWindowTitle(To_Q(caption));
}

void frmMain::Select_Preset(std::size_t index)
{
    // Setting the index raises no textActivated, so no Click.
    m_lstPresets->setCurrentIndex(static_cast<int>(index));
}

void frmMain::Set_Clipboard_Text(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(To_Q(text));
}

void frmMain::Set_Enabled(bool enabled)
{
    if (!enabled && focusWidget())
        m_last_focus = focusWidget();
    setEnabled(enabled);
}

void frmMain::Take_Focus()
{
    // Disabling the window cleared its focus widget; it comes back to the
    // control that had it.
    activateWindow();
    raise();
    if (m_last_focus && m_last_focus->isEnabled())
        m_last_focus->setFocus(Qt::ActiveWindowFocusReason);
    else
        m_rows[0].check->setFocus(Qt::ActiveWindowFocusReason);
}

void frmMain::Show_About()
{
    if (!m_about) {
        m_about = new frmAbout(*this, m_desktop);
        // Not a child widget (that would disable it with this window), but a
        // transient of it, so the window manager keeps it above this one.
        m_about->winId();
        m_about->windowHandle()->setTransientParent(window()->windowHandle());
        m_about->move(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, m_about->size(), screen()->availableGeometry())
                          .topLeft());
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int code = Char_Code(*static_cast<QKeyEvent*>(event));
        if (watched == m_txtForward)
            m_logic.Forward_KeyPress(code);
        else
            m_logic.Unit_KeyPress(code);
    }
    // The key still reaches the box.
    return QWidget::eventFilter(watched, event);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // cmdClose is the cancel button. While the preset list is open its popup
    // has the keyboard, so Esc there only closes the list.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cmdClose->click();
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
