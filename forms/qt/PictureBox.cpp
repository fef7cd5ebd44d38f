#include "PictureBox.h"

#include "WindowStyle.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace qbc::qt {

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

} // namespace qbc::qt
