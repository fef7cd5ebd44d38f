// Each Qt window as built against its design table: names, places, texts,
// flags, fonts and the tab chain.
#include "GuiTest.h"

#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/qt/Twips.h"
#include "forms/qt/frmAbout.h"
#include "forms/qt/frmMain.h"
#include "tests/RecordingDesktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace gui_test;

Q_DECLARE_METATYPE(const qbc::WindowDesign*)

class tst_design : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowMatchesItsDesign_data();
    void windowMatchesItsDesign();
    void controlMatchesItsDesign_data();
    void controlMatchesItsDesign();
    void tabChainFollowsTheDesign_data();
    void tabChainFollowsTheDesign();

private:
    QWidget* Window_Of(const qbc::WindowDesign& design) const;

    RecordingDesktop m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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
    case qbc::ControlKind::Label:
    case qbc::ControlKind::Picture_Box:
        break;
    }
    return "QLabel";
}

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
    m_main->Show_About();
    QVERIFY(m_main->about());
}

void tst_design::cleanupTestCase()
{
    m_main.reset();
    QCOMPARE(Visible_Windows(), QStringList());
}

QWidget* tst_design::Window_Of(const qbc::WindowDesign& design) const
{
    return &design == &qbc::frmMainDesign ? static_cast<QWidget*>(m_main.get()) : m_main->about();
}

void tst_design::windowMatchesItsDesign_data()
{
    QTest::addColumn<const qbc::WindowDesign*>("design");
    QTest::newRow("frmMain") << &qbc::frmMainDesign;
    QTest::newRow("frmAbout") << &qbc::frmAboutDesign;
}

void tst_design::windowMatchesItsDesign()
{
    QFETCH(const qbc::WindowDesign*, design);
    QWidget* window = Window_Of(*design);
    QCOMPARE(window->objectName(), Q(design->name));
    const QSize client(
        qbc::qt::From_Twips(design->client_width), qbc::qt::From_Twips(design->client_height));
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
    for (const qbc::WindowDesign* design : { &qbc::frmMainDesign, &qbc::frmAboutDesign })
        for (std::size_t i = 0; i < design->controls.size(); ++i)
            QTest::addRow("%s.%s", design->name.data(), Q(design->controls[i].name).toUtf8().data())
                << design << int(i);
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
    QCOMPARE(QRect(control->mapTo(window, QPoint(0, 0)), control->size()), in_window);
    QWidget* frame = want.container.empty()
        ? window
        : Find<QWidget>(*window, Q(want.container).toUtf8().constData());
    QCOMPARE(control->parentWidget(), frame);
    // Load leaves every control as the design has it.
    QCOMPARE(control->isEnabledTo(window), want.enabled);
    if (!want.caption.empty() || qobject_cast<QLineEdit*>(control))
        QCOMPARE(Text_Of(control), Q(want.caption));

    const QFont font = control->font();
    const bool bold = want.font != qbc::FontChoice::Window_Default;
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), want.font == qbc::FontChoice::Link);
    if (want.font == qbc::FontChoice::Window_Default)
        QCOMPARE(font, window->font());
    // The designed colour on the light test palette, where it is legible.
    if (want.fore_color) {
        const qbc::Rgb rgb = *want.fore_color;
        QCOMPARE(
            control->palette().color(QPalette::WindowText), QColor(rgb.red, rgb.green, rgb.blue));
    }
    const Qt::CursorShape pointer = want.pointer == qbc::MousePointer::Cross ? Qt::CrossCursor
        : want.pointer == qbc::MousePointer::Text_Cursor                     ? Qt::IBeamCursor
                                                                             : Qt::ArrowCursor;
    QCOMPARE(control->cursor().shape(), pointer);
    if (want.kind == qbc::ControlKind::Label || want.kind == qbc::ControlKind::Link_Label) {
        auto* label = qobject_cast<QLabel*>(control);
        QCOMPARE(label->wordWrap(), want.word_wrap);
        QCOMPARE(label->autoFillBackground(), !want.transparent);
    }
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->isDefault(), want.is_default);
}

void tst_design::tabChainFollowsTheDesign_data()
{
    windowMatchesItsDesign_data();
}

// The focus chain, from the first focusable control round to it again,
// visits exactly the design's focusable controls in the design's order.
void tst_design::tabChainFollowsTheDesign()
{
    QFETCH(const qbc::WindowDesign*, design);
    QWidget* window = Window_Of(*design);
    QStringList expected;
    for (const std::string_view name : design->tab_order)
        if (qbc::Takes_Focus(design->find(name)->kind))
            expected << Q(name);

    QWidget* first = Find<QWidget>(*window, expected.first().toUtf8().constData());
    QStringList chain;
    QWidget* at = first;
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

QBC_GUI_TEST_MAIN(tst_design)
#include "tst_design.moc"
