// Both windows open centred on the screen's available area, frame and title
// bar included. Run again under a window manager (see CMakeLists.txt),
// where the frame is known only once the window has been framed.
#include "GuiTest.h"
#include "OpenWindow.h"
#include "WindowManager.h"

#include "forms/qt/frmAbout.h"
#include "forms/qt/frmMain.h"
#include "tests/RecordingDesktop.h"

#include <QScreen>
#include <QWindow>

#include <memory>

using namespace gui_test;

class tst_centring : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowIsCentredWithItsFrame_data();
    void windowIsCentredWithItsFrame();

private:
    RecordingDesktop m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

namespace {

// How far the framed window's centre lies from the area's, in pixels.
QPoint Off_Centre(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    return (frame.topLeft() * 2 + QPoint(frame.width(), frame.height()))
        - (area.topLeft() * 2 + QPoint(area.width(), area.height()));
}

QByteArray Off_Centre_Text(const QWidget& window)
{
    const QPoint off = Off_Centre(window);
    return QStringLiteral("off centre by (%1, %2)/2 px").arg(off.x()).arg(off.y()).toUtf8();
}

bool Is_Centred(const QWidget& window)
{
    // Twice the offset: an odd free width or height leaves one pixel over.
    const QPoint off = Off_Centre(window);
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

} // namespace

void tst_centring::cleanup()
{
    m_main.reset();
    QCOMPARE(Visible_Windows(), QStringList());
}

void tst_centring::windowIsCentredWithItsFrame_data()
{
    QTest::addColumn<const qbc::test::TestedWindow*>("listed");
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        QTest::newRow(window.name().data()) << &window;
}

void tst_centring::windowIsCentredWithItsFrame()
{
    QFETCH(const qbc::test::TestedWindow*, listed);
    m_main = std::make_unique<qbc::qt::frmMain>(m_desktop, qbc::NumFormat { "." });
    QVERIFY(Activate(*m_main));
    QWidget* window = Open_Window(*m_main, *listed);
    QVERIFY(window && QTest::qWaitForWindowExposed(window, Window_Manager_Deadline_Ms()));
    const bool framed = qEnvironmentVariableIsSet("QBC_EXPECT_FRAME");
    if (framed)
        QBC_WM_VERIFY2(window->frameGeometry().height() > window->height(), "never framed");
    QBC_WM_VERIFY2(Is_Centred(*window), Off_Centre_Text(*window).constData());
    // It stays there: no move the window manager had still to make undoes it.
    QVERIFY(Window_Manager_Round_Trip());
    QVERIFY2(Is_Centred(*window), Off_Centre_Text(*window).constData());
}

QBC_GUI_TEST_MAIN(tst_centring)
#include "tst_centring.moc"
