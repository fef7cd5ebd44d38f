#include "WindowStyle.h"

#include "forms/Contrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace qbc::qt {

namespace {

// Where the caption starts, from the frame's left edge, and the gap the
// border line leaves on either side of it.
constexpr int Caption_Indent = 8;
constexpr int Caption_Gap = 2;

// Only plain captioned frames are redrawn; a checkable one keeps the
// desktop's look, where its check box is laid out.
const QStyleOptionGroupBox* Plain_Frame(const QStyleOptionComplex* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!frame || (frame->subControls & QStyle::SC_GroupBoxCheckBox))
        return nullptr;
    return frame;
}

int Line_Top(const QStyleOptionGroupBox& frame)
{
    return frame.text.isEmpty() ? 0 : frame.fontMetrics.height() / 2;
}

Rgb To_Rgb(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return { std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue()) };
}

// The line around a control's face, where the desktop's style draws it.
struct Outline {
    QRectF rect;
    qreal radius;
    bool marked; // shows the focus or the default button
    bool focus_ring = false; // a focused button's, inside its edge
};

// Fusion's outlines: a check box's square, an edit box's and a button's
// rounded rectangle (also a list's, drawn as a button), on half pixels.
std::optional<Outline> Outline_Of(QStyle::PrimitiveElement element, const QStyleOption& option)
{
    const bool keyboard_focus = (option.state & QStyle::State_HasFocus)
        && (option.state & QStyle::State_KeyboardFocusChange);
    const QRectF rect = option.rect;
    switch (element) {
    case QStyle::PE_IndicatorCheckBox:
        return Outline { rect.adjusted(0.5, 0.5, -0.5, -0.5), 0, keyboard_focus };
    case QStyle::PE_FrameLineEdit:
        return Outline { rect.adjusted(0.5, 0.5, -0.5, -0.5), 2,
            bool(option.state & QStyle::State_HasFocus) };
    case QStyle::PE_PanelButtonCommand: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        const auto features = button ? button->features : QStyleOptionButton::None;
        if (features & QStyleOptionButton::Flat)
            return std::nullopt;
        const bool is_default = (features & QStyleOptionButton::DefaultButton)
            && (option.state & QStyle::State_Enabled);
        return Outline { rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, keyboard_focus || is_default,
            keyboard_focus };
    }
    default:
        return std::nullopt;
    }
}

QColor To_QColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

double Contrast(const QColor& a, const QColor& b)
{
    return Contrast_Ratio(To_Rgb(a), To_Rgb(b));
}

// The colours the edges are drawn in.
struct Edges {
    QColor outline;
    QColor marked;
    bool high_contrast; // the mark is then a second line in the outline's colour
};

// Fusion derives the outline from the window colour (the mark from the
// highlight), which leaves it at 1.1:1 to 2:1 against the window; drawn
// again in the nearest shade that reaches the boundary contrast, it shows.
// A high-contrast palette's edges are its window text, as strong as its text.
Edges Work_Out_Edges(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    if (WindowStyle::Is_High_Contrast(palette)) {
        const QColor text = palette.color(QPalette::WindowText);
        return { text, text, true };
    }
    QColor marked = palette.color(QPalette::Highlight).darker(125);
    if (marked.value() > 160)
        marked.setHsl(marked.hue(), marked.saturation(), 160);
    return { To_QColor(
                 Legible_Color(To_Rgb(window.darker(140)), To_Rgb(window), Boundary_Contrast)),
        To_QColor(Legible_Color(To_Rgb(marked), To_Rgb(window), Boundary_Contrast)), false };
}

// Worked out once for each palette, not at each paint: every edge of every
// control asks, and each answer is a search over two dozen shades.
const Edges& Edges_Of(const QPalette& palette)
{
    using Key = std::tuple<QRgb, QRgb, QRgb>;
    static std::map<Key, Edges> known;
    const Key key { palette.color(QPalette::Window).rgb(),
        palette.color(QPalette::WindowText).rgb(), palette.color(QPalette::Highlight).rgb() };
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    // A few palettes in a session (active, inactive, a theme switch or two).
    if (known.size() >= 16)
        known.clear();
    return known.emplace(key, Work_Out_Edges(palette)).first->second;
}

// Fusion's selection is white on #308cc6, 3.6:1; the selection colour is
// made dark (or light) enough for its text to reach 4.5:1. A selection
// already legible is the user's own and stays as it is. Worked out once for
// each pair, as the edges are.
QColor Legible_Selection(const QColor& highlight, const QColor& text)
{
    using Key = std::pair<QRgb, QRgb>;
    static std::map<Key, QColor> known;
    const Key key { highlight.rgb(), text.rgb() };
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    if (known.size() >= 16)
        known.clear();
    return known.emplace(key, To_QColor(Legible_Color(To_Rgb(highlight), To_Rgb(text))))
        .first->second;
}

void Keep_Selection_Legible(QWidget& widget)
{
    const QPalette natural = QApplication::palette(&widget);
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::Highlight,
            Legible_Selection(natural.color(group, QPalette::Highlight),
                natural.color(group, QPalette::HighlightedText)));
    widget.setPalette(palette);
}

// Also through a proxy that only adjusts it, as qt6ct's style does.
bool Is_Fusion(const QStyle* style)
{
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace

WindowStyle::WindowStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , m_redraws_edges(Is_Fusion(baseStyle()))
{
}

QColor WindowStyle::Marked_Outline(const QPalette& palette)
{
    return Edges_Of(palette).marked;
}

// Every stock palette has strong text (black on Fusion's grey is 18:1); what
// sets a high-contrast one apart is that its own edge colour (the mid tone
// styles draw frames in) stands out from the window as well, where stock
// palettes keep it at 1.7:1 to 2.3:1.
bool WindowStyle::Is_High_Contrast(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return Contrast(palette.color(QPalette::WindowText), window) >= High_Contrast
        && Contrast(palette.color(QPalette::Mid), window) >= Boundary_Contrast;
}

QColor WindowStyle::Text_Colour(const QPalette& palette, const QColor& background, Rgb designed,
    QPalette::ColorRole own, bool own_wins)
{
    if (!Is_High_Contrast(palette))
        return To_QColor(Legible_Color(designed, To_Rgb(background)));
    const QColor users = palette.color(own);
    const double users_ratio = Contrast(users, background);
    if (own_wins && users_ratio >= High_Contrast)
        return users;
    return To_QColor(
        Legible_Color(designed, To_Rgb(background), std::max(High_Contrast, users_ratio)));
}

void WindowStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget); list && m_window)
        Keep_Selection_Legible(*list->view());
    // Each window has a style of its own; its controls are polished as they
    // are built, the window first among them.
    if (!m_window && widget->window()) {
        m_window = widget->window();
        m_window->installEventFilter(this);
        Follow_Palette();
    }
}

bool WindowStyle::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop switched palettes: the new one's selection is checked
    // before the window takes it.
    if (watched == m_window && event->type() == QEvent::ApplicationPaletteChange)
        Follow_Palette();
    return QProxyStyle::eventFilter(watched, event);
}

void WindowStyle::Follow_Palette()
{
    Keep_Selection_Legible(*m_window);
    // A list's entries drop down in a window of their own, which takes the
    // application's palette rather than the window's.
    for (QComboBox* list : m_window->findChildren<QComboBox*>())
        Keep_Selection_Legible(*list->view());
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl sub, const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = control == CC_GroupBox ? Plain_Frame(option) : nullptr;
    if (!frame)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect box = frame->rect;
    switch (sub) {
    case SC_GroupBoxLabel: {
        if (frame->text.isEmpty())
            return {};
        const QSize text = frame->fontMetrics.size(Qt::TextShowMnemonic, frame->text);
        const QRect label(box.left() + Caption_Indent, box.top(), text.width(), text.height());
        return visualRect(frame->direction, box, label);
    }
    case SC_GroupBoxFrame:
        return box.adjusted(0, Line_Top(*frame), 0, 0);
    case SC_GroupBoxContents: {
        // Below the caption, inside the two-pixel etched line.
        const int top = frame->text.isEmpty() ? 2 : frame->fontMetrics.height();
        return box.adjusted(2, top, -2, -2);
    }
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const std::optional<Outline> outline =
        m_redraws_edges ? Outline_Of(element, *option) : std::nullopt;
    if (!outline)
        return;
    const Edges& edges = Edges_Of(option->palette);
    painter->save();
    // Not blended into its neighbours at fractional scales: a line of 1.5
    // device pixels, smoothed, has no pixel of its full colour.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(outline->marked ? edges.marked : edges.outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(outline->rect, outline->radius, outline->radius);
    if (outline->marked && edges.high_contrast)
        painter->drawRoundedRect(
            outline->rect.adjusted(1, 1, -1, -1), outline->radius, outline->radius);
    // A focused button, which Enter presses, shows a ring inside its edge in
    // its text's colour, which the default button, marked on its edge
    // alone, does not have.
    if (outline->focus_ring) {
        painter->setPen(option->palette.color(QPalette::ButtonText));
        painter->drawRect(outline->rect.adjusted(3, 3, -3, -3));
    }
    painter->restore();
}

void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = control == CC_GroupBox ? Plain_Frame(option) : nullptr;
    if (!frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (frame->subControls & SC_GroupBoxFrame) {
        painter->save();
        if (label.isValid()) {
            QRegion around(frame->rect);
            around -= label.adjusted(-Caption_Gap, 0, Caption_Gap, 0);
            painter->setClipRegion(around);
        }
        // The etched line of the desktop's classic frames, in the palette's
        // own shades so that it shows on light and dark themes alike.
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
            frame->palette, true, 1, 0);
        painter->restore();
    }
    if (label.isValid() && (frame->subControls & SC_GroupBoxLabel)) {
        drawItemText(painter, label, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
            frame->palette, frame->state & State_Enabled, frame->text, QPalette::WindowText);
    }
    if (frame->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*frame);
        focus.rect = label;
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace qbc::qt
