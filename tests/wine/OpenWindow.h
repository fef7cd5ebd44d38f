// Opens any of the listed windows the way a user does, from the main window.
#pragma once

#include "Program.h"

#include "forms/win32/DialogIds.h"
#include "tests/Windows.h"

#include <algorithm>

namespace wine_test {

// The window's dialog, opened through its opener's button; the main window
// for the start window. Null when it does not appear.
inline HWND Open_Window(const Program& app, const qbc::test::TestedWindow& window)
{
    if (window.is_start_window())
        return app.main;
    const qbc::test::TestedWindow* opener = qbc::test::Find_Window(window.opener_window);
    HWND from = opener ? Open_Window(app, *opener) : nullptr;
    const int button = opener ? qbc::win32::Id_Of(opener->design, window.opener_button) : 0;
    if (!from || !button)
        return nullptr;
    const std::vector<HWND> before = Dialogs_Of(app.Process_Id());
    app.Click(button, from);
    HWND opened = nullptr;
    Wait_For([&] {
        for (HWND dialog : Dialogs_Of(app.Process_Id()))
            if (std::find(before.begin(), before.end(), dialog) == before.end())
                opened = dialog;
        return opened != nullptr;
    });
    app.Settle();
    return opened;
}

} // namespace wine_test
