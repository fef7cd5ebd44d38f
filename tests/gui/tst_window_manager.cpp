// Both windows under a real window manager (openbox on Xvfb): what it offers
// on their title bars, and the About window brought back from the taskbar.
#include "MainWindowTest.h"

#include "forms/qt/frmAbout.h"

#include <QProcess>
#include <QPushButton>

using namespace gui_test;

namespace {

// The actions the window manager offers for a window, as it tells pagers.
QStringList Allowed_Actions(const QWidget& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window.winId()),
            QStringLiteral("_NET_WM_ALLOWED_ACTIONS") });
    if (!xprop.waitForFinished(5000))
        return { QStringLiteral("xprop did not finish") };
    QStringList actions;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QString& word : out.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        actions << word.trimmed().remove(QStringLiteral("_NET_WM_ACTION_"));
    return actions;
}

} // namespace

class tst_window_manager : public MainWindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { Open_Main(); }
    void cleanup() { Close_Main(); }

    void windowsOfferNoMaximiseAndAboutNoMinimise();
    void activatingTheMainWindowBringsAMinimisedAboutBack();

private:
    qbc::qt::frmAbout* Open_About();
};

void tst_window_manager::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager");
}

qbc::qt::frmAbout* tst_window_manager::Open_About()
{
    QTest::mouseClick(control<QPushButton>("cmdAbout"), Qt::LeftButton);
    qbc::qt::frmAbout* about = m_main->about();
    if (about && !Activate(*about))
        qWarning("the About window did not become active");
    return about;
}

void tst_window_manager::windowsOfferNoMaximiseAndAboutNoMinimise()
{
    QTRY_VERIFY(Allowed_Actions(*m_main).contains(QStringLiteral("CLOSE")));
    const QStringList main_actions = Allowed_Actions(*m_main);
    QVERIFY2(main_actions.contains(QStringLiteral("MINIMIZE")), qPrintable(main_actions.join(' ')));
    QVERIFY2(!main_actions.contains(QStringLiteral("MAXIMIZE_HORZ")), qPrintable(main_actions.join(' ')));
    QVERIFY2(!main_actions.contains(QStringLiteral("RESIZE")), qPrintable(main_actions.join(' ')));

    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    QTRY_VERIFY(Allowed_Actions(*about).contains(QStringLiteral("CLOSE")));
    const QStringList about_actions = Allowed_Actions(*about);
    for (const char* offered : { "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE" })
        QVERIFY2(!about_actions.contains(QLatin1String(offered)),
            qPrintable(about_actions.join(' ')));
    about->close();
}

void tst_window_manager::activatingTheMainWindowBringsAMinimisedAboutBack()
{
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    // The window manager may still minimise it (a pager or a key binding can).
    about->showMinimized();
    QTRY_VERIFY(about->windowState() & Qt::WindowMinimized);
    QTRY_VERIFY(!about->isActiveWindow());

    // The user clicks the greyed-out main window or its taskbar button.
    m_main->activateWindow();
    QTRY_VERIFY(!(about->windowState() & Qt::WindowMinimized));
    QTRY_VERIFY(about->isActiveWindow());
    QVERIFY(!m_main->isEnabled());
    about->close();
    QTRY_VERIFY(m_main->isActiveWindow());
}

QBC_GUI_TEST_MAIN(tst_window_manager)
#include "tst_window_manager.moc"
