// The windows' style: the desktop's own, with frames drawn as the windows
// were designed: the caption sits on the border line, not above it.
#pragma once

#include <QProxyStyle>

namespace qbc::qt {

class WindowStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Over the application's style.
    WindowStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
        const QWidget* widget = nullptr) const override;
};

} // namespace qbc::qt
