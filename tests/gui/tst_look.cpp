// How the windows look beside the design and the desktop: text and control
// boundary contrast in light, dark and high-contrast palettes, frames with the caption on their
// line, labels on the line of the boxes beside them, and message boxes like the windows.
#include "MainWindowTest.h"
#include "OpenWindow.h"

#include "forms/Contrast.h"
#include "forms/qt/frmAbout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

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

QPalette High_Contrast_Palette(const QColor& window, const QColor& text)
{
    QPalette palette(window);
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Button, QPalette::Base })
        palette.setColor(role, window);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, text);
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
    void frameBorderRunsThroughItsCaption();
    void labelsSitOnTheLineOfTheirBoxes();
    void checkCaptionsSitOnTheLineOfTheirBoxes();
    void messageBoxLooksLikeTheWindows();
    void picturesAreDrawnForTheScale();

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
    qbc::Show_Message("Nothing to copy!", qbc::MessageIcon::Critical, "Error");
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
    const QPixmap logo = Find<QLabel>(*about, "imgLogo")->pixmap();
    QCOMPARE(logo.deviceIndependentSize(), QSizeF(128, 128));
    QVERIFY(Drawn_For_The_Scale(logo, QStringLiteral(":/logo/logo-%1.png"), *about));
    about->close();
}

QBC_GUI_TEST_MAIN(tst_look)
#include "tst_look.moc"
