// What a huge clipboard costs the Qt program: another program (this one,
// started again as the owner) holds a text on the X clipboard, and the main
// window's txtForward takes Ctrl+V the given number of times, each refused
// by the boxes' bound. Prints the resident memory before and after each
// paste, the time each took, and the process's peak. Figures only.
//
//   clipboard_qt [MEGABYTES [PASTES]]     (defaults 10 and 10)
//
// Needs an X server: scripts/with-x-server starts one.
#include "SilentDesktop.h"
#include "forms/qt/AccessibleFactory.h"
#include "forms/qt/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long Status_Kb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::char_traits<char>::length(field), nullptr, 10);
    }
    return -1;
}

// The owner: sets the text and serves it until it is killed.
int Own(long megabytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString(megabytes * 1024 * 1024, QLatin1Char('9')));
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 2 && std::string(argv[1]) == "--own")
        return Own(std::strtol(argv[2], nullptr, 10));
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
    const long pastes = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 10;

    bench::SilentDesktop desktop;
    qbc::qt::Install_Accessible_Factory();
    qbc::qt::frmMain window(desktop, qbc::NumFormat {});
    window.show();
    QApplication::processEvents();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtForward"));
    if (!box) {
        std::fputs("clipboard_qt: no txtForward\n", stderr);
        return 1;
    }
    box->setFocus();

    QProcess owner;
    owner.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--own"), QString::number(megabytes) });
    if (!owner.waitForReadyRead(60000)) {
        std::fputs("clipboard_qt: the owner never got ready\n", stderr);
        return 1;
    }
    // The owner's claim reaches this process's clipboard as a selection clear.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents();

    std::printf("platform %s, %ld MB on the clipboard, %ld pastes into txtForward\n",
        qPrintable(QGuiApplication::platformName()), megabytes, pastes);
    std::printf("%6s %14s %10s %12s\n", "paste", "resident KB", "seconds", "box holds");
    std::printf("%6d %14ld\n", 0, Status_Kb("VmRSS:"));
    for (long i = 1; i <= pastes; ++i) {
        box->selectAll();
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(box, &release);
        const double seconds = timer.elapsed() / 1000.0;
        QApplication::processEvents();
        std::printf("%6ld %14ld %10.2f %12lld\n", i, Status_Kb("VmRSS:"), seconds,
            static_cast<long long>(box->text().size()));
        std::fflush(stdout);
    }
    std::printf("peak resident KB %ld\n", Status_Kb("VmHWM:"));
    owner.kill();
    owner.waitForFinished();
    return 0;
}
