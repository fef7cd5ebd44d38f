#include "WindowStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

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

} // namespace

WindowStyle::WindowStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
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
