// The message interface the calculations and windows warn the user through.
#pragma once

#include <string_view>

namespace qbc {

// Which icon a message shows; each desktop draws it in its own way.
enum class MessageIcon { Exclamation, Critical };

class Messages {
public:
    virtual ~Messages() = default;
    // Returns once the user has dismissed the message.
    virtual void Show_Message(
        std::string_view prompt, MessageIcon icon, std::string_view title) = 0;
};

} // namespace qbc
