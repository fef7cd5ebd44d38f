// The message interface the calculations and windows warn the user through,
// and every message the program can show.
#pragma once

#include <string_view>

namespace qbc {

// The values are the message-box styles (icon with an OK button only).
enum class MessageIcon { Exclamation = 48, Critical = 16 };

class Messages {
public:
    virtual ~Messages() = default;
    // Returns once the user has dismissed the message.
    virtual void Show_Message(
        std::string_view prompt, MessageIcon icon, std::string_view title) = 0;
};

inline constexpr std::string_view Warning_Title = "Warning";
inline constexpr std::string_view Error_Title = "Error";

inline constexpr std::string_view Idiot_Prompt =
    "Idiot detected!\r\n\r\nTry entering something worth calculating, loser.";
inline constexpr std::string_view Nothing_To_Copy_Prompt = "Nothing to copy!";
inline constexpr std::string_view Not_Implemented_Prompt =
    "This feature is not currently implimented, sorry.";

} // namespace qbc
