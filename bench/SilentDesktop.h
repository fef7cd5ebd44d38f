// A desktop for the benchmarks: messages and links go nowhere, so nothing
// blocks a measured run.
#pragma once

#include "shell/Desktop.h"

namespace bench {

class SilentDesktop final : public qbc::Desktop {
public:
    void Show_Message(std::string_view, qbc::MessageIcon, std::string_view) override { }
    bool Init_XP_Controls() override { return true; }
    void Open_Link(std::string_view) override { }
    void End_Program() override { }
};

} // namespace bench
