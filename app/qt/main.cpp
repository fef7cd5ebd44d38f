// Start-up of the Linux program: the toolkit, the user's decimal separator,
// then frmMain, which centres itself, until End_Program leaves the event
// loop. It takes no command line; the platform comes from the environment
// (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY) as Qt reads it, XWayland first
// on a Wayland desktop.
#include "Version.h"
#include "forms/qt/Layout.h"
#include "forms/qt/frmMain.h"
#include "shell/Identity.h"
#include "shell/NativeDesktop.h"
#include "shell/qt/QtText.h"
#include "shell/qt/Screen.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <vector>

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

[[noreturn]] void Fail_To_Start(const QString& reason)
{
    std::fprintf(stderr, "quelvane-ban-calculator: cannot open the display: %s\n",
        reason.toLocal8Bit().constData());
    std::_Exit(1);
}

// Qt ends a platform that will not start with qFatal, an abort and a core
// dump. While the toolkit starts, its messages are held back: a fatal one
// becomes a single line and exit status 1, the others are passed on once the
// display is up.
class Start_Messages {
public:
    Start_Messages()
        : m_previous(qInstallMessageHandler(Hold))
    {
        s_self = this;
    }
    ~Start_Messages() { Release(); }

    void Release()
    {
        if (s_self != this)
            return;
        s_self = nullptr;
        qInstallMessageHandler(m_previous);
        for (const Held& held : m_held)
            m_previous(held.type,
                QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    }

    // Names what failed from what the platform said on the way.
    [[noreturn]] void Fail(const QString& fallback) const
    {
        QStringList reasons;
        for (const Held& held : m_held)
            // These only repeat that a plugin failed; the line before says why.
            if (!held.text.endsWith(QStringLiteral("even though it was found.")))
                reasons << held.text;
        Fail_To_Start(reasons.isEmpty() ? fallback : reasons.join(QStringLiteral("; ")));
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            s_self->m_held.push_back({ type, QByteArray(context.category), text.simplified() });
            return;
        }
        // Qt's own last words ("no Qt platform plugin could be initialized")
        // say less than the warnings before them; other fatal texts say more.
        const QString first_line = text.section(QLatin1Char('\n'), 0, 0);
        if (first_line.contains(QStringLiteral("no Qt platform plugin could be initialized")))
            s_self->Fail(first_line);
        s_self->m_held.push_back({ type, QByteArray(), first_line });
        s_self->Fail(first_line);
    }

    static inline Start_Messages* s_self = nullptr;
    QtMessageHandler m_previous;
    std::vector<Held> m_held;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!Has_Display()) {
        std::fputs("quelvane-ban-calculator: no display to show the window on"
                   " (run it under xvfb-run -a or set QT_QPA_PLATFORM=offscreen)\n",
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

    Start_Messages start;
    QApplication app(toolkit_argc, toolkit_argv);
    if (!QGuiApplication::primaryScreen())
        start.Fail(QStringLiteral("the platform \"%1\" has no screen")
                       .arg(QGuiApplication::platformName()));
    if (const QString unusable = qbc::qt::Unusable_Screen(); !unusable.isEmpty())
        Fail_To_Start(unusable);
    start.Release();

    QApplication::setApplicationName(qbc::qt::To_Q(qbc::App_Title));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(qbc::Version_Major)
                                            .arg(qbc::Version_Minor)
                                            .arg(qbc::Version_Revision));
    // applicationDisplayName() falls back to this name; setting it as well
    // would make X11 and Windows append it to every window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.BanCalculator"));
    // Only End_Program ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    qbc::NativeDesktop desktop;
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
