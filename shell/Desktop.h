// The desktop services the windows use. Each front end implements the free
// functions for its platform; the windows reach them through Desktop so that
// tests can record messages, links and the end of the program instead.
#pragma once

#include "core/Messages.h"

#include <string_view>

namespace qbc {

// Modal for the whole application, one OK button; returns when dismissed.
void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title);
// Prepares the common controls so they take the desktop's visual style.
// Never fails visibly; callers ignore the result.
bool Init_XP_Controls();
// Opens a web address in the user's browser. Failures are not reported.
void Open_Link(std::string_view target);
// Closes every window without its close handling and ends the program
// (by leaving the event loop, so the toolkit can still hand over the clipboard).
void End_Program();

class Desktop : public Messages {
public:
    virtual bool Init_XP_Controls() = 0;
    virtual void Open_Link(std::string_view target) = 0;
    virtual void End_Program() = 0;
};

} // namespace qbc
