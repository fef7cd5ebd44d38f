// Start-up of the Linux program: the toolkit, the user's decimal separator,
// then frmMain, centred, until End_Program leaves the event loop.
#include "Version.h"
#include "forms/qt/Layout.h"
#include "forms/qt/frmMain.h"
#include "shell/qt/QtText.h"
#include "shell/Identity.h"
#include "shell/NativeDesktop.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a core dump; say what to do instead.
bool Has_Display()
{
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!Has_Display()) {
        std::fputs("quelvane-ban-calculator: no display to show the window on.\n"
                   "Run it under xvfb-run -a or set QT_QPA_PLATFORM=offscreen.\n",
            stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(qbc::qt::To_Q(qbc::App_Title));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(qbc::Version_Major)
                                            .arg(qbc::Version_Minor)
                                            .arg(qbc::Version_Revision));
    // applicationDisplayName() falls back to this name; setting it as well
    // would make X11 and Windows append it to every window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.BanCalculator"));
    QApplication::setWindowIcon(qbc::qt::App_Icon());
    // Only End_Program ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    qbc::NativeDesktop desktop;
    qbc::NumFormat format;
    format.decimal_separator = QLocale::system().decimalPoint().toStdString();

    qbc::qt::frmMain window(desktop, format);
    window.move(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, window.size(), window.screen()->availableGeometry())
                    .topLeft());
    window.show();
    // Without a window manager (Xvfb, kiosks) nothing else gives it the keyboard.
    window.activateWindow();
    return QApplication::exec();
}
