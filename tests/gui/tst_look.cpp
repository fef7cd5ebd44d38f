// How the windows look beside the design and the desktop: text and control
// boundary contrast in light, dark and high-contrast palettes, frames with the caption on their
// line, labels on the line of the boxes beside them, and message boxes like the windows.
#include "MainWindowTest.h"
#include "OpenWindow.h"

#include "forms/Contrast.h"
#include "forms/qt/frmAbout.h"
#include "shell/qt/QtDesktop.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <array>
#include <memory>

using namespace gui_test;

Q_DECLARE_METATYPE(QPalette)

namespace {

double Contrast_Ratio(const QColor& text, const QColor& background)
{
    const auto rgb = [](const QColor& colour) {
        const QColor c = colour.toRgb();
        return qbc::Rgb { std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()) };
    };
    return qbc::Contrast_Ratio(rgb(text), rgb(background));
}

QPalette Dark_Palette()
{
    // As a dark desktop theme hands it to Qt: light text on near black.
    const QColor text(0xee, 0xee, 0xee);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        dark.setColor(role, text);
    return dark;
}

QPalette High_Contrast_Palette(const QColor& window, const QColor& text,
    const QColor& link = QColor(), const QColor& selection = QColor())
{
    QPalette palette(window);
    if (link.isValid())
        palette.setColor(QPalette::Link, link);
    if (selection.isValid()) {
        palette.setColor(QPalette::Highlight, selection);
        palette.setColor(QPalette::HighlightedText, window);
    }
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Button, QPalette::Base })
        palette.setColor(role, window);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, text);
    // High-contrast schemes draw their frames strongly too (qt6ct's black
    // one has #a0a0a0 on black, 8:1).
    const QColor edge =
        window.lightness() < 128 ? QColor(0xa0, 0xa0, 0xa0) : QColor(0x60, 0x60, 0x60);
    for (QPalette::ColorRole role : { QPalette::Mid, QPalette::Dark })
        palette.setColor(role, edge);
    return palette;
}

// The rectangle a control's boundary is drawn around, in its window.
QRect Boundary_Rect(const QWidget* control)
{
    QRect shape = control->rect();
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        shape = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    }
    return QRect(control->mapTo(control->window(), shape.topLeft()), shape.size());
}

// How well the boundary shows, read from the pixels: at the middle of each
// side, the strongest contrast of the pixels about its edge (the scale
// factor may round it a pixel either way) against the window a little
// further out, beyond the top left corner (a caption's focus mark may lie
// right of a check box); the weakest side counts.
double Measured_Boundary_Contrast(const QImage& window, const QRect& logical)
{
    const qreal ratio = window.devicePixelRatio();
    const QRect shape(
        (QRectF(logical).topLeft() * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
    const QPoint middle = shape.center();
    const std::pair<QPoint, QPoint> sides[] = {
        { { shape.left(), middle.y() }, { 1, 0 } },
        { { shape.right(), middle.y() }, { -1, 0 } },
        { { middle.x(), shape.top() }, { 0, 1 } },
        { { middle.x(), shape.bottom() }, { 0, -1 } },
    };
    const int reach = qCeil(2 * ratio);
    const QColor background = window.pixelColor(shape.topLeft() - QPoint(reach + 1, reach + 1));
    double weakest = 21;
    for (const auto& [edge, inward] : sides) {
        double strongest = 1;
        for (int depth = -reach; depth <= reach; ++depth)
            strongest = qMax(
                strongest, Contrast_Ratio(window.pixelColor(edge + depth * inward), background));
        weakest = qMin(weakest, strongest);
    }
    return weakest;
}

QRect Device_Rect(const QImage& image, const QRect& logical)
{
    const qreal ratio = image.devicePixelRatio();
    return QRect(
        (QRectF(logical).topLeft() * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
}

// How far a control's edge as drawn in one picture differs from its edge in
// another: at the middle of each side, the strongest contrast between the
// pixels at the same depth inside the edge, down to DEPTH logical pixels;
// the weakest side counts.
double Edge_Difference(
    const QImage& one, const QRect& in_one, const QImage& other, const QRect& in_other, int depth)
{
    const auto sides = [](const QRect& shape) {
        const QPoint middle = shape.center();
        return std::array<std::pair<QPoint, QPoint>, 4> { {
            { { shape.left(), middle.y() }, { 1, 0 } },
            { { shape.right(), middle.y() }, { -1, 0 } },
            { { middle.x(), shape.top() }, { 0, 1 } },
            { { middle.x(), shape.bottom() }, { 0, -1 } },
        } };
    };
    const auto a = sides(Device_Rect(one, in_one));
    const auto b = sides(Device_Rect(other, in_other));
    const int reach = qCeil(depth * one.devicePixelRatio());
    double weakest = 21;
    for (std::size_t side = 0; side < a.size(); ++side) {
        double strongest = 1;
        for (int d = 0; d <= reach; ++d)
            strongest = qMax(strongest,
                Contrast_Ratio(one.pixelColor(a[side].first + d * a[side].second),
                    other.pixelColor(b[side].first + d * b[side].second)));
        weakest = qMin(weakest, strongest);
    }
    return weakest;
}

// Selected text against its selection, from the pixels of an area inside
// the selection: the commonest colour is the selection, and the text's
// strongest pixel stands for its colour.
double Selection_Contrast(const QImage& image, const QRect& logical)
{
    const QRect area = Device_Rect(image, logical).intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb selection = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(selection))
            selection = it.key();
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = qMax(strongest, Contrast_Ratio(QColor(it.key()), QColor(selection)));
    return strongest;
}

// The rows a drawing spans inside an area, in device pixels: the first and
// last holding a pixel that stands out from the area's first pixel.
std::pair<int, int> Ink_Rows(const QImage& image, const QRect& device)
{
    const QRect area = device.intersected(image.rect());
    const QColor background = image.pixelColor(area.topLeft());
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Contrast_Ratio(image.pixelColor(x, y), background) >= 1.5) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return { first, last };
}

// The first row of a text's ink inside an area of the window's picture: the
// first holding a pixel that stands out from the area's first pixel.
int Ink_Top(const QImage& window, const QRect& logical)
{
    const qreal ratio = window.devicePixelRatio();
    const QRect area = QRect(
        (QRectF(logical).topLeft() * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize())
                           .intersected(window.rect());
    const QColor background = window.pixelColor(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Contrast_Ratio(window.pixelColor(x, y), background) >= 1.5)
                return y;
    return -1;
}

// Whether a picture shown in a window is the artwork drawn at the window's
// scale, pixel for pixel, rather than another size stretched.
bool Drawn_For_The_Scale(const QPixmap& shown, const QString& artwork, const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    if (!qFuzzyCompare(shown.devicePixelRatio(), ratio)) {
        qWarning("drawn for %g, shown at %g", shown.devicePixelRatio(), ratio);
        return false;
    }
    // Premultiplied, as a pixmap holds it.
    const QImage wanted = QImage(artwork.arg(qRound(shown.deviceIndependentSize().width() * ratio)))
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !wanted.isNull()
        && shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == wanted;
}

// The colour a label's text is drawn in and the colour behind it.
std::pair<QColor, QColor> Text_And_Background(const QLabel* label)
{
    const QWidget* behind = label;
    while (!behind->autoFillBackground() && !behind->isWindow())
        behind = behind->parentWidget();
    return { label->palette().color(label->foregroundRole()),
        behind->palette().color(behind->backgroundRole()) };
}

// A style whose standard buttons carry icons, as some desktops' do.
class IconButtonStyle : public QProxyStyle {
public:
    IconButtonStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

class tst_look : public MainWindowTest {
    Q_OBJECT

private slots:
    void init() { Open_Main(); }
    void cleanup();

    void everyTextIsLegibleInLightAndDarkPalettes_data();
    void everyTextIsLegibleInLightAndDarkPalettes();
    void everyControlBoundaryShows_data();
    void everyControlBoundaryShows();
    void focusIsMarkedFromTheStart();
    void selectionIsLegible_data();
    void selectionIsLegible();
    void focusMarksStandOut_data();
    void focusMarksStandOut();
    void highContrastKeepsItsOwnColours_data();
    void highContrastKeepsItsOwnColours();
    void edgesAreRedrawnOverFusionAlone();
    void frameBorderRunsThroughItsCaption();
    void labelsSitOnTheLineOfTheirBoxes();
    void checkCaptionsSitOnTheLineOfTheirBoxes();
    void checkSquaresSitOnTheMiddleOfTheirRows();
    void messageBoxLooksLikeTheWindows();
    void picturesAreDrawnForTheScale();
    void windowIconShowsOnDarkAndLightPanels_data();
    void windowIconShowsOnDarkAndLightPanels();

private:
    QPalette m_palette_before = QApplication::palette();
};

void tst_look::cleanup()
{
    Close_Main();
    QApplication::setPalette(m_palette_before);
}

void tst_look::everyTextIsLegibleInLightAndDarkPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("designed_blue_kept");
    QTest::newRow("light") << QPalette(QColor(0xef, 0xef, 0xef)) << true;
    QTest::newRow("dark") << Dark_Palette() << false;
}

void tst_look::everyTextIsLegibleInLightAndDarkPalettes()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, designed_blue_kept);
    // The palette in use changes while the windows are open, as a desktop
    // switching themes does.
    QApplication::setPalette(palette);
    auto check_all = [](QWidget* window, const QString& when) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const auto [text, background] = Text_And_Background(label);
            const double ratio = Contrast_Ratio(text, background);
            QVERIFY2(ratio >= 4.5,
                qPrintable(QStringLiteral("%1 %2: %3 on %4 is %5:1")
                               .arg(label->objectName(), when, text.name(), background.name())
                               .arg(ratio, 0, 'f', 2)));
        }
    };
    check_all(m_main.get(), QStringLiteral("at rest"));
    // Disabled text, as in the main window behind it, need not be legible.
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    check_all(about, QStringLiteral("at rest"));

    auto* link = Find<QLabel>(*about, "urlTindrel");
    const QColor blue = Text_And_Background(link).first;
    QCOMPARE(blue == QColor(0, 0, 255), designed_blue_kept);
    // Still a blue where it had to change, and red while pressed.
    QCOMPARE(blue.hslHue(), 240);
    QTest::mousePress(link, Qt::LeftButton);
    check_all(about, QStringLiteral("pressed"));
    QCOMPARE(Text_And_Background(link).first.hslHue(), 0);
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(Text_And_Background(link).first, blue);
    about->close();
}

void tst_look::everyControlBoundaryShows_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QPalette(QColor(0xef, 0xef, 0xef));
    QTest::newRow("dark") << Dark_Palette();
    QTest::newRow("high contrast, white on black") << High_Contrast_Palette(Qt::black, Qt::white);
    QTest::newRow("high contrast, black on white") << High_Contrast_Palette(Qt::white, Qt::black);
}

void tst_look::everyControlBoundaryShows()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    // The open window takes the new palette from a posted event.
    QCoreApplication::processEvents();
    // The main window shows its focus from the start, the About window opens
    // with its default button: both are boundaries too.
    const QList<QWidget*> windows = Open_Windows(*m_main);
    QVERIFY(!windows.contains(nullptr));
    QStringList faint;
    QStringList measured;
    for (QWidget* window : windows) {
        // The main window as it is drawn while About is open is not the
        // point; drawn enabled again, it is.
        window->setEnabled(true);
        const QImage image = window->grab().toImage();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool bounded = qobject_cast<QCheckBox*>(control)
                || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
                || qobject_cast<QPushButton*>(control);
            // A window opened from this one is measured as itself.
            if (!bounded || control->objectName().isEmpty() || !control->isVisible()
                || control->window() != window)
                continue;
            const double ratio = Measured_Boundary_Contrast(image, Boundary_Rect(control));
            const QString entry = QStringLiteral("%1.%2 %3:1")
                                      .arg(window->objectName(), control->objectName())
                                      .arg(ratio, 0, 'f', 2);
            measured << entry;
            if (ratio < qbc::Boundary_Contrast)
                faint << entry;
        }
    }
    qInfo("%s", qPrintable(measured.join(QStringLiteral(", "))));
    Close_Windows(*m_main, windows);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void tst_look::focusIsMarkedFromTheStart()
{
    // Each window opens with the focus on its first control, before any key
    // is pressed; the mark goes with the focus when Tab moves it on.
    const auto marked_then_not = [](QWidget* window, const char* first) {
        auto* control = Find<QWidget>(*window, first);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const QImage focused = control->grab().toImage();
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!control->hasFocus());
        QVERIFY2(control->grab().toImage() != focused, first);
        // The mark stands out from the window.
        QTest::keyClick(window, Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QVERIFY2(Measured_Boundary_Contrast(window->grab().toImage(), Boundary_Rect(control))
                >= qbc::Boundary_Contrast,
            first);
    };
    marked_then_not(m_main.get(), "chkMinutes");
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    marked_then_not(about, "imgLogo");
    about->close();
}

void tst_look::selectionIsLegible_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("users_own");
    QTest::newRow("light") << QPalette(QColor(0xef, 0xef, 0xef)) << false;
    QTest::newRow("dark") << Dark_Palette() << false;
    // A selection the user chose, already legible, is left as it is.
    QTest::newRow("user's yellow on black")
        << High_Contrast_Palette(Qt::black, Qt::white, Qt::yellow, Qt::yellow) << true;
}

void tst_look::selectionIsLegible()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, users_own);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    // Smoothed small text has no pixel of its full colour: the colours are
    // read from text large and bold enough to have some.
    QFont large = m_main->font();
    large.setPixelSize(16);
    large.setBold(true);

    // The text a Tab into a box selects.
    QLineEdit* answer = box("txtForward");
    answer->setFont(large);
    answer->setText(QStringLiteral("88888"));
    answer->setFocus(Qt::TabFocusReason);
    answer->selectAll();
    const QRect from = answer->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
    const QRect to = answer->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect selected = QRect(from.topLeft(), to.bottomLeft())
                               .adjusted(1, 1, -1, -1)
                               .intersected(answer->rect().adjusted(3, 3, -3, -3));
    const double in_box = Selection_Contrast(answer->grab().toImage(), selected);
    QVERIFY2(in_box >= qbc::Legible_Contrast, qPrintable(QString::number(in_box)));

    // The list's chosen entry.
    auto* list = control<QComboBox>("lstPresets");
    list->setFont(large);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QRect entry = view->visualRect(view->currentIndex()).adjusted(1, 1, -1, -1);
    const double in_list = Selection_Contrast(view->viewport()->grab().toImage(), entry);
    list->hidePopup();
    qInfo("selection %.2f:1 in the box, %.2f:1 in the list", in_box, in_list);
    QVERIFY2(in_list >= qbc::Legible_Contrast, qPrintable(QString::number(in_list)));

    if (users_own)
        QCOMPARE(answer->palette().color(QPalette::Highlight), palette.color(QPalette::Highlight));
}

void tst_look::focusMarksStandOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QPalette(QColor(0xef, 0xef, 0xef));
    QTest::newRow("dark") << Dark_Palette();
    QTest::newRow("high contrast, white on black") << High_Contrast_Palette(Qt::black, Qt::white);
    QTest::newRow("high contrast, black on white") << High_Contrast_Palette(Qt::white, Qt::black);
}

void tst_look::focusMarksStandOut()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    auto* logo = Find<QWidget>(*about, "imgLogo");
    auto* update = Find<QPushButton>(*about, "cmdUpdate");
    auto* close = Find<QPushButton>(*about, "cmdClose");
    QVERIFY(close->isDefault());
    QTRY_COMPARE(QApplication::focusWidget(), logo);

    // The logo's focused edge against its edge without the focus.
    const QImage logo_focused = logo->grab().toImage();
    QTest::keyClick(about, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), update);
    const double logo_mark =
        Edge_Difference(logo_focused, logo->rect(), logo->grab().toImage(), logo->rect(), 2);

    // The focused button, which Enter presses, against the default button.
    const QImage window = about->grab().toImage();
    const auto in_window = [about](const QWidget* control) {
        return QRect(control->mapTo(about, QPoint()), control->size());
    };
    const double button_mark =
        Edge_Difference(window, in_window(update), window, in_window(close), 4);
    about->close();
    qInfo("logo %.2f:1, buttons %.2f:1", logo_mark, button_mark);
    QVERIFY2(logo_mark >= qbc::Boundary_Contrast,
        qPrintable(QStringLiteral("logo %1:1").arg(logo_mark, 0, 'f', 2)));
    QVERIFY2(button_mark >= qbc::Boundary_Contrast,
        qPrintable(QStringLiteral("buttons %1:1").arg(button_mark, 0, 'f', 2)));
}

void tst_look::highContrastKeepsItsOwnColours_data()
{
    QTest::addColumn<QPalette>("palette");
    // As a qt6ct scheme gives it: black window, white text, yellow links.
    QTest::newRow("white on black, yellow links")
        << High_Contrast_Palette(Qt::black, Qt::white, Qt::yellow);
    // The palette's link is too faint: the designed blue is made strong.
    QTest::newRow("black on white, grey links")
        << High_Contrast_Palette(Qt::white, Qt::black, QColor(0x99, 0x99, 0x99));
}

void tst_look::highContrastKeepsItsOwnColours()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    const QColor window = palette.color(QPalette::Window);
    const double own = Contrast_Ratio(palette.color(QPalette::WindowText), window);
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    QStringList lower;
    for (QWidget* shown : { static_cast<QWidget*>(m_main.get()), static_cast<QWidget*>(about) }) {
        shown->setEnabled(true);
        const QImage image = shown->grab().toImage();
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            const bool bounded = qobject_cast<QCheckBox*>(control)
                || qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control);
            if (!bounded || !control->isVisible())
                continue;
            const double ratio = Measured_Boundary_Contrast(image, Boundary_Rect(control));
            if (ratio < own - 0.01)
                lower << QStringLiteral("%1 %2:1").arg(control->objectName()).arg(ratio, 0, 'f', 2);
        }
    }
    // The links: the palette's own where it is strong enough, else at least
    // the high contrast; and pressed, no fainter than at rest.
    auto* link = Find<QLabel>(*about, "urlTindrel");
    const QColor palettes_link = palette.color(QPalette::Link);
    const bool users_link = Contrast_Ratio(palettes_link, window) >= qbc::High_Contrast;
    const QColor at_rest = Text_And_Background(link).first;
    const double rest_ratio = Contrast_Ratio(at_rest, window);
    qInfo("link %s at rest", qPrintable(at_rest.name()));
    QTest::mousePress(link, Qt::LeftButton);
    const double pressed_ratio = Contrast_Ratio(Text_And_Background(link).first, window);
    QTest::mouseRelease(link, Qt::LeftButton);
    about->close();

    QVERIFY2(lower.isEmpty(),
        qPrintable(QStringLiteral("below %1:1: %2").arg(own, 0, 'f', 2).arg(lower.join(", "))));
    if (users_link)
        QCOMPARE(at_rest, palettes_link);
    QVERIFY2(rest_ratio >= qbc::High_Contrast, qPrintable(at_rest.name()));
    const double floor =
        qMax(qbc::High_Contrast, qMin(Contrast_Ratio(palettes_link, window), own)) - 0.01;
    QVERIFY2(pressed_ratio >= floor, qPrintable(QString::number(pressed_ratio)));
}

void tst_look::edgesAreRedrawnOverFusionAlone()
{
    // Over any other style the window's style draws the controls exactly as
    // that style does: its edges were written for Fusion's geometry.
    QStringList differ;
    const auto over_fusion = [](const QStyle* style) {
        // qt6ct's style, for one, is a proxy over the style the user chose.
        while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
            style = proxy->baseStyle();
        return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    };
    for (const QString& key : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        if (over_fusion(style.get()))
            continue;
        QApplication::setStyle(QStyleFactory::create(key));
        m_main.reset();
        Open_Main();
        for (QWidget* control : m_main->findChildren<QWidget*>()) {
            const bool bounded = qobject_cast<QCheckBox*>(control)
                || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
                || qobject_cast<QPushButton*>(control);
            if (!bounded || control->objectName().isEmpty())
                continue;
            const QImage drawn = control->grab().toImage();
            QStyle* plain = QStyleFactory::create(key);
            QStyle* windows = control->style();
            control->setStyle(plain);
            const QImage as_plain = control->grab().toImage();
            control->setStyle(windows);
            delete plain;
            if (drawn != as_plain)
                differ << key + QLatin1Char('.') + control->objectName();
        }
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_main.reset();
    Open_Main();
    qInfo("styles: %s", qPrintable(QStyleFactory::keys().join(QStringLiteral(", "))));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

void tst_look::frameBorderRunsThroughItsCaption()
{
    for (const char* name : { "fraBan", "fraMinutes", "fraMisc", "fraCalc" }) {
        auto* frame = control<QGroupBox>(name);
        const QImage image = frame->grab().toImage();
        const QColor background = frame->palette().color(QPalette::Window);
        // The top border, where no caption or control lies over it, in the
        // window's pixels.
        const int x = image.width() - 4;
        int border = -1;
        for (int y = 0; y < image.height() && border < 0; ++y)
            if (image.pixelColor(x, y) != background)
                border = qFloor(y / image.devicePixelRatio());
        const int caption_middle = QFontMetrics(frame->font()).height() / 2;
        QVERIFY2(qAbs(border - caption_middle) <= 1,
            qPrintable(QStringLiteral("%1: border at %2, caption's middle at %3")
                           .arg(name)
                           .arg(border)
                           .arg(caption_middle)));
    }
}

void tst_look::labelsSitOnTheLineOfTheirBoxes()
{
    // The top of a label's text and of the text in the box beside it, in
    // window coordinates.
    auto label_top = [this](const char* name) {
        auto* label = control<QLabel>(name);
        const QRect text = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
            int(label->alignment()), true, label->text());
        return label->mapTo(m_main.get(), text.topLeft()).y();
    };
    auto* answer_box = box("txtForward");
    const int box_text =
        answer_box
            ->mapTo(m_main.get(),
                answer_box->inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft())
            .y();
    auto* list = control<QComboBox>("lstPresets");
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const int list_text = list->mapTo(m_main.get(), field.topLeft()).y()
        + (field.height() - list->fontMetrics().height()) / 2;

    // A label starts at its designed top, which is level with the box's text
    // or a pixel above it (the box's frame is a pixel deeper than the
    // desktop's the design was made on), never below it.
    const std::pair<const char*, int> beside[] = { { "lblAnswer", box_text },
        { "lblPreset", list_text } };
    for (const auto& [name, text] : beside) {
        const int top = label_top(name);
        QVERIFY2(top <= text && top >= text - 1,
            qPrintable(
                QStringLiteral("%1 at %2, the text beside it at %3").arg(name).arg(top).arg(text)));
    }
}

void tst_look::checkCaptionsSitOnTheLineOfTheirBoxes()
{
    // Away from the rows, so that no focus mark lies around a caption.
    box("txtForward")->setFocus();
    const QImage image = m_main->grab().toImage();
    const auto in_window = [this](const QWidget* control, const QRect& area) {
        return QRect(control->mapTo(m_main.get(), area.topLeft()), area.size());
    };
    for (std::size_t row = 0; row < std::size(qbc::Unit_Rows); ++row) {
        auto* check = control<QCheckBox>(qbc::Unit_Rows[row].check.name().data());
        QStyleOptionButton option;
        option.initFrom(check);
        const int caption = Ink_Top(image,
            in_window(check,
                check->style()
                    ->subElementRect(QStyle::SE_CheckBoxContents, &option, check)
                    .adjusted(1, 0, 0, 0)));
        // Inside the box's border.
        const QLineEdit* row_box = box(qbc::Unit_Rows[row].box.name().data());
        const int text = Ink_Top(image, in_window(row_box, row_box->rect().adjusted(3, 3, -3, -3)));
        // Capitals and figures are of one height in the windows' font.
        QVERIFY2(qAbs(caption - text) <= 1,
            qPrintable(QStringLiteral("%1's caption starts at %2, the text beside it at %3 (of %4 "
                                      "device pixels a pixel)")
                           .arg(qbc::Unit_Rows[row].check.name().data())
                           .arg(caption)
                           .arg(text)
                           .arg(image.devicePixelRatio())));
    }
}

void tst_look::checkSquaresSitOnTheMiddleOfTheirRows()
{
    box("txtForward")->setFocus();
    const QImage image = m_main->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto in_window = [&](const QWidget* control, const QRect& area) {
        return Device_Rect(image, QRect(control->mapTo(m_main.get(), area.topLeft()), area.size()));
    };
    const auto middle = [ratio](std::pair<int, int> rows) {
        return (rows.first + rows.second) / 2.0 / ratio;
    };
    for (const qbc::UnitRowControls& unit : qbc::Unit_Rows) {
        auto* check = control<QCheckBox>(unit.check.name().data());
        QStyleOptionButton option;
        option.initFrom(check);
        // The square, down a column through its middle, over the check box's
        // whole height.
        const QRect indicator =
            check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        const QRect column = in_window(check, QRect(indicator.center().x(), 0, 1, check->height()));
        const double square = middle(Ink_Rows(image, column));
        // The caption's first letter, a capital: from its first column of ink
        // to the first column without.
        const QRect caption = in_window(check,
            check->style()
                ->subElementRect(QStyle::SE_CheckBoxContents, &option, check)
                .adjusted(1, 0, 0, 0));
        const auto inked = [&](int x) {
            return Ink_Rows(image, QRect(x, caption.top(), 1, caption.height())).first >= 0;
        };
        int from = caption.left();
        while (from < caption.right() && !inked(from))
            ++from;
        int to = from;
        while (to < caption.right() && inked(to + 1))
            ++to;
        const double capital =
            middle(Ink_Rows(image, QRect(from, caption.top(), to - from + 1, caption.height())));
        // The box's edge, down a column inside its right end, from a pixel
        // above it.
        const QLineEdit* row_box = box(unit.box.name().data());
        const double box_middle = middle(Ink_Rows(
            image, in_window(row_box, QRect(row_box->width() - 4, -1, 1, row_box->height() + 2))));
        qInfo("%s: square %.2f, caption %.2f, box %.2f", unit.check.name().data(), square, capital,
            box_middle);
        QVERIFY2(qAbs(square - capital) <= 1 && qAbs(square - box_middle) <= 1,
            qPrintable(QStringLiteral("%1: the square's middle at %2, the caption's at %3, the "
                                      "box's at %4")
                           .arg(unit.check.name().data())
                           .arg(square)
                           .arg(capital)
                           .arg(box_middle)));
    }
}

void tst_look::messageBoxLooksLikeTheWindows()
{
    QApplication::setStyle(new IconButtonStyle);
    m_main.reset();
    Open_Main();

    QFont box_font;
    bool ok_has_icon = true;
    QPixmap icon;
    m_watchdog.Allow(true);
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        box_font = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
        ok_has_icon = !box->button(QMessageBox::Ok)->icon().isNull();
        icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))->pixmap();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    qbc::qt::QtDesktop().Show_Message("Nothing to copy!", qbc::MessageIcon::Critical, "Error");
    m_watchdog.Allow(false);
    // Back to the style every other test runs with.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QVERIFY(!ok_has_icon);
    QCOMPARE(box_font.pixelSize(), m_main->font().pixelSize());
    QCOMPARE(box_font.family(), m_main->font().family());
    // The icon is the Windows program's size, drawn for the scale.
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
    QVERIFY(Drawn_For_The_Scale(icon, QStringLiteral(":/icons/critical-%1.png"), *m_main));
}

void tst_look::picturesAreDrawnForTheScale()
{
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    QCOMPARE(about->windowIcon().availableSizes(), m_main->windowIcon().availableSizes());
    // The window icons, built into the program as pixels, are the artwork.
    for (const auto& [icon, artwork] :
        { std::pair { m_main->windowIcon(), "app" }, std::pair { about->windowIcon(), "about" } })
        for (const QSize size : icon.availableSizes()) {
            const QImage wanted =
                QImage(QStringLiteral(":/icons/%1-%2.png").arg(artwork).arg(size.width()))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(icon.pixmap(size, 1.0).toImage().convertToFormat(
                         QImage::Format_ARGB32_Premultiplied)
                    == wanted,
                artwork);
        }
    const QPixmap logo = Find<QLabel>(*about, "imgLogo")->pixmap();
    QCOMPARE(logo.deviceIndependentSize(), QSizeF(128, 128));
    QVERIFY(Drawn_For_The_Scale(logo, QStringLiteral(":/logo/logo-%1.png"), *about));
    about->close();
}

void tst_look::windowIconShowsOnDarkAndLightPanels_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::newRow("dark") << QColor(0x2b, 0x2b, 0x2b);
    QTest::newRow("light") << QColor(0xef, 0xef, 0xef);
}

void tst_look::windowIconShowsOnDarkAndLightPanels()
{
    // Along the icon's outline (its opaque pixels next to a clear one), the
    // share that has a pixel standing out from the panel at 3:1 within two
    // pixels: a light rim shows on the dark panel, the dark case just inside
    // it on the light one.
    QFETCH(QColor, panel);
    const QIcon icon = m_main->windowIcon();
    QStringList faint;
    for (const QSize size : icon.availableSizes()) {
        const QImage picture =
            icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage shown(picture.size(), QImage::Format_RGB32);
        shown.fill(panel);
        QPainter(&shown).drawImage(0, 0, picture);
        const auto opaque = [&](int x, int y) {
            return picture.rect().contains(x, y) && qAlpha(picture.pixel(x, y)) >= 128;
        };
        int outline = 0, showing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (!opaque(x, y)
                    || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1)
                        && opaque(x, y + 1)))
                    continue;
                ++outline;
                double strongest = 1;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (opaque(x + dx, y + dy))
                            strongest = qMax(
                                strongest, Contrast_Ratio(shown.pixelColor(x + dx, y + dy), panel));
                if (strongest >= qbc::Boundary_Contrast)
                    ++showing;
            }
        const double share = double(showing) / outline;
        qInfo("%d px: %.0f %% of the outline shows", size.width(), share * 100);
        if (share < 0.9)
            faint << QStringLiteral("%1 px %2 %").arg(size.width()).arg(share * 100, 0, 'f', 0);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

QBC_GUI_TEST_MAIN(tst_look)
#include "tst_look.moc"
