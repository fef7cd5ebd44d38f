// A long session in the Qt program's windows: the About window opened and
// closed, and calculations run, thousands of times, with the resident memory
// printed at intervals. A flat column is the point; nothing passes or fails.
//
//   soak_qt [CYCLES [EVERY]]      (defaults 5000 and 500)
//
// Runs on whatever platform Qt picks: scripts/with-x-server for a real X server, or
// QT_QPA_PLATFORM=offscreen.
#include "SilentDesktop.h"
#include "forms/qt/AccessibleFactory.h"
#include "forms/qt/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long Resident_Kb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Runs everything posted so far, deferred deletes included: a closed About
// window is gone after this.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const long cycles = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5000;
    const long every = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 500;

    bench::SilentDesktop desktop;
    qbc::qt::Install_Accessible_Factory();
    qbc::qt::frmMain window(desktop, qbc::NumFormat {});
    window.show();
    Settle();

    auto* cmdAbout = window.findChild<QPushButton*>(QStringLiteral("cmdAbout"));
    auto* cmdReverse = window.findChild<QPushButton*>(QStringLiteral("cmdReverse"));
    auto* cmdForward = window.findChild<QPushButton*>(QStringLiteral("cmdForward"));
    auto* txtForward = window.findChild<QLineEdit*>(QStringLiteral("txtForward"));
    if (!cmdAbout || !cmdReverse || !cmdForward || !txtForward) {
        std::fputs("soak_qt: the main window's controls are not where expected\n", stderr);
        return 1;
    }

    std::printf("platform %s, %ld cycles of About open and close, a reverse and a forward "
                "calculation\n",
        qPrintable(QGuiApplication::platformName()), cycles);
    std::printf("%8s %12s\n", "cycles", "resident KB");
    std::printf("%8d %12ld\n", 0, Resident_Kb());
    for (long i = 1; i <= cycles; ++i) {
        cmdAbout->click();
        Settle();
        if (window.about())
            window.about()->close();
        Settle();
        txtForward->setText(QString::number(1 + i % 50000));
        cmdReverse->click();
        cmdForward->click();
        if (i % every == 0)
            std::printf("%8ld %12ld\n", i, Resident_Kb());
        std::fflush(stdout);
    }
    return 0;
}
