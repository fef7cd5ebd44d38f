#include "frmAbout.h"

#include "Icons.h"
#include "KeyStroke.h"
#include "LinkLabel.h"
#include "PictureBox.h"

#include "forms/frmAboutDesign.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace qbc::qt {

namespace {

// Any button but left and right, such as a side button, counts as Middle.
MouseButton Button_Of(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::LeftButton:
        return MouseButton::Left;
    default:
        return MouseButton::Middle;
    }
}

} // namespace

frmAbout::frmAbout(frmMainLogic& main, Desktop& desktop, QWidget* parent)
    : Form(frmAboutDesign, parent)
    , m_controls(built())
    , m_logic(*this, main, desktop)
{
    m_link_colors.fill(Link_Color);
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog window, which Qt's X11 backend alone marks as a transient of
    // the main window: no taskbar entry of its own, minimised with it.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowIcon(About_Icon());

    m_controls.get(AboutPicture("imgLogo"))->Set_Picture(Logo_Picture());
    for (const AboutLink& row : About_Links) {
        const Link link = row.link;
        link_label(link)->installEventFilter(this);
        // A screen reader's press is a click with the left button.
        connect(link_label(link), &LinkLabel::pressed, this, [this, link] {
            m_logic.Link_MouseDown(link, MouseButton::Left);
            m_logic.Link_MouseUp(link, MouseButton::Left, true);
        });
    }
    connect(m_controls.get(AboutButton("cmdUpdate")), &QPushButton::clicked, this,
        [this] { m_logic.Update_Click(); });
    connect(m_controls.get(AboutButton("cmdClose")), &QPushButton::clicked, this, &QWidget::close);

    m_logic.Load();
}

LinkLabel* frmAbout::link_label(Link link) const
{
    return m_controls.get(Link_Control(link));
}

void frmAbout::Set_Caption(std::string_view caption)
{
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void frmAbout::Set_Link_Color(Link link, Rgb color)
{
    m_link_colors[Link_Index(link)] = color;
    // On a dark theme, the same hue made light enough to read; in a user's
    // high contrast, the palette's own link colour, and the pressed colour
    // as strong as that.
    Set_Fore_Color(*link_label(link), color, QPalette::Link, color == Link_Color);
}

void frmAbout::changeEvent(QEvent* event)
{
    // The desktop switched themes: the links are made legible afresh.
    if (event->type() == QEvent::PaletteChange)
        for (const AboutLink& row : About_Links)
            if (link_label(row.link))
                Set_Link_Color(row.link, m_link_colors[Link_Index(row.link)]);
    QWidget::changeEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    std::optional<Link> shown;
    for (const AboutLink& row : About_Links)
        if (watched == link_label(row.link))
            shown = row.link;
    if (!shown)
        return QWidget::eventFilter(watched, event);
    const Link link = *shown;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_logic.Link_MouseDown(
            link, Button_Of(mouse->button()), event->type() == QEvent::MouseButtonDblClick);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool over =
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        m_logic.Link_MouseUp(link, Button_Of(mouse->button()), over);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmAbout::Unload()
{
    m_logic.Unload();
}

} // namespace qbc::qt
