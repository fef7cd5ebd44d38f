// Every caption fits its control in the windows' fonts. Run at several
// QT_SCALE_FACTOR settings: font hinting does not scale exactly.
#include "GuiTest.h"
#include "OpenWindow.h"

#include "core/Presets.h"
#include "forms/qt/frmAbout.h"
#include "forms/qt/frmMain.h"
#include "tests/RecordingDesktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <memory>

using namespace gui_test;

// The windows are opened once and stay open while the tests measure them. Nothing here changes a
// control, which is why the tests can share them in any order.
class tst_captions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void captionFitsItsControl_data();
    void captionFitsItsControl();
    void presetLabelsFitTheList();
    void wrappingLabelsTakeTwoLines_data();
    void wrappingLabelsTakeTwoLines();

private:
    // Declared before the window that is built with it. Members are destroyed in reverse order, so
    // the desktop outlives the window.
    RecordingDesktop m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

namespace {

// The room the control gives its caption, and the caption's size.
std::pair<QRect, QSize> Room_And_Need(QWidget* control)
{
    // The first element is the room in the control's own coordinates, the second the size the
    // caption needs. Both come from the control's own style and font, so they follow whatever the
    // run uses.
    QStyle* style = control->style();
    const QFontMetrics metrics(control->font());
    // TextShowMnemonic leaves the mnemonic's ampersand out of the measured width, as it is when
    // drawn: "&Copy" is measured as "Copy".
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return { style->subElementRect(QStyle::SE_PushButtonContents, &option, button),
            metrics.size(Qt::TextShowMnemonic, button->text()) };
    }
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return { style->subElementRect(QStyle::SE_CheckBoxContents, &option, check),
            metrics.size(Qt::TextShowMnemonic, check->text()) };
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        // The style places the title only if the label is among the requested sub-controls.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        // The label's own rectangle grows with the text; it must stay in the frame.
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // Right and bottom are the last pixels inside a QRect, hence the + 1. A title starting at
        // 8 and 40 wide has right() 47 and needs 48 pixels from the frame's left edge.
        return { frame->rect(), QSize(label.right() + 1, label.bottom() + 1) };
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QRect room = label->contentsRect();
        // With the wrap flag the text is broken at the room's width, so a caption that is too long
        // shows up as too much height rather than width.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return { room, metrics.boundingRect(room, flags, label->text()).size() };
    }
    // The cast is used unchecked, so a new kind of control chosen by captionFitsItsControl_data
    // needs its own branch above.
    auto* box = qobject_cast<QLineEdit*>(control);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // An edit box scrolls its text sideways, so no width is asked for. One line of the font must
    // fit between the top and bottom frame.
    return { box->rect().adjusted(frame, frame, -frame, -frame), QSize(0, metrics.height()) };
}

} // namespace

void tst_captions::initTestCase()
{
    m_main = std::make_unique<qbc::qt::frmMain>(m_desktop, qbc::NumFormat { "." });
    // The main window comes first because the listed windows are opened from it. They are left
    // open so that Shown_Window can find them later.
    QVERIFY(Activate(*m_main));
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        QVERIFY2(Open_Window(*m_main, window), window.name().data());
}

void tst_captions::cleanupTestCase()
{
    // Destroying the main window must leave no other window on the screen, the about window
    // included.
    m_main.reset();
    QCOMPARE(Visible_Windows(), QStringList());
}

void tst_captions::captionFitsItsControl_data()
{
    QTest::addColumn<QWidget*>("control");
    // The rows hold pointers to live widgets. That works because initTestCase runs before the data
    // functions and the windows live until cleanupTestCase.
    for (const qbc::test::TestedWindow& listed : qbc::test::Windows) {
        QWidget* window = Shown_Window(listed.name());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // QAbstractButton covers both push buttons and check boxes. Labels whose names start
            // with "img" hold pictures and have no caption to measure.
            const bool captioned = qobject_cast<QAbstractButton*>(control)
                || qobject_cast<QGroupBox*>(control) || qobject_cast<QLineEdit*>(control)
                || (qobject_cast<QLabel*>(control) && !control->objectName().startsWith("img"));
            if (captioned && !control->objectName().isEmpty())
                QTest::addRow(
                    "%s.%s", qPrintable(window->objectName()), qPrintable(control->objectName()))
                    << control;
        }
    }
}

void tst_captions::captionFitsItsControl()
{
    QFETCH(QWidget*, control);
    const auto [room, need] = Room_And_Need(control);
    const QString message = QStringLiteral("needs %1 x %2, has %3 x %4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height());
    // An exact fit passes. The message gives both sizes, so a failure shows by how many pixels the
    // caption is over and in which direction.
    QVERIFY2(need.width() <= room.width() && need.height() <= room.height(), qPrintable(message));
    // The room itself lies inside the control.
    QVERIFY(control->rect().contains(room));
}

void tst_captions::presetLabelsFitTheList()
{
    auto* list = Find<QComboBox>(*m_main, "lstPresets");
    QStyleOptionComboBox option;
    option.initFrom(list);
    // This is the part of the closed list that shows the text, without the arrow and the frame.
    const QRect field = list->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics metrics(list->font());
    for (const qbc::Preset& preset : qbc::PresetTable) {
        // The label is a view, so its length is passed along instead of relying on a terminating
        // null.
        const QString label = QString::fromUtf8(preset.label.data(), preset.label.size());
        QVERIFY2(metrics.horizontalAdvance(label) <= field.width(), qPrintable(label));
    }
}

void tst_captions::wrappingLabelsTakeTwoLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lblForward") << "lblForward";
    QTest::newRow("lblReverse") << "lblReverse";
}

void tst_captions::wrappingLabelsTakeTwoLines()
{
    QFETCH(QString, name);
    auto* label = Find<QLabel>(*m_main, qPrintable(name));
    QVERIFY(label->wordWrap());
    const QFontMetrics metrics(label->font());
    const QRect text = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
    // The height is counted in lines and rounded, so a little leading between lines does no harm:
    // with a line height of 13, a text 27 high gives 2.08, which counts as 2.
    QCOMPARE(qRound(double(text.height()) / metrics.height()), 2);
}

QBC_GUI_TEST_MAIN(tst_captions)
#include "tst_captions.moc"
