// The windows' style: the desktop's own, with frames drawn as the windows
// were designed (the caption sits on the border line, not above it), and
// the edges of check boxes, edit boxes, lists and buttons drawn so that
// they stand out from the window in any palette.
#pragma once

#include <QProxyStyle>

namespace qbc::qt {

class WindowStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Over the application's style.
    WindowStyle();

    // The outline of a focused or default control, which stands out from
    // the window.
    static QColor Marked_Outline(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
        const QWidget* widget = nullptr) const override;
};

} // namespace qbc::qt
