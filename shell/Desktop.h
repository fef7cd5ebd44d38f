// The desktop services the windows use. Each toolkit has its own Desktop
// (shell/qt/QtDesktop.h, shell/win32/Win32Desktop.h), which only the
// program's start-up creates; tests pass one that records messages, links
// and the end of the program instead.
#pragma once

#include "core/Messages.h"

#include <string_view>

namespace qbc {

class Desktop : public Messages {
public:
    // Modal for the whole application, one OK button; returns when dismissed.
    void Show_Message(
        std::string_view prompt, MessageIcon icon, std::string_view title) override = 0;
    // Prepares the common controls so they take the desktop's visual style.
    // Never fails visibly; callers ignore the result.
    virtual bool Init_XP_Controls() = 0;
    // Opens a web address in the user's browser. Failures are not reported.
    virtual void Open_Link(std::string_view target) = 0;
    // Closes every window without its close handling and ends the program
    // (by leaving the event loop, so the toolkit can still hand over the
    // clipboard).
    virtual void End_Program() = 0;
};

} // namespace qbc
