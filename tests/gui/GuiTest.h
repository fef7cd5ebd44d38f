// What every window test shares: the offscreen platform unless another is
// chosen, a watchdog for modal windows that nobody expects, and lookups.
#pragma once

#include "forms/qt/AccessibleFactory.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace gui_test {

// Closes any modal window that appears while not allowed and remembers it,
// so a test that would block on a message box fails instead of hanging.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || m_allowed)
                return;
            m_caught << modal->windowTitle();
            modal->close();
        });
        m_timer.start();
    }

    // A test that shows a real modal window on purpose turns this on.
    void Allow(bool allowed) { m_allowed = allowed; }
    // The titles of the windows it had to close since the last call.
    QStringList Take_Caught() { return std::exchange(m_caught, {}); }

private:
    QTimer m_timer;
    QStringList m_caught;
    bool m_allowed = false;
};

inline QStringList Visible_Windows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << (window->objectName().isEmpty() ? window->metaObject()->className()
                                                     : window->objectName());
    return names;
}

// How long a test waits for the window manager to answer, in milliseconds.
// A passing test never waits it out, so it is generous; a machine slower
// still sets QBC_TEST_TIMEOUT_SCALE to stretch it.
inline int Window_Manager_Deadline_Ms()
{
    constexpr double deadline_ms = 20000;
    bool read = false;
    const double scale = qEnvironmentVariable("QBC_TEST_TIMEOUT_SCALE").toDouble(&read);
    return static_cast<int>(deadline_ms * (read && scale > 0 ? scale : 1));
}

// Handles events until `answered` holds, or until the deadline; whether it
// holds.
template <typename Answered> bool Wait_For(Answered&& answered)
{
    const QDeadlineTimer deadline(Window_Manager_Deadline_Ms());
    for (;;) {
        if (answered())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

// Under Xvfb there is no window manager to activate a new window.
inline bool Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, Window_Manager_Deadline_Ms());
}

template <typename Control> Control* Find(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        qWarning("no control named %s in %s", name, qPrintable(window.objectName()));
    return control;
}

} // namespace gui_test

// QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE for what a window manager
// answers: they wait for it up to its deadline.
#define QBC_WM_VERIFY(expr)                                                                        \
    do {                                                                                           \
        gui_test::Wait_For([&] { return bool(expr); });                                            \
        QVERIFY2(expr, "not within the window manager's deadline");                                \
    } while (false)
#define QBC_WM_VERIFY2(expr, message)                                                              \
    do {                                                                                           \
        gui_test::Wait_For([&] { return bool(expr); });                                            \
        QVERIFY2(expr, message);                                                                   \
    } while (false)
#define QBC_WM_COMPARE(actual, expected)                                                           \
    do {                                                                                           \
        gui_test::Wait_For([&] { return (actual) == (expected); });                                \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

// Offscreen unless QT_QPA_PLATFORM says otherwise; only End_Program may end
// the program, so the last window closing does not quit. The accessible
// interfaces are installed as the program's start installs them.
#define QBC_GUI_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        QApplication::setQuitOnLastWindowClosed(false);                                            \
        qbc::qt::Install_Accessible_Factory();                                                     \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
