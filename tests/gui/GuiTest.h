// What every window test shares: the offscreen platform unless another is
// chosen, a watchdog for modal windows that nobody expects, and lookups.
#pragma once

#include <QApplication>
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

// Under Xvfb there is no window manager to activate a new window.
inline bool Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

template <typename Control> Control* Find(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        qWarning("no control named %s in %s", name, qPrintable(window.objectName()));
    return control;
}

} // namespace gui_test

// Offscreen unless QT_QPA_PLATFORM says otherwise; only End_Program may end
// the program, so the last window closing does not quit.
#define QBC_GUI_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        QApplication::setQuitOnLastWindowClosed(false);                                            \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
