// The desktop services of the Linux program, over Qt.
#pragma once

#include "shell/Desktop.h"

namespace qbc::qt {

class QtDesktop final : public Desktop {
public:
    void Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title) override;
    bool Init_XP_Controls() override;
    void Open_Link(std::string_view target) override;
    void End_Program() override;
};

} // namespace qbc::qt
