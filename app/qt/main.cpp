// Start-up of the Linux program: the toolkit, the user's decimal separator,
// then frmMain, which centres itself, until End_Program leaves the event
// loop. It takes no command line; the platform comes from the environment
// (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY) as Qt reads it, XWayland first
// on a Wayland desktop.
#include "Version.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/qt/AccessibleFactory.h"
#include "forms/qt/Fonts.h"
#include "forms/qt/Twips.h"
#include "forms/qt/frmMain.h"
#include "shell/Identity.h"
#include "shell/qt/QtDesktop.h"
#include "shell/qt/QtText.h"
#include "shell/qt/Screen.h"
#include "shell/qt/StartMessages.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Empty when the windows can be drawn at the scale Qt took from
// QT_SCALE_FACTOR, QT_FONT_DPI and the screen, else why not. At zero or NaN
// Qt shows no window at all; past X's 32767-pixel window edge its window-icon
// code crashes; below about a tenth the 11-pixel text is under a pixel tall.
QString Unusable_Scale()
{
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int widest = qbc::qt::From_Twips(
        std::max({ qbc::frmMainDesign.client_width, qbc::frmMainDesign.client_height,
            qbc::frmAboutDesign.client_width, qbc::frmAboutDesign.client_height }));
    constexpr qreal least = 1.0 / 11, most_pixels = 32767;
    if (std::isfinite(scale) && scale >= least && scale * widest <= most_pixels)
        return {};
    return QStringLiteral("the windows cannot be drawn at a scale of %1"
                          " (QT_SCALE_FACTOR, QT_FONT_DPI); it needs %2 to %3")
        .arg(scale)
        .arg(least, 0, 'g', 2)
        .arg(std::floor(most_pixels / widest));
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qbc::qt::Has_Display()) {
        std::fputs("quelvane-ban-calculator: no graphical desktop to show the window on"
                   " (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop"
                   " session\n",
            stderr);
        return 1;
    }

    // On a Wayland desktop Qt draws the title bar itself: a Maximize button
    // on the fixed-size windows and the About caption cut short. Through
    // XWayland the desktop's own window manager draws it as the windows ask.
    // A platform the user chose still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    // Only the program's name reaches Qt: it reads no options (-reverse,
    // -platform, -display and the rest stay unread).
    int toolkit_argc = argc > 0 ? 1 : 0;
    char* toolkit_argv[] = { argc > 0 ? argv[0] : nullptr, nullptr };

    qbc::qt::StartMessages start;
    QApplication app(toolkit_argc, toolkit_argv);
    if (!QGuiApplication::primaryScreen())
        start.Fail(QStringLiteral("the platform \"%1\" has no screen")
                       .arg(QGuiApplication::platformName()));
    for (const QString& unusable : { qbc::qt::Unusable_Screen(), Unusable_Scale() })
        if (!unusable.isEmpty())
            qbc::qt::StartMessages::Fail_Because(unusable);
    start.Release();

    QApplication::setApplicationName(qbc::qt::To_Q(qbc::App_Title));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(qbc::Version_Major)
                                            .arg(qbc::Version_Minor)
                                            .arg(qbc::Version_Revision));
    // applicationDisplayName() falls back to this name; setting it as well
    // would make X11 and Windows append it to every window caption.
    QGuiApplication::setDesktopFileName(qbc::qt::To_Q(qbc::App_Id));
    // Only End_Program ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    qbc::qt::Install_Accessible_Factory();
    qbc::qt::QtDesktop desktop;
    qbc::NumFormat format;
    format.decimal_separator = QLocale::system().decimalPoint().toStdString();

    // A line edit lays out its first text in the application's font before
    // it takes its window's; with the window's font as the default while the
    // window is built, the desktop's font (a face the window never shows) is
    // not loaded at start-up.
    const QFont desktop_font = QApplication::font();
    QApplication::setFont(qbc::qt::Window_Font());
    qbc::qt::frmMain window(desktop, format);
    QApplication::setFont(desktop_font);
    // The window's icon for every window and message box: one icon, decoded once.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    // Without a window manager (Xvfb, kiosks) nothing else gives it the keyboard.
    window.activateWindow();
    return QApplication::exec();
}
