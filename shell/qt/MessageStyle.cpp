#include "MessageStyle.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace qbc::qt {

namespace {

// A message box's icon is 32 pixels at 96 dots per inch on Windows.
constexpr int Message_Icon_Side = 32;

// Qt's own are one 32-pixel picture, stretched at any other scale.
QIcon Drawn_For_Each_Scale(const char* name)
{
    QIcon icon;
    for (const int side : { 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(side),
            QSize(side, side));
    return icon;
}

} // namespace

MessageStyle::MessageStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int MessageStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_MessageBoxIconSize)
        return Message_Icon_Side;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon MessageStyle::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_MessageBoxWarning:
        return Drawn_For_Each_Scale("warning");
    case SP_MessageBoxCritical:
        return Drawn_For_Each_Scale("critical");
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

} // namespace qbc::qt
