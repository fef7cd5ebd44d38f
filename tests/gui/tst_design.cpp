// Each Qt window as built against its design table (names, places, texts,
// flags, fonts and the tab chain) and against the record of what it must
// show, in pixels worked out here rather than by the builder.
#include "GuiTest.h"
#include "OpenWindow.h"

#include "core/Presets.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/qt/Twips.h"
#include "forms/qt/frmAbout.h"
#include "forms/qt/frmMain.h"
#include "shell/Identity.h"
#include "tests/RecordingDesktop.h"
#include "tests/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

using namespace gui_test;

// Makes the pointer known to Qt's meta-type system, through which test data columns and QFETCH
// pass their values.
Q_DECLARE_METATYPE(const qbc::WindowDesign*)
class tst_design : public QObject {
    Q_OBJECT

private slots:
    // Opens the windows once for all tests below, which only read them. Qt Test calls this before
    // any data function.
    void initTestCase();
    void cleanupTestCase();
    // The tests named for the design compare the widgets with the tables in qbc, using the
    // program's own twips conversion.
    void windowMatchesItsDesign_data();
    void windowMatchesItsDesign();
    void controlMatchesItsDesign_data();
    void controlMatchesItsDesign();
    void tabChainFollowsTheDesign_data();
    void tabChainFollowsTheDesign();
    // The tests named for the record repeat the comparison against the facts tables, which bring
    // their own enum, lookup and pixel conversion. An error in the design table itself can
    // therefore show up here.
    void windowMatchesTheRecord_data();
    void windowMatchesTheRecord();
    void controlMatchesTheRecord_data();
    void controlMatchesTheRecord();
    void tabChainFollowsTheRecord_data();
    void tabChainFollowsTheRecord();

private:
    QWidget* Window_Of(const qbc::WindowDesign& design) const;

    // Must stay above m_main, so that it is destroyed after the window built with it.
    RecordingDesktop m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

namespace {

// The names are compared with the exact class in the meta-object, so the namespace of LinkLabel is
// part of the text and a subclass with its own meta-object would not match. The switch has no
// default, which lets the compiler warn about a kind that is not listed.
const char* Class_Of(qbc::ControlKind kind)
{
    switch (kind) {
    case qbc::ControlKind::Frame:
        return "QGroupBox";
    case qbc::ControlKind::Check_Box:
        return "QCheckBox";
    case qbc::ControlKind::Edit_Box:
        return "QLineEdit";
    case qbc::ControlKind::Push_Button:
        return "QPushButton";
    case qbc::ControlKind::Drop_Down_List:
        return "QComboBox";
    case qbc::ControlKind::Link_Label:
        return "qbc::qt::LinkLabel";
    // Both kinds are plain QLabels and share the return after the switch.
    case qbc::ControlKind::Label:
    case qbc::ControlKind::Picture_Box:
        break;
    }
    return "QLabel";
}

// Returns the text as stored, mnemonic ampersands included. A combo box matches none of the casts
// and gives an empty string, so its entries have to be read separately.
QString Text_Of(const QWidget* control)
{
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return QString();
}

} // namespace

void tst_design::initTestCase()
{
    m_main = std::make_unique<qbc::qt::frmMain>(m_desktop, qbc::NumFormat { "." });
    QVERIFY(Activate(*m_main));
    // A window that does not open stops the whole run here, with its name in the message.
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        QVERIFY2(Open_Window(*m_main, window), window.name().data());
}

void tst_design::cleanupTestCase()
{
    m_main.reset();
    QCOMPARE(Visible_Windows(), QStringList());
}

QWidget* tst_design::Window_Of(const qbc::WindowDesign& design) const
{
    // Finds the window by the name in its design, so it works only while that window is open.
    return Shown_Window(design.name);
}

void tst_design::windowMatchesItsDesign_data()
{
    QTest::addColumn<const qbc::WindowDesign*>("design");
    // The loop variable is a reference because each row keeps the address of a design, which has
    // to stay valid until the test runs.
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        QTest::newRow(window.name().data()) << &window.design;
}

void tst_design::windowMatchesItsDesign()
{
    QFETCH(const qbc::WindowDesign*, design);
    QWidget* window = Window_Of(*design);
    QCOMPARE(window->objectName(), Q(design->name));
    const QSize client(
        qbc::qt::From_Twips(design->client_width), qbc::qt::From_Twips(design->client_height));
    // Size, minimum and maximum must all be equal, which means that the user cannot resize the
    // window.
    QCOMPARE(window->size(), client);
    QCOMPARE(window->minimumSize(), client);
    QCOMPARE(window->maximumSize(), client);
    QCOMPARE(bool(window->windowFlags() & Qt::WindowMinimizeButtonHint), design->min_button);
    QCOMPARE(bool(window->windowFlags() & Qt::WindowMaximizeButtonHint), design->max_button);
}

void tst_design::controlMatchesItsDesign_data()
{
    QTest::addColumn<const qbc::WindowDesign*>("design");
    QTest::addColumn<int>("index");
    for (const qbc::test::TestedWindow& window : qbc::test::Windows) {
        const qbc::WindowDesign* design = &window.design;
        // A row carries the design and an index, and the test looks the control up again. The row
        // is tagged "window.control", so a failure names both.
        for (std::size_t i = 0; i < design->controls.size(); ++i)
            QTest::addRow("%s.%s", design->name.data(), Q(design->controls[i].name).toUtf8().data())
                << design << int(i);
    }
}

void tst_design::controlMatchesItsDesign()
{
    QFETCH(const qbc::WindowDesign*, design);
    QFETCH(int, index);
    const qbc::ControlDesign& want = design->controls[std::size_t(index)];
    QWidget* window = Window_Of(*design);
    QWidget* control = Find<QWidget>(*window, Q(want.name).toUtf8().constData());
    QVERIFY(control);

    QCOMPARE(control->metaObject()->className(), Class_Of(want.kind));
    // Its place in the window is the design's. A control over a frame is the
    // frame's child in Qt, so that a screen reader finds it there.
    const qbc::TwipsRect place = design->Client_Place(want);
    const QRect in_window = qbc::qt::Twips_Rect(place.left, place.top, place.width, place.height);
    // mapTo gives the place in the window even for a control inside a frame, where pos() would be
    // relative to the frame. A control at (8, 16) in a frame at (10, 20) maps to (18, 36).
    QCOMPARE(QRect(control->mapTo(window, QPoint(0, 0)), control->size()), in_window);
    // A control without a container must be a direct child of the window.
    QWidget* frame = want.container.empty()
        ? window
        : Find<QWidget>(*window, Q(want.container).toUtf8().constData());
    QCOMPARE(control->parentWidget(), frame);
    // Load leaves every control as the design has it.
    QCOMPARE(control->isEnabledTo(window), want.enabled);
    // A control with an empty caption in the design is skipped, because its text may come from
    // elsewhere. An edit box is compared all the same, so it must start out blank when the design
    // gives it no text.
    if (!want.caption.empty() || qobject_cast<QLineEdit*>(control))
        QCOMPARE(Text_Of(control), Q(want.caption));

    const QFont font = control->font();
    // Any choice other than the window's default is bold, and of those only the link is
    // underlined.
    const bool bold = want.font != qbc::FontChoice::Window_Default;
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), want.font == qbc::FontChoice::Link);
    // Here the whole font must be the window's, not just its weight and underline.
    if (want.font == qbc::FontChoice::Window_Default)
        QCOMPARE(font, window->font());
    // The designed colour on the light test palette, where it is legible.
    if (want.fore_color) {
        const qbc::Rgb rgb = *want.fore_color;
        QCOMPARE(
            control->palette().color(QPalette::WindowText), QColor(rgb.red, rgb.green, rgb.blue));
    }
    // A pointer that is neither Cross nor Text_Cursor is expected as the arrow.
    const Qt::CursorShape pointer = want.pointer == qbc::MousePointer::Cross ? Qt::CrossCursor
        : want.pointer == qbc::MousePointer::Text_Cursor                     ? Qt::IBeamCursor
                                                                             : Qt::ArrowCursor;
    QCOMPARE(control->cursor().shape(), pointer);
    if (want.kind == qbc::ControlKind::Label || want.kind == qbc::ControlKind::Link_Label) {
        auto* label = qobject_cast<QLabel*>(control);
        QCOMPARE(label->wordWrap(), want.word_wrap);
        // Qt's flag has the opposite sense: a transparent label must not fill its background.
        QCOMPARE(label->autoFillBackground(), !want.transparent);
    }
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->isDefault(), want.is_default);
}

void tst_design::tabChainFollowsTheDesign_data()
{
    // The rows are the same, one per window with its design.
    windowMatchesItsDesign_data();
}

// The focus chain, from the first focusable control round to it again,
// visits exactly the design's focusable controls in the design's order.
void tst_design::tabChainFollowsTheDesign()
{
    QFETCH(const qbc::WindowDesign*, design);
    QWidget* window = Window_Of(*design);
    QStringList expected;
    // Controls that cannot take the focus are dropped from the tab order, since the walk below
    // skips them as well.
    for (const std::string_view name : design->tab_order)
        if (qbc::Takes_Focus(design->find(name)->kind))
            expected << Q(name);

    // The order must hold at least one focusable control, as the walk starts from its first.
    QWidget* first = Find<QWidget>(*window, expected.first().toUtf8().constData());
    QStringList chain;
    QWidget* at = first;
    // Qt's focus chain is a ring, so the test for being back at the start comes after the first
    // step. The size limit ends the walk one entry past the expected number: with 3 expected it
    // stops at 4, which is enough for the comparison to fail.
    do {
        // The ring also holds widgets that Tab does not stop at, such as labels and frames. They
        // are passed over without being recorded.
        if (at->focusPolicy() & Qt::TabFocus)
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

namespace {

// The record has its own Kind enum, so this overload repeats the mapping instead of converting to
// ControlKind and relying on the design's side.
const char* Class_Of(facts::Kind kind)
{
    switch (kind) {
    case facts::Kind::Frame:
        return "QGroupBox";
    case facts::Kind::Check_Box:
        return "QCheckBox";
    case facts::Kind::Edit_Box:
        return "QLineEdit";
    case facts::Kind::Push_Button:
        return "QPushButton";
    case facts::Kind::Drop_Down_List:
        return "QComboBox";
    case facts::Kind::Link_Label:
        return "qbc::qt::LinkLabel";
    case facts::Kind::Label:
    case facts::Kind::Picture_Box:
        break;
    }
    return "QLabel";
}

// Picture boxes count as focusable here, as do check boxes, edit boxes, buttons and lists. A kind
// added later would count too unless it is excluded here.
bool Takes_Focus(facts::Kind kind)
{
    return kind != facts::Kind::Frame && kind != facts::Kind::Label
        && kind != facts::Kind::Link_Label;
}

// Position and size are each converted on their own. The right and bottom edges follow from the
// results and are not converted themselves.
QRect Pixels(const facts::Rect& twips)
{
    return QRect(facts::Pixels(twips.left), facts::Pixels(twips.top), facts::Pixels(twips.width),
        facts::Pixels(twips.height));
}

} // namespace

void tst_design::windowMatchesTheRecord_data()
{
    QTest::addColumn<const qbc::test::TestedWindow*>("window");
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        QTest::newRow(window.name().data()) << &window;
}

// The client size, and no control the record does not know.
void tst_design::windowMatchesTheRecord()
{
    QFETCH(const qbc::test::TestedWindow*, window);
    const facts::WindowFact& want = window->facts;
    QWidget* shown = Shown_Window(window->name());
    QVERIFY(shown);
    // The record holds these sizes in pixels already, so no conversion takes part in the check.
    QCOMPARE(shown->size(), QSize(want.client_width_px, want.client_height_px));
    // Names are gathered first, so that one failure lists every control the record lacks. The
    // opposite case, a recorded control missing from the window, fails in controlMatchesTheRecord.
    QStringList unrecorded;
    for (const qbc::ControlDesign& control : window->design.controls)
        if (!want.find(control.name))
            unrecorded << Q(control.name);
    QCOMPARE(unrecorded, QStringList());
}

void tst_design::controlMatchesTheRecord_data()
{
    QTest::addColumn<const qbc::test::TestedWindow*>("window");
    QTest::addColumn<int>("index");
    // The rows come from the record and not from the design, so a control dropped from the design
    // still has a row and fails.
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        for (std::size_t i = 0; i < window.facts.controls.size(); ++i)
            QTest::addRow(
                "%s.%s", window.name().data(), Q(window.facts.controls[i].name).toUtf8().data())
                << &window << int(i);
}

void tst_design::controlMatchesTheRecord()
{
    QFETCH(const qbc::test::TestedWindow*, window);
    QFETCH(int, index);
    const facts::ControlFact& want = window->facts.controls[std::size_t(index)];
    QWidget* shown = Shown_Window(window->name());
    QVERIFY(shown);
    QWidget* control = Find<QWidget>(*shown, Q(want.name).toUtf8().constData());
    QVERIFY(control);

    QCOMPARE(control->metaObject()->className(), Class_Of(want.kind));
    const QRect in_window(control->mapTo(shown, QPoint(0, 0)), control->size());
    // The record's Client_Place gives the rectangle relative to the window, so the widget's place
    // is mapped to the window before comparing.
    QCOMPARE(in_window, Pixels(window->facts.Client_Place(want)));
    // The parent is compared by name, and only for controls recorded inside a container.
    if (!want.container.empty())
        QCOMPARE(control->parentWidget()->objectName(), Q(want.container));
    QCOMPARE(control->isEnabledTo(shown), want.enabled);

    // What counts as the shown text depends on the kind: a link shows its address, a list its
    // chosen entry and its full contents, and the others their caption. A picture box has no text
    // to compare.
    if (want.kind == facts::Kind::Link_Label)
        QCOMPARE(Text_Of(control), Q(qbc::test::Address_Of(want.shows)));
    else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // For a list, the recorded caption is the entry chosen when the window opens.
        QCOMPARE(list->currentText(), Q(want.caption));
        QStringList labels;
        for (const facts::PresetFact& preset : facts::Presets)
            labels << Q(preset.label);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        // Comparing whole lists covers the number of entries and their order as well as their
        // texts.
        QCOMPARE(entries, labels);
    } else if (want.kind != facts::Kind::Picture_Box)
        QCOMPARE(Text_Of(control), Q(want.caption));

    // The faces are stand-ins on Linux; weight and underline are not.
    QCOMPARE(control->font().bold(), want.font && want.font->bold);
    // A control with no font in the record must be neither bold nor underlined.
    QCOMPARE(control->font().underline(), want.font && want.font->underline);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->isDefault(), want.is_default);
}

void tst_design::tabChainFollowsTheRecord_data()
{
    windowMatchesTheRecord_data();
}

void tst_design::tabChainFollowsTheRecord()
{
    QFETCH(const qbc::test::TestedWindow*, window);
    QWidget* shown = Shown_Window(window->name());
    QVERIFY(shown);
    // Holds pointers into the record, which is not in tab order, so that sorting leaves the record
    // itself untouched.
    std::vector<const facts::ControlFact*> by_tab;
    for (const facts::ControlFact& control : window->facts.controls)
        if (Takes_Focus(control.kind))
            by_tab.push_back(&control);
    // Only the relative order counts: tabs 5, 0 and 3 become 0, 3 and 5, and gaps left by labels
    // or frames do no harm. std::sort does not keep the order of equal items, so tab numbers must
    // differ among these controls.
    std::sort(by_tab.begin(), by_tab.end(),
        [](const facts::ControlFact* a, const facts::ControlFact* b) { return a->tab < b->tab; });
    QStringList expected;
    for (const facts::ControlFact* control : by_tab)
        expected << Q(control->name);

    // Starts at the control with the lowest tab number. The ring has no beginning of its own, so
    // the starting point has to match the expected list.
    QWidget* first = Find<QWidget>(*shown, expected.first().toUtf8().constData());
    QVERIFY(first);
    QStringList chain;
    QWidget* at = first;
    // Goes once round the ring, or stops one entry beyond the expected count, so a surplus control
    // appears in the comparison.
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

QBC_GUI_TEST_MAIN(tst_design)
#include "tst_design.moc"
