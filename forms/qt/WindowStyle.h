// The windows' style: the desktop's own, with frames drawn as the windows
// were designed (the caption sits on the border line, not above it). Over
// Fusion it also draws the edges of check boxes, edit boxes, lists and
// buttons so that they stand out from the window in any palette, and a
// focus ring that tells a focused button from the default one. Selected
// text is kept legible against its highlight, and a user's high-contrast
// palette keeps its own colours.
#pragma once

#include "forms/Design.h"

#include <QPointer>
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
    // Whether the palette is the user's high contrast.
    static bool Is_High_Contrast(const QPalette& palette);
    // The colour a designed text colour is drawn in on the background: the
    // designed one where legible, else the nearest of its hue that is. In a
    // high-contrast palette, the palette's own colour for the text's role
    // where OWN_WINS and it reaches the high contrast; no other colour falls
    // below the high contrast or the contrast of the palette's own.
    static QColor Text_Colour(const QPalette& palette, const QColor& background, Rgb designed,
        QPalette::ColorRole own = QPalette::WindowText, bool own_wins = true);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
        const QWidget* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow_Palette();

    // The edges are drawn for Fusion's geometry; over any other style they
    // would draw beside the style's own.
    bool m_redraws_edges;
    QPointer<QWidget> m_window;
};

} // namespace qbc::qt
