#include "Build.h"

#include "Accessible.h"
#include "EditBoxAccessible.h"
#include "EditBoxInput.h"
#include "Layout.h"
#include "WindowStyle.h"
#include "forms/AccessibleNames.h"
#include "forms/Centring.h"
#include "forms/Contrast.h"
#include "forms/Keys.h"
#include "shell/qt/QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimer>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace qbc::qt {

namespace {

QRect Pixels(const TwipsRect& place)
{
    return Twips_Rect(place.left, place.top, place.width, place.height);
}

// A refused edit leaves the box as it was before the edit.
class LengthBound final : public QValidator {
public:
    LengthBound(int bound, QObject* parent)
        : QValidator(parent)
        , m_bound(bound)
    {
    }
    State validate(QString& input, int&) const override
    {
        return input.size() > m_bound ? Invalid : Acceptable;
    }

private:
    int m_bound;
};

// Where a line edit puts the top of its line of text, as its paintEvent
// works it out (the box knows it itself only once it has been painted).
int Text_Top(const QLineEdit& box)
{
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box);
    panel.state |= QStyle::State_Sunken;
    const QRect text = box.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &panel, &box)
                           .marginsRemoved(box.textMargins());
    return text.y() + (text.height() - box.fontMetrics().height() + 1) / 2;
}

// A check box whose caption sits on the line of the text in the edit box
// beside it: that box's frame puts its text lower than a caption centred
// in the check box's own height.
class RowCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    void Align_With(const QLineEdit* box)
    {
        m_beside = box;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // As the style draws a check box, with the caption and its focus
        // mark lowered, and the square moved to the caption's line.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton part = option;
        const int drop = Caption_Drop(option);
        part.rect = style()
                        ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this)
                        .translated(0, Square_Drop(option, drop));
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, part);
        part.rect =
            style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).translated(0, drop);
        painter.drawControl(QStyle::CE_CheckBoxLabel, part);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()
                             ->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this)
                             .translated(0, drop);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    int Caption_Drop(const QStyleOptionButton& option) const
    {
        if (!m_beside)
            return 0;
        const QRect caption = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        const int caption_top = mapTo(window(), caption.topLeft()).y()
            + (caption.height() - fontMetrics().height()) / 2;
        return m_beside->mapTo(window(), QPoint(0, Text_Top(*m_beside))).y() - caption_top;
    }

    // The square's middle halfway between the middle of the caption's
    // capitals and the middle of the box, which are within a pixel or two
    // of each other: a pixel from each at any scale.
    int Square_Drop(const QStyleOptionButton& option, int caption_drop) const
    {
        if (!m_beside)
            return 0;
        const QRect caption = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        const QFontMetricsF metrics(font());
        const qreal line_top =
            caption.top() + (caption.height() - fontMetrics().height()) / 2 + caption_drop;
        const qreal capitals = line_top + metrics.ascent() - metrics.capHeight() / 2;
        const qreal box =
            mapFrom(window(), m_beside->mapTo(window(), QPointF(0, m_beside->height() / 2.0))).y();
        const QRect square = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        const int drop = qRound((capitals + box) / 2 - (square.top() + square.height() / 2.0));
        // Never moved out of the check box, where it would be cut off (a
        // style's square may fill its height).
        const int highest = -square.top(), lowest = height() - 1 - square.bottom();
        return highest <= lowest ? std::clamp(drop, highest, lowest) : 0;
    }

    QPointer<const QLineEdit> m_beside;
};

QWidget* Create(const ControlDesign& design, QWidget* parent)
{
    const QString caption = To_Q(design.caption);
    switch (design.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Label:
    case ControlKind::Link_Label: {
        QLabel* label = design.kind == ControlKind::Link_Label ? new LinkLabel(caption, parent)
                                                               : new QLabel(caption, parent);
        label->setWordWrap(design.word_wrap);
        // The design's labels start at their top, level with the text of the
        // boxes beside them.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Check_Box:
        return new RowCheckBox(caption, parent);
    case ControlKind::Edit_Box: {
        auto* box = new QLineEdit(caption, parent);
        // QLineEdit's own limit cuts a paste to fit; the bound refuses it whole.
        box->setMaxLength(std::numeric_limits<int>::max());
        if (design.max_length > 0)
            box->setValidator(new LengthBound(design.max_length, box));
        new EditBoxInput(
            design.max_length > 0 ? design.max_length : std::numeric_limits<int>::max(), box);
        QObject::connect(box, &QLineEdit::inputRejected, box, [] { QApplication::beep(); });
        return box;
    }
    case ControlKind::Push_Button: {
        auto* button = new QPushButton(caption, parent);
        // Enter on a focused button presses it, as on the desktop's own dialogs.
        button->setAutoDefault(true);
        button->setDefault(design.is_default);
        return button;
    }
    case ControlKind::Drop_Down_List: {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        return list;
    }
    case ControlKind::Picture_Box:
        return new PictureBox(parent);
    }
    return nullptr;
}

QFont Font_Of(FontChoice font)
{
    switch (font) {
    case FontChoice::Sans_Bold:
        return Ms_Sans_Serif_Bold();
    case FontChoice::Trebuchet_Bold:
        return Trebuchet_Bold();
    case FontChoice::Link: {
        QFont link = Ms_Sans_Serif_Bold();
        link.setUnderline(true);
        return link;
    }
    case FontChoice::Window_Default:
        break;
    }
    return Window_Font();
}

// Centres the window each time the frame around it changes, until a window
// manager has framed it; the user moves it after that. The frame's size is
// known only once the window manager has set it, which no event reports for
// sure, so the window also looks for it a while after it is shown.
class Centring final : public QObject {
public:
    explicit Centring(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (++m_polls > Most_Polls)
                m_poll.stop();
            Place_If_Framed_Anew();
        });
    }

    void Place()
    {
        const QScreen* screen = m_window.screen();
        if (!screen)
            return;
        m_margins = Margins();
        const QRect area = screen->availableGeometry();
        const ScreenPoint client = Centred_Client_Position(m_window.width(), m_window.height(),
            m_margins, { area.x(), area.y(), area.width(), area.height() });
        // Placed by its client area: Qt may not yet count margins the window
        // manager has just reported in the frame position move() compares
        // against, and would then skip the move as one to where it already is.
        m_window.setGeometry(QRect(QPoint(client.x, client.y), m_window.size()));
        if (m_margins != FrameMargins {})
            deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            m_polls = 0;
            m_poll.start();
            Place_If_Framed_Anew();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            Place_If_Framed_Anew();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Five seconds: a window manager on a busy machine frames a window late.
    static constexpr int Most_Polls = 100;

    FrameMargins Margins() const
    {
        const QWindow* handle = m_window.windowHandle();
        const QMargins margins = handle ? handle->frameMargins() : QMargins();
        return { margins.left(), margins.top(), margins.right(), margins.bottom() };
    }

    void Place_If_Framed_Anew()
    {
        if (m_window.windowHandle() && Margins() != m_margins)
            Place();
    }

    QWidget& m_window;
    FrameMargins m_margins;
    QTimer m_poll;
    int m_polls = 0;
};

// Marks the focus from the moment the window shows, as the Windows program
// does, not only once a key has moved it: Qt clears the window's flag for
// that on every show.
class FocusMarks final : public QObject {
public:
    explicit FocusMarks(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(window)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::Set_Picture(const QIcon& picture)
{
    m_picture = picture;
    Show_Picture();
}

void PictureBox::Show_Picture()
{
    if (m_picture.isNull())
        return;
    const QPixmap shown = m_picture.pixmap(size(), devicePixelRatioF());
    setPixmap(shown);
    // The mean luminance of the picture's edge, under the focus ring.
    const QImage image = shown.toImage();
    double sum = 0;
    int count = 0;
    const auto add = [&](int x, int y) {
        sum += qGray(image.pixel(x, y));
        ++count;
    };
    for (int x = 0; x < image.width(); ++x) {
        add(x, 0);
        add(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        add(0, y);
        add(image.width() - 1, y);
    }
    m_dark_edge = count > 0 && sum / count < 128;
}

bool PictureBox::event(QEvent* event)
{
    // Moved to a screen of another scale factor, or shown on one.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        Show_Picture();
    return QLabel::event(event);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A pixel in the colour the style marks a focused box with, which shows
    // against the window, and one inside it that shows against the
    // picture's edge, which that colour may be close to.
    QPainter painter(this);
    painter.setPen(QPen(WindowStyle::Marked_Outline(palette()), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(m_dark_edge ? Qt::white : Qt::black, 1));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void Set_Fore_Color(QWidget& control, Rgb designed, QPalette::ColorRole own, bool own_wins)
{
    QPalette palette = control.palette();
    const QWidget* window = control.window();
    palette.setColor(QPalette::WindowText,
        WindowStyle::Text_Colour(
            palette, window->palette().color(window->backgroundRole()), designed, own, own_wins));
    control.setPalette(palette);
}

std::vector<QWidget*> Build_Controls(QWidget& window, const WindowDesign& design)
{
    Install_Accessible_Factory();
    Install_Edit_Box_Accessible_Factory();
    window.setObjectName(To_Q(design.name));
    window.setWindowTitle(To_Q(design.caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.min_button)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.max_button)
        flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);
    window.setFont(Window_Font());
    window.setFixedSize(From_Twips(design.client_width), From_Twips(design.client_height));
    new FocusMarks(window);
    auto* style = new WindowStyle;
    style->setParent(&window);

    std::vector<QWidget*> built;
    const auto built_control = [&](std::string_view name) {
        return built[static_cast<std::size_t>(design.find(name) - design.controls.data())];
    };
    for (const ControlDesign& design_of : design.controls) {
        QWidget* parent =
            design_of.container.empty() ? &window : built_control(design_of.container);
        // A control in a frame is the frame's child: it is drawn above the
        // frame, and a screen reader finds it in the frame.
        const QRect place = Pixels(design_of.place);
        QWidget* control = Create(design_of, parent);
        control->setObjectName(To_Q(design_of.name));
        control->setGeometry(place);
        control->setEnabled(design_of.enabled);
        // A child does not take its parent's style.
        control->setStyle(style);
        if (design_of.font != FontChoice::Window_Default)
            control->setFont(Font_Of(design_of.font));
        if (design_of.fore_color)
            Set_Fore_Color(*control, *design_of.fore_color,
                design_of.kind == ControlKind::Link_Label ? QPalette::Link : QPalette::WindowText);
        switch (design_of.pointer) {
        case MousePointer::Text_Cursor:
            control->setCursor(Qt::IBeamCursor);
            break;
        case MousePointer::Cross:
            control->setCursor(Qt::CrossCursor);
            break;
        case MousePointer::Default:
            break;
        }
        // Qt names buttons, check boxes, frames and labels after their
        // captions itself.
        built.push_back(control);
    }
    // The rest are named by what labels them: a label as its buddy, which
    // Qt's own rule then reads, anything else by its spoken caption.
    for (const ControlDesign& control : design.controls) {
        if (!Named_Apart(control))
            continue;
        const ControlDesign* label = design.find(control.labelled_by);
        if (label && label->kind == ControlKind::Label)
            static_cast<QLabel*>(built_control(label->name))->setBuddy(built_control(control.name));
        else
            built_control(control.name)->setAccessibleName(To_Q(Accessible_Name(design, control)));
    }
    for (const ControlDesign& control : design.controls)
        if (!control.described_by.empty())
            built_control(control.name)
                ->setAccessibleDescription(To_Q(Accessible_Description(design, control)));

    // An edit box that its row's check box names: the two are a row, and the
    // caption goes on the line of the box's text.
    for (const ControlDesign& box : design.controls) {
        const ControlDesign* check = design.find(box.labelled_by);
        if (box.kind == ControlKind::Edit_Box && check && check->kind == ControlKind::Check_Box)
            static_cast<RowCheckBox*>(built_control(check->name))
                ->Align_With(static_cast<QLineEdit*>(built_control(box.name)));
    }

    QWidget* previous = nullptr;
    for (const std::string_view name : design.tab_order) {
        const ControlDesign* control = design.find(name);
        if (!control || !Takes_Focus(control->kind))
            continue;
        QWidget* next = built_control(name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
    return built;
}

void Centre_On_Screen(QWidget& window)
{
    (new Centring(window))->Place();
}

} // namespace qbc::qt
