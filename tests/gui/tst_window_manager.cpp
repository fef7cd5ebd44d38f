// Both windows as a window manager sees them: what they ask it to offer on
// their title bars, and the About window brought back when the user turns
// to the main window it keeps disabled. Under openbox on Xvfb (see
// CMakeLists.txt) and offscreen, where only the second applies.
#include "MainWindowTest.h"
#include "OpenWindow.h"
#include "WindowManager.h"

#include "forms/qt/frmAbout.h"

#include <QPointer>
#include <QProcess>
#include <QPushButton>

using namespace gui_test;

namespace {

QString Xprop(const QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window.winId()), QLatin1String(name) });
    if (!xprop.waitForFinished(Window_Manager_Deadline_Ms()))
        return QStringLiteral("xprop did not finish");
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

QString Property(const QWidget& window, const char* name)
{
    return Xprop(window, name).section(QLatin1Char('='), 1);
}

// The functions a window asks for in its Motif hints, which window managers
// read for the buttons they draw.
QStringList Asked_Functions(const QWidget& window)
{
    const QStringList fields = Property(window, "_MOTIF_WM_HINTS").split(QLatin1Char(','));
    if (fields.size() < 2)
        return { QStringLiteral("no Motif hints") };
    const uint functions = fields[1].trimmed().toUInt(nullptr, 16);
    QStringList asked;
    const std::pair<uint, const char*> names[] = { { 0x1, "ALL" }, { 0x2, "RESIZE" },
        { 0x4, "MOVE" }, { 0x8, "MINIMIZE" }, { 0x10, "MAXIMIZE" }, { 0x20, "CLOSE" } };
    for (const auto& [bit, name] : names)
        if (functions & bit)
            asked << QLatin1String(name);
    return asked;
}

// The actions the window manager offers, as it tells pagers and taskbars.
QStringList Offered_Actions(const QWidget& window)
{
    QStringList actions;
    for (const QString& word : Property(window, "_NET_WM_ALLOWED_ACTIONS").split(QLatin1Char(',')))
        actions << word.trimmed().remove(QStringLiteral("_NET_WM_ACTION_"));
    return actions;
}

// Which window Qt has as the active one, for a failure's message.
QString Active_Window()
{
    const QWidget* active = QApplication::activeWindow();
    return active ? active->windowTitle() : QStringLiteral("none");
}

} // namespace

class tst_window_manager : public MainWindowTest {
    Q_OBJECT

private slots:
    void init() { Open_Main(); }
    void cleanup() { Close_Main(); }

    void windowsAskForNoMaximiseAndAboutForNoMinimise();
    void aboutIsADialogOfTheMainWindow();
    void aboutIsMinimisedAndRestoredWithTheMainWindow();
    void aboutClosedRestoresAMinimisedMainWindow();
    void turningToTheMainWindowBringsAMinimisedAboutBack_data();
    void turningToTheMainWindowBringsAMinimisedAboutBack();
};

void tst_window_manager::windowsAskForNoMaximiseAndAboutForNoMinimise()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager");
    const QList<QWidget*> windows = Open_Windows(*m_main);
    QVERIFY(!windows.contains(nullptr));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const qbc::WindowDesign& design = qbc::test::Windows[std::size_t(i)].design;
        QStringList asked { "RESIZE", "MOVE" };
        if (design.min_button)
            asked << "MINIMIZE";
        if (design.max_button)
            asked << "MAXIMIZE";
        asked << "CLOSE";
        QCOMPARE(Asked_Functions(*windows[i]), asked);
    }
    // A fixed size is what stops the manager offering to resize or maximise
    // (RESIZE above only lets it move the window by its frame).
    QBC_WM_VERIFY(Offered_Actions(*windows.back()).contains(QStringLiteral("CLOSE")));
    for (const QWidget* window : windows) {
        const QStringList offered = Offered_Actions(*window);
        for (const char* action : { "RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT" })
            QVERIFY2(!offered.contains(QLatin1String(action)),
                qPrintable(window->objectName() + ": " + offered.join(' ')));
    }
    Close_Windows(*m_main, windows);
}

// One taskbar entry, and kept above the main window: a dialog marked as a
// transient of it.
void tst_window_manager::aboutIsADialogOfTheMainWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager");
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    const QString main_id = QStringLiteral("0x%1").arg(m_main->winId(), 0, 16);
    QCOMPARE(Xprop(*about, "WM_TRANSIENT_FOR").trimmed(),
        QStringLiteral("WM_TRANSIENT_FOR(WINDOW): window id # ") + main_id);
    QVERIFY2(Property(*about, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"),
        qPrintable(Property(*about, "_NET_WM_WINDOW_TYPE")));
    about->close();
}

bool Minimised(const QWidget& window)
{
    return window.windowState() & Qt::WindowMinimized;
}

void tst_window_manager::aboutIsMinimisedAndRestoredWithTheMainWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager");
    QPointer<qbc::qt::frmAbout> about = Open_About();
    QVERIFY(about);
    // The window manager's answers to the activation requests first: a
    // late one would bring the windows back.
    QVERIFY(Window_Manager_Round_Trip());
    m_main->showMinimized();
    QBC_WM_VERIFY(Xprop(*m_main, "WM_STATE").contains(QLatin1String("Iconic")));
    QBC_WM_VERIFY(Xprop(*about, "WM_STATE").contains(QLatin1String("Iconic")));

    m_main->showNormal();
    QBC_WM_VERIFY(Xprop(*about, "WM_STATE").contains(QLatin1String("Normal")));
    QBC_WM_VERIFY2(about->isActiveWindow(), qPrintable("active: " + Active_Window()));
    about->close();
    QBC_WM_VERIFY2(m_main->isActiveWindow(), qPrintable("active: " + Active_Window()));
}

// However the main window came to be minimised, it is back, active and
// focused once About has gone.
void tst_window_manager::aboutClosedRestoresAMinimisedMainWindow()
{
    QPointer<qbc::qt::frmAbout> about = Open_About();
    QVERIFY(about);
    m_main->showMinimized();
    QTRY_VERIFY(Minimised(*m_main));
    // Minimised by the window manager too, not only in Qt's books.
    QVERIFY(Window_Manager_Round_Trip());
    about->close();
    QTRY_VERIFY(!about);
    QBC_WM_VERIFY(!Minimised(*m_main));
    QBC_WM_VERIFY2(m_main->isActiveWindow(), qPrintable("active: " + Active_Window()));
    QBC_WM_COMPARE(QApplication::focusWidget(), control<QWidget>("cmdAbout"));
}

void tst_window_manager::turningToTheMainWindowBringsAMinimisedAboutBack_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("activated from the taskbar") << false;
    QTest::newRow("clicked") << true;
}

void tst_window_manager::turningToTheMainWindowBringsAMinimisedAboutBack()
{
    QFETCH(bool, click);
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    // The user works in another program, and the About window gets
    // minimised: it asks for no such button, but a window manager may
    // minimise it all the same.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.resize(100, 100);
    QVERIFY(Activate(other));
    about->showMinimized();
    QBC_WM_VERIFY(!about->isActiveWindow() && (about->windowState() & Qt::WindowMinimized));

    // Then turns to the greyed-out main window.
    if (click)
        QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    else
        m_main->activateWindow();
    QBC_WM_VERIFY(!(about->windowState() & Qt::WindowMinimized));
    QBC_WM_VERIFY2(about->isActiveWindow(), qPrintable("active: " + Active_Window()));
    QVERIFY(!m_main->Takes_Input());
    // The window manager's answers to the requests so far first: one
    // handled after the close could take the focus elsewhere.
    QVERIFY(Window_Manager_Round_Trip());
    about->close();
    QBC_WM_VERIFY2(m_main->isActiveWindow(), qPrintable("active: " + Active_Window()));
}

QBC_GUI_TEST_MAIN(tst_window_manager)
#include "tst_window_manager.moc"
