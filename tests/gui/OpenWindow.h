// Opens any of the listed windows the way a user does, from the main window.
#pragma once

#include "GuiTest.h"

#include "tests/Windows.h"

#include <QAbstractButton>

#include <string_view>

namespace gui_test {

inline QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The shown top-level window of that name, or null.
inline QWidget* Shown_Window(std::string_view name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == Q(name))
            return window;
    return nullptr;
}

// The window, opened through its opener's button and active; the main
// window itself for the start window. Null when it does not appear.
inline QWidget* Open_Window(QWidget& main, const qbc::test::TestedWindow& window)
{
    if (window.is_start_window())
        return &main;
    if (QWidget* shown = Shown_Window(window.name()))
        return shown;
    const qbc::test::TestedWindow* opener = qbc::test::Find_Window(window.opener_window);
    QWidget* from = opener ? Open_Window(main, *opener) : nullptr;
    auto* button =
        from ? Find<QAbstractButton>(*from, Q(window.opener_button).toUtf8().constData()) : nullptr;
    if (!button)
        return nullptr;
    // Clicked without taking the focus, which would make it the default.
    button->click();
    QWidget* opened = nullptr;
    if (!QTest::qWaitFor([&] { return (opened = Shown_Window(window.name())) != nullptr; }))
        qWarning("%s did not open", window.name().data());
    if (opened && !Activate(*opened))
        qWarning("%s did not become active", opened->objectName().toUtf8().constData());
    return opened;
}

// Every listed window, opened in the list's order; null for one that did
// not appear.
inline QList<QWidget*> Open_Windows(QWidget& main)
{
    QList<QWidget*> windows;
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        windows << Open_Window(main, window);
    return windows;
}

// Closes what Open_Windows opened, the last opened first.
inline void Close_Windows(const QWidget& main, const QList<QWidget*>& windows)
{
    for (auto at = windows.rbegin(); at != windows.rend(); ++at)
        if (*at && *at != &main)
            (*at)->close();
}

} // namespace gui_test

Q_DECLARE_METATYPE(const qbc::test::TestedWindow*)
