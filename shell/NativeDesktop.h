// The real desktop services, for the program's start-up only: kept out of
// Desktop.h so that code which merely uses a Desktop does not link them.
#pragma once

#include "Desktop.h"

namespace qbc {

// The real services of the running program.
class NativeDesktop final : public Desktop {
public:
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override
    {
        qbc::Show_Message(prompt, icon, title);
    }
    bool Init_XP_Controls() override { return qbc::Init_XP_Controls(); }
    void Open_Link(std::string_view target) override { qbc::Open_Link(target); }
    void End_Program() override { qbc::End_Program(); }
};

} // namespace qbc
