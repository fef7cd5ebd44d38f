// Opens any of the listed windows the way a user does, from the main window.
#pragma once

#include "Program.h"

#include "forms/win32/DialogIds.h"
#include "tests/Windows.h"

#include <algorithm>

namespace wine_test {

// A shown dialog of the program with exactly the window's controls, or
// null: the captions are the program's to choose, the controls are not.
inline HWND Shown_Window(const Program& app, const qbc::test::TestedWindow& window)
{
    for (HWND dialog : Dialogs_Of(app.Process_Id())) {
        int children = 0;
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            ++children;
        bool all_there = children == static_cast<int>(window.design.controls.size());
        for (const qbc::ControlDesign& control : window.design.controls)
            all_there =
                all_there && GetDlgItem(dialog, qbc::win32::Id_Of(window.design, control.name));
        if (all_there)
            return dialog;
    }
    return nullptr;
}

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
