// Every message the program can show: its titles and prompts.
#pragma once

#include <string_view>

namespace qbc {

inline constexpr std::string_view Warning_Title = "Warning";
inline constexpr std::string_view Error_Title = "Error";

inline constexpr std::string_view Idiot_Prompt =
    "Idiot detected!\r\n\r\nTry entering something worth calculating, loser.";
inline constexpr std::string_view Nothing_To_Copy_Prompt = "Nothing to copy!";
inline constexpr std::string_view Not_Implemented_Prompt =
    "This feature is not currently implimented, sorry.";

// Each prompt above once, so that the tests can hold the program's messages
// against their record both ways.
inline constexpr std::string_view All_Prompts[] = {
    Idiot_Prompt,
    Nothing_To_Copy_Prompt,
    Not_Implemented_Prompt,
};

} // namespace qbc
