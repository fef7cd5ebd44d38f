#include "frmAbout.h"

#include "Layout.h"
#include "shell/qt/QtText.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace qbc::qt {

namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setGeometry(rect);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
    const QString& accessible, const QRect& rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessible);
    button->setGeometry(rect);
    button->setAutoDefault(true);
    return button;
}

} // namespace

frmAbout::frmAbout(frmMainView& main, Desktop& desktop, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_logic(*this, main, desktop)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About"));
    setFont(Window_Font());
    setFixedSize(From_Twips(6030), From_Twips(2175));
    setWindowIcon(QIcon(QStringLiteral(":/icons/about-32.png")));

    auto* imgLogo = Label(this, "imgLogo", QString(), Twips_Rect(120, 120, 1920, 1920));
    imgLogo->setAccessibleName(QStringLiteral("Quelvane Ban Calculator logo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/logo/logo-128.png")));
    imgLogo->setFocusPolicy(Qt::StrongFocus);

    auto* lblBy = Label(this, "lblBy", QStringLiteral("Program by Jastel Pellowin."),
        Twips_Rect(2160, 120, 3735, 375));
    lblBy->setFont(Trebuchet_Bold());
    m_urlPellowinHome =
        Link_Label(Link::PellowinHome, "urlPellowinHome", Twips_Rect(2160, 480, 2655, 255));
    Label(this, "lblPellowinHome",
        QStringLiteral("The web site for my home network and misc files."),
        Twips_Rect(2160, 720, 3735, 255));
    m_urlTindrel = Link_Label(Link::Tindrel, "urlTindrel", Twips_Rect(2160, 1080, 2415, 255));
    Label(this, "lblDrovask1",
        QStringLiteral("The original gaming service provider who I work for."),
        Twips_Rect(2160, 1320, 3735, 255));

    auto* cmdUpdate = Button(this, "cmdUpdate", QStringLiteral("Check for &Updates"),
        QStringLiteral("Check for Updates"), Twips_Rect(2880, 1680, 1935, 375));
    m_cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"), QStringLiteral("Close"),
        Twips_Rect(4920, 1680, 975, 375));
    m_cmdClose->setDefault(true);

    setTabOrder(imgLogo, cmdUpdate);
    setTabOrder(cmdUpdate, m_cmdClose);
    imgLogo->setFocus();

    connect(cmdUpdate, &QPushButton::clicked, this, [this] { m_logic.Update_Click(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);

    m_logic.Load();
}

QLabel* frmAbout::Link_Label(Link link, const char* name, const QRect& rect)
{
    auto* label = Label(this, name, To_Q(Link_Target(link)), rect);
    QFont font = Ms_Sans_Serif_Bold();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::CrossCursor);
    label->installEventFilter(this);
    if (link == Link::PellowinHome)
        m_urlPellowinHome = label;
    else
        m_urlTindrel = label;
    Set_Link_Color(link, Link_Color);
    return label;
}

QLabel* frmAbout::link_label(Link link) const
{
    return link == Link::PellowinHome ? m_urlPellowinHome : m_urlTindrel;
}

void frmAbout::Set_Caption(std::string_view caption)
{
    setWindowTitle(To_Q(caption));
}

void frmAbout::Set_Link_Color(Link link, Rgb color)
{
    QLabel* label = link_label(link);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
    label->setPalette(palette);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    const Link link = watched == m_urlPellowinHome ? Link::PellowinHome : Link::Tindrel;
    auto* label = static_cast<QLabel*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_logic.Link_MouseDown(link);
        return true;
    case QEvent::MouseButtonRelease: {
        m_logic.Link_MouseUp(link);
        // A click is the left button released over the label; the address
        // opens only after the label has turned blue again.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint()))
            m_logic.Link_Click(link);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // cmdClose is both the default and the cancel button; a focused button
    // takes Enter itself before it gets here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            m_cmdClose->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    m_logic.Unload();
    event->accept();
}

} // namespace qbc::qt
