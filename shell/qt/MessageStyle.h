// The style of the message boxes: the desktop's own, with icons drawn for
// the screen's scale factor at the size the Windows program shows them.
#pragma once

#include <QProxyStyle>

namespace qbc::qt {

class MessageStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Over the application's style.
    MessageStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

} // namespace qbc::qt
