/*
 * Compares the primary screen's colour depth with the least usable one.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace qbc::qt {

QString Unusable_Screen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing screen also gives the empty answer; 8 bits gives the reason.
    if (!screen || screen->depth() >= Least_Screen_Depth)
        return {};
    return QStringLiteral("its screen has %1-bit colour; the window needs %2 bits or more")
        .arg(screen->depth())
        .arg(Least_Screen_Depth);
}

} // namespace qbc::qt
