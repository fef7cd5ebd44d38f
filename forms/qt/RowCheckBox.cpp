#include "RowCheckBox.h"

#include <QLineEdit>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

namespace qbc::qt {

namespace {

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

} // namespace

void RowCheckBox::Align_With(const QLineEdit* box)
{
    m_beside = box;
    update();
}

void RowCheckBox::paintEvent(QPaintEvent*)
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

int RowCheckBox::Caption_Drop(const QStyleOptionButton& option) const
{
    if (!m_beside)
        return 0;
    const QRect caption = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const int caption_top =
        mapTo(window(), caption.topLeft()).y() + (caption.height() - fontMetrics().height()) / 2;
    return m_beside->mapTo(window(), QPoint(0, Text_Top(*m_beside))).y() - caption_top;
}

// The square's middle halfway between the middle of the caption's capitals
// and the middle of the box, which are within a pixel or two of each other:
// a pixel from each at any scale.
int RowCheckBox::Square_Drop(const QStyleOptionButton& option, int caption_drop) const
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
    // Never moved out of the check box, where it would be cut off (a style's
    // square may fill its height).
    const int highest = -square.top(), lowest = height() - 1 - square.bottom();
    return highest <= lowest ? std::clamp(drop, highest, lowest) : 0;
}

} // namespace qbc::qt
