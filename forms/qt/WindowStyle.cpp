#include "WindowStyle.h"

#include "forms/Contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <optional>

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
        return Outline { rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, keyboard_focus || is_default };
    }
    default:
        return std::nullopt;
    }
}

// Fusion derives the outline from the window colour (the mark from the
// highlight), which leaves it at 1.1:1 to 2:1 against the window; drawn
// again in the nearest shade that reaches the boundary contrast, it shows.
QColor Outline_Colour(const QPalette& palette, bool marked)
{
    const QColor window = palette.color(QPalette::Window);
    QColor outline = window.darker(140);
    if (marked) {
        outline = palette.color(QPalette::Highlight).darker(125);
        if (outline.value() > 160)
            outline.setHsl(outline.hue(), outline.saturation(), 160);
    }
    const Rgb shown = Legible_Color(To_Rgb(outline), To_Rgb(window), Boundary_Contrast);
    return QColor(shown.red, shown.green, shown.blue);
}

} // namespace

WindowStyle::WindowStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

QColor WindowStyle::Marked_Outline(const QPalette& palette)
{
    return Outline_Colour(palette, true);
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
    const std::optional<Outline> outline = Outline_Of(element, *option);
    if (!outline)
        return;
    painter->save();
    // Not blended into its neighbours at fractional scales: a line of 1.5
    // device pixels, smoothed, has no pixel of its full colour.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Outline_Colour(option->palette, outline->marked));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(outline->rect, outline->radius, outline->radius);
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
