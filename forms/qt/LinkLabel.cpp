#include "LinkLabel.h"

#include <QPainter>
#include <QStyle>

namespace qbc::qt {

// The address on one line, ending in an ellipsis where it is wider than the
// design's box; text() keeps it whole, for the screen reader and the tests.
void LinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, box.width());
    style()->drawItemText(&painter, box,
        QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextSingleLine, palette(),
        isEnabled(), shown, foregroundRole());
}

} // namespace qbc::qt
