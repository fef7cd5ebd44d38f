/*
 * Watches one window's events and turns on its keyboard-focus attribute at each show.
 */
#include "FocusMarks.h"

#include <QEvent>
#include <QWidget>

namespace qbc::qt {

FocusMarks::FocusMarks(QWidget& window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

bool FocusMarks::eventFilter(QObject* window, QEvent* event)
{
    if (event->type() == QEvent::Show)
        static_cast<QWidget*>(window)->setAttribute(Qt::WA_KeyboardFocusChange);
    // The window still handles the event itself.
    return false;
}

} // namespace qbc::qt
