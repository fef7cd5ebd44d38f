// The About window, opened from the main window as a user opens it.
#include "GuiTest.h"

#include "forms/qt/frmAbout.h"
#include "forms/qt/frmMain.h"
#include "shell/Identity.h"
#include "shell/qt/QtText.h"
#include "tests/RecordingDesktop.h"
#include "tests/cases/TextLine.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace gui_test;

namespace {

// Also notes what colour the link label had when its address was opened.
class LinkWatchingDesktop : public RecordingDesktop {
public:
    // Reads the colour during the call itself, so a label that turned blue only afterwards would
    // be noted as red.
    void Open_Link(std::string_view target) override
    {
        RecordingDesktop::Open_Link(target);
        if (watched)
            colours_when_opened << watched->palette().color(QPalette::WindowText);
    }
    // Becomes null when the label dies with its About window; a link opened after that is recorded
    // without a colour.
    QPointer<QLabel> watched;
    QList<QColor> colours_when_opened;
};

const QColor Blue(0, 0, 255);
// The designed red (255, 0, 0) is 3.5:1 on the light window, too faint for
// small text; it is drawn as the darker red of the same hue that is 4.5:1.
const QColor Red(0xdc, 0, 0);

// Reads the same palette role as LinkWatchingDesktop, so its result and the noted colours can be
// compared.
QColor Colour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// What a screen reader reads.
bool Read_As_Enabled(QWidget* widget)
{
    // Qt keeps ownership of the interface it returns, so nothing is deleted here.
    return !QAccessible::queryAccessibleInterface(widget)->state().disabled;
}

} // namespace

// Each test row gets a new recording desktop and a new main window from init(). Most tests then
// call Open_About(), act on the About window through mouse, keys or a close request, and read the
// outcome from the two windows and from what the desktop recorded. Tests that care where the focus
// was open About with Alt+A instead, because Open_About() moves the focus.
class tst_frmAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOverTheDisabledMainWindow();
    void mainWindowTakesNoInputAndKeepsItsLook();
    void closesEveryWayAndGivesTheMainWindowBack_data();
    void closesEveryWayAndGivesTheMainWindowBack();
    void linkIsRedWhileHeldAndOpensWhenBlueAgain_data();
    void linkIsRedWhileHeldAndOpensWhenBlueAgain();
    void addressShowsOnOneLineWithinItsBox_data();
    void addressShowsOnOneLineWithinItsBox();
    void otherButtonsOrAReleaseElsewhereOpenNothing();
    void doubleClickOpensOnce();
    void focusGoesBackWhereItWas_data();
    void focusGoesBackWhereItWas();
    void opensAfreshEachTime();
    void updateButtonOnlyShowsTheNotice_data();
    void updateButtonOnlyShowsTheNotice();
    void tabCyclesLogoUpdateClose();
    void accessibleNames();
    void staysOffTheTaskbar();

private:
    qbc::qt::frmAbout* Open_About();

    ModalWatchdog m_watchdog;
    // Declared before m_main, which is built on it, so the window is destroyed first.
    std::unique_ptr<LinkWatchingDesktop> m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

void tst_frmAbout::init()
{
    m_desktop = std::make_unique<LinkWatchingDesktop>();
    m_main = std::make_unique<qbc::qt::frmMain>(*m_desktop, qbc::NumFormat { "." });
    // Keys and focus need an active window. A failure here makes Qt Test skip the test function
    // itself.
    QVERIFY(Activate(*m_main));
}

void tst_frmAbout::cleanup()
{
    // The main window goes first, so a window still listed below is one the test left behind.
    m_main.reset();
    QCOMPARE(m_watchdog.Take_Caught(), QStringList());
    QCOMPARE(Visible_Windows(), QStringList());
}

// Opens About by a click and returns it, or null if it did not open.
qbc::qt::frmAbout* tst_frmAbout::Open_About()
{
    auto* cmdAbout = Find<QPushButton>(*m_main, "cmdAbout");
    // The main window's focus is on this button when About opens, and
    // closesEveryWayAndGivesTheMainWindowBack() expects it there again afterwards.
    cmdAbout->setFocus();
    QTest::mouseClick(cmdAbout, Qt::LeftButton);
    qbc::qt::frmAbout* about = m_main->about();
    // Only warns, because QVERIFY returns without a value and cannot be used in a function that
    // returns a pointer.
    if (about && !Activate(*about))
        qWarning("the About window did not become active");
    return about;
}

void tst_frmAbout::opensOverTheDisabledMainWindow()
{
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about && about->isVisible());
    // Refusing input and being announced as disabled are checked apart, since either could hold
    // without the other.
    QVERIFY(!m_main->Takes_Input());
    QVERIFY(!Read_As_Enabled(m_main.get()));
    // Not modal: only the disabled main window keeps the user in it.
    QVERIFY(!about->isModal());
    QVERIFY(about->isEnabled());

    QCOMPARE(about->windowTitle(), qbc::qt::To_Q(qbc::About_Caption()));
    // Opening the main window made the first call, opening About the second.
    QCOMPARE(m_desktop->init_xp_calls, 2);
    QCOMPARE(about->size(), QSize(402, 145));
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // An icon gives no enlarged pixmap, so this size shows that it holds an image of at least 32
    // pixels.
    QCOMPARE(about->windowIcon().pixmap(32).size(), QSize(32, 32));

    auto* imgLogo = Find<QLabel>(*about, "imgLogo");
    // The focus arrives through the event loop, so it is waited for.
    QTRY_COMPARE(QApplication::focusWidget(), imgLogo);
    QCOMPARE(imgLogo->pixmap().size(), QSize(128, 128));
    QCOMPARE(imgLogo->size(), QSize(128, 128));
    QCOMPARE(imgLogo->frameShape(), QFrame::NoFrame);
    QCOMPARE(
        Find<QLabel>(*about, "urlPellowinHome")->text(), qbc::qt::To_Q(qbc::Pellowin_Home_Url));
    QCOMPARE(Find<QLabel>(*about, "urlTindrel")->text(), qbc::qt::To_Q(qbc::Tindrel_Url));
    // The default button is what lets Return close the window while the logo has the focus.
    QVERIFY(Find<QPushButton>(*about, "cmdClose")->isDefault());
}

// As Windows keeps a disabled owner window: drawn as before, deaf to the
// mouse, and read as disabled. A close request that reaches it still ends
// the program.
void tst_frmAbout::mainWindowTakesNoInputAndKeepsItsLook()
{
    // Another window is made active so that the main window can be pictured inactive while it
    // still takes input. With About open it is inactive too, so a difference between the two
    // pictures can come only from its being disabled.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(100, 100);
    QVERIFY(Activate(other));
    const QImage inactive = m_main->grab().toImage();
    other.close();
    QVERIFY(Activate(*m_main));

    // chkMinutes has the focus when the window opens, so the focus mark is in the same place in
    // both pictures. Open_About() would move it to cmdAbout.
    Find<QWidget>(*m_main, "chkMinutes")->setFocus();
    QTest::keyClick(m_main->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(m_main->about() && m_main->about()->isVisible());
    // A QPointer turns null if one of the clicks below gets the window closed and deleted, and the
    // check after them sees that.
    QPointer<qbc::qt::frmAbout> about = m_main->about();
    QVERIFY(Activate(*about));
    QVERIFY(m_main->grab().toImage() == inactive);

    auto* chkHours = Find<QCheckBox>(*m_main, "chkHours");
    // Aims at the tick mark near the left edge. A click on an empty part of a wide check box
    // changes nothing even when it is enabled, and the check would then prove nothing.
    QTest::mouseClick(chkHours, Qt::LeftButton, {}, QPoint(6, chkHours->height() / 2));
    QTest::mouseClick(Find<QPushButton>(*m_main, "cmdClose"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(*m_main, "cmdAbout"), Qt::LeftButton);
    // Gives effects that pass through the event loop time to show before checking that there were
    // none.
    QTest::qWait(50);
    QVERIFY(!chkHours->isChecked());
    QCOMPARE(m_desktop->end_program_calls, 0);
    QVERIFY(m_main->isVisible() && about && about->isVisible());
    // Still 2: the click on cmdAbout opened no second About window.
    QCOMPARE(m_desktop->init_xp_calls, 2);
    QVERIFY(!Read_As_Enabled(m_main.get()));

    m_main->windowHandle()->close(); // a taskbar's Close, the window manager's request
    QCOMPARE(m_desktop->end_program_calls, 1);
}

void tst_frmAbout::closesEveryWayAndGivesTheMainWindowBack_data()
{
    QTest::addColumn<QString>("way");
    // The text is both row name and data. "close box" matches no branch of the test and so falls
    // to its last one.
    for (const char* way : { "cmdClose", "Return", "keypad Enter", "Esc", "Alt+C", "close box" })
        QTest::newRow(way) << way;
}

void tst_frmAbout::closesEveryWayAndGivesTheMainWindowBack()
{
    QFETCH(QString, way);
    // The pointer turning null is how the test learns that the window was deleted and not just
    // hidden.
    QPointer<qbc::qt::frmAbout> about = Open_About();
    QVERIFY(about);
    // Return reaches the default button only while no other button has the focus, so the logo must
    // have it before the key is sent.
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(*about, "imgLogo"));
    // Keys sent to the window go to whatever has the focus, as real ones do.
    QWindow* window = about->windowHandle();

    if (way == "cmdClose")
        QTest::mouseClick(Find<QPushButton>(*about, "cmdClose"), Qt::LeftButton);
    else if (way == "Return")
        QTest::keyClick(window, Qt::Key_Return);
    else if (way == "keypad Enter")
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    else if (way == "Esc")
        QTest::keyClick(window, Qt::Key_Escape);
    else if (way == "Alt+C")
        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    else
        window->close(); // the window system's own close: close box, Alt+F4

    // Runs the event loop while it waits, so a deletion put off until then is seen as well.
    QTRY_VERIFY(!about);
    QVERIFY(m_main->Takes_Input());
    QVERIFY(Read_As_Enabled(m_main.get()));
    // The window system hands over the activation, so it may come late. The focus is compared only
    // after it, since an inactive window has no focus widget.
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*m_main, "cmdAbout"));
    // Closing About must not be taken for closing the program.
    QCOMPARE(m_desktop->end_program_calls, 0);
    QVERIFY(m_desktop->messages.empty());
}

void tst_frmAbout::linkIsRedWhileHeldAndOpensWhenBlueAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("urlPellowinHome") << "urlPellowinHome" << qbc::qt::To_Q(qbc::Pellowin_Home_Url);
    QTest::newRow("urlTindrel") << "urlTindrel" << qbc::qt::To_Q(qbc::Tindrel_Url);
}

void tst_frmAbout::linkIsRedWhileHeldAndOpensWhenBlueAgain()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    qbc::qt::frmAbout* about = Open_About();
    auto* link = Find<QLabel>(*about, qPrintable(name));
    // Set before the press, so that the desktop can note the label's colour at the moment of
    // opening.
    m_desktop->watched = link;
    QCOMPARE(Colour(link), Blue);
    QCOMPARE(link->cursor().shape(), Qt::CrossCursor);
    QVERIFY(link->font().bold() && link->font().underline());

    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(Colour(link), Red);
    // The press alone opens nothing; the address goes out on release.
    QVERIFY(m_desktop->links.empty());

    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(Colour(link), Blue);
    QCOMPARE(m_desktop->links, std::vector<std::string> { address.toStdString() });
    // One entry, and blue: the label got its colour back before the desktop was called, not after.
    QCOMPARE(m_desktop->colours_when_opened, QList<QColor> { Blue });
    QVERIFY(about->isVisible());
}

void tst_frmAbout::addressShowsOnOneLineWithinItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opens"); // the build's address
    QTest::addColumn<QString>("shows"); // empty: the build's address too
    // Each link gives two rows. An empty `shows` leaves the label's text alone, and the long
    // address replaces it.
    for (const qbc::AboutLink& row : qbc::About_Links) {
        const QString name = qbc::qt::To_Q(row.label.name());
        const QString opens = qbc::qt::To_Q(row.address);
        QTest::addRow("%s, the build's address", qPrintable(name)) << name << opens << QString();
        QTest::addRow("%s, a long address", qPrintable(name))
            << name << opens << qbc::qt::To_Q(user_cases::Long_Address);
    }
}

// One line in the box, ending in an ellipsis where the address is wider
// than the box, read whole by a screen reader; a click opens the build's
// address whatever the label shows.
void tst_frmAbout::addressShowsOnOneLineWithinItsBox()
{
    QFETCH(QString, name);
    QFETCH(QString, opens);
    QFETCH(QString, shows);
    qbc::qt::frmAbout* about = Open_About();
    auto* link = Find<QLabel>(*about, qPrintable(name));
    if (!shows.isEmpty())
        link->setText(shows);
    const QString address = link->text();
    // Measures the whole text in the label's own font. The answer decides below whether an
    // ellipsis is expected, so the build's address may be of either kind.
    const bool too_wide = link->fontMetrics().horizontalAdvance(address) > link->width();
    // A long address that fitted the box would leave the shortening untested.
    QVERIFY(shows.isEmpty() || too_wide);

    // Grabs the label's rectangle out of the window, in the window's coordinates, so the picture
    // shows the label on its real background.
    const QImage box = about->grab(QRect(link->mapTo(about, QPoint()), link->size())).toImage();
    const user_cases::TextLine line = user_cases::Read_Text_Line(
        box.width(), box.height(), [&](int x, int y) { return std::uint32_t(box.pixel(x, y)); });
    QCOMPARE(line.lines, 1);
    QVERIFY2(!line.at_right_edge, "a glyph cut at the box's edge");
    // Holds both ways: an ellipsis after an address that fits is a failure too.
    QCOMPARE(line.ends_in_ellipsis, too_wide);

    // The drawn text may be cut, the spoken name may not.
    QCOMPARE(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name), address);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_desktop->links, std::vector<std::string> { opens.toStdString() });
}

void tst_frmAbout::otherButtonsOrAReleaseElsewhereOpenNothing()
{
    qbc::qt::frmAbout* about = Open_About();
    auto* link = Find<QLabel>(*about, "urlTindrel");

    // Any button turns the label red and blue again.
    QTest::mousePress(link, Qt::RightButton);
    QCOMPARE(Colour(link), Red);
    QTest::mouseRelease(link, Qt::RightButton);
    QCOMPARE(Colour(link), Blue);

    // Pressed on the label, let go beside it.
    QTest::mousePress(link, Qt::LeftButton);
    // A pressed widget keeps the mouse until the button is let go, so the release is sent to the
    // label itself, at a point 5 pixels beyond its right edge.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 2));
    QCOMPARE(Colour(link), Blue);

    QVERIFY(m_desktop->links.empty());
    // The other link must not change colour along with this one.
    QCOMPARE(Colour(Find<QLabel>(*about, "urlPellowinHome")), Blue);
}

// A double click brings two presses and two releases, but the address may go out only once. A
// click made after the double-click time has passed must open it again.
void tst_frmAbout::doubleClickOpensOnce()
{
    qbc::qt::frmAbout* about = Open_About();
    auto* link = Find<QLabel>(*about, "urlPellowinHome");
    m_desktop->watched = link;

    // Through the window, so that Qt's own double-click detection sees the
    // two presses.
    QTest::mouseDClick(
        about->windowHandle(), Qt::LeftButton, {}, link->mapTo(about, link->rect().center()));

    // The list is compared whole, so a second opening would fail here.
    QCOMPARE(m_desktop->links, std::vector<std::string> { std::string(qbc::Pellowin_Home_Url) });
    QCOMPARE(m_desktop->colours_when_opened, QList<QColor> { Blue });
    QCOMPARE(Colour(link), Blue);

    // The next click is a click of its own.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // After the wait this counts as a plain press, so the label turns red again.
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(Colour(link), Red);
    QTest::mouseRelease(link, Qt::LeftButton);
    // One opening from the double click and one from this click.
    QCOMPARE(m_desktop->links.size(), 2u);
}

void tst_frmAbout::focusGoesBackWhereItWas_data()
{
    QTest::addColumn<QString>("focus");
    // txtHours is disabled until its row is ticked and could not take the focus otherwise.
    QTest::addColumn<bool>("tick_hours");
    QTest::newRow("txtForward") << "txtForward" << false;
    QTest::newRow("txtHours") << "txtHours" << true;
    QTest::newRow("lstPresets") << "lstPresets" << false;
    QTest::newRow("cmdClose") << "cmdClose" << false;
}

// About opened with its access key from another control, closed with Esc.
void tst_frmAbout::focusGoesBackWhereItWas()
{
    QFETCH(QString, focus);
    QFETCH(bool, tick_hours);
    if (tick_hours)
        Find<QCheckBox>(*m_main, "chkHours")->click();
    auto* control = Find<QWidget>(*m_main, qPrintable(focus));
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);

    // The access key leaves the focus where it is, while Open_About() would first move it to
    // cmdAbout.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(m_main->about() && m_main->about()->isVisible());
    QPointer<qbc::qt::frmAbout> about = m_main->about();
    QVERIFY(Activate(*about));
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);

    QTRY_VERIFY(!about);
    // The focus can be compared only once the main window is active again.
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    QCOMPARE(QApplication::focusWidget(), control);
}

// Closes the first window with a link still red, then checks that the second shows nothing of
// that: title, colours and focus are as at a first opening.
void tst_frmAbout::opensAfreshEachTime()
{
    QPointer<qbc::qt::frmAbout> first = Open_About();
    auto* link = Find<QLabel>(*first, "urlPellowinHome");
    QTest::mousePress(link, Qt::LeftButton); // left red when the window closes
    first->close();
    QTRY_VERIFY(!first);

    qbc::qt::frmAbout* second = Open_About();
    QVERIFY(second);
    QCOMPARE(second->windowTitle(), qbc::qt::To_Q(qbc::About_Caption()));
    for (const char* name : { "urlPellowinHome", "urlTindrel" })
        QCOMPARE(Colour(Find<QLabel>(*second, name)), Blue);
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(*second, "imgLogo"));
    QVERIFY(!m_main->Takes_Input());
    // One call from the main window and one from each of the two About windows.
    QCOMPARE(m_desktop->init_xp_calls, 3);
}

void tst_frmAbout::updateButtonOnlyShowsTheNotice_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("click") << "click";
    QTest::newRow("Alt+U") << "Alt+U";
    // A focused button takes Enter itself, as on the desktop's dialogs.
    QTest::newRow("Return on the focused button") << "Return";
}

void tst_frmAbout::updateButtonOnlyShowsTheNotice()
{
    QFETCH(QString, way);
    qbc::qt::frmAbout* about = Open_About();
    auto* cmdUpdate = Find<QPushButton>(*about, "cmdUpdate");

    if (way == "click") {
        QTest::mouseClick(cmdUpdate, Qt::LeftButton);
    } else if (way == "Alt+U") {
        QTest::keyClick(about->windowHandle(), Qt::Key_U, Qt::AltModifier);
    } else {
        // With the focus here, Return presses this button and not the default cmdClose.
        cmdUpdate->setFocus();
        QTest::keyClick(about->windowHandle(), Qt::Key_Return);
    }

    const RecordedMessage notice { std::string(qbc::Not_Implemented_Prompt),
        qbc::MessageIcon::Exclamation, std::string(qbc::Warning_Title) };
    // Comparing the whole list checks text, icon and title at once, and also that the notice came
    // only once.
    QTRY_VERIFY(m_desktop->messages == std::vector { notice });
    // It must be the same About window, still open, so the button neither closed nor replaced it.
    QVERIFY(m_main->about() == about && about->isVisible());
    QVERIFY(!m_main->Takes_Input());
    QVERIFY(m_desktop->links.empty());
}

void tst_frmAbout::tabCyclesLogoUpdateClose()
{
    qbc::qt::frmAbout* about = Open_About();
    // The expected order counts from the logo, so Tab is pressed only once the logo has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(*about, "imgLogo"));
    QStringList visited;
    // Three steps lead back to the logo, which shows that the two links are not stops on the way.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList { "cmdUpdate", "cmdClose", "imgLogo" }));
}

void tst_frmAbout::accessibleNames()
{
    // What a screen reader says for each control, derived by Qt or given.
    qbc::qt::frmAbout* about = Open_About();
    auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // Takes in nested widgets and plain labels as well as the controls.
    for (QWidget* widget : about->findChildren<QWidget*>())
        QVERIFY2(!name(widget).isEmpty(), qPrintable(widget->objectName()));
    QCOMPARE(name(Find<QWidget>(*about, "urlTindrel")), qbc::qt::To_Q(qbc::Tindrel_Url));
}

namespace {

// Asks the X server for the number of a named atom. The 0 makes the server create the atom if it
// does not exist yet, so a name unknown to it still gets a number.
xcb_atom_t X_Atom(xcb_connection_t* connection, const char* name)
{
    auto* reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply->atom;
    // xcb allocates replies with malloc and leaves freeing them to the caller.
    std::free(reply);
    return atom;
}

} // namespace

// Some window managers (icewm) give a dialog of another window a taskbar
// button of its own unless the dialog asks them not to.
void tst_frmAbout::staysOffTheTaskbar()
{
    // Null on a platform other than X11, where the test is skipped because there is no such
    // property to read.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        QSKIP("an X11 window state; run on the xcb platform");
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    // Reads up to 64 atoms of the window's state without deleting the property. The request uses
    // Qt's own connection, so the server handles it after what Qt has already sent there.
    auto* reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(about->winId()),
            X_Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    QVERIFY(reply);
    // Points into the reply, which must therefore not be freed before the search is done.
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const xcb_atom_t skip = X_Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // The length is in bytes: 12 bytes are 3 atoms of 4 bytes. A property that is not set gives 0,
    // so the search finds nothing and the test fails.
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    const bool skipped = std::find(atoms, atoms + count, skip) != atoms + count;
    // Freed before the last check, since QVERIFY returns on failure.
    std::free(reply);
    QVERIFY(skipped);
}

QBC_GUI_TEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
