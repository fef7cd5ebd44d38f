// What the program calls itself, and the two addresses the About window links to.
#pragma once

#include <string>
#include <string_view>

namespace qbc {

inline constexpr std::string_view App_Title = "Quelvane Ban Calculator";

inline constexpr std::string_view Pellowin_Home_Url = "https://pellowin.example/";
inline constexpr std::string_view Tindrel_Url = "https://tindrel.example/";

// "Quelvane Ban Calculator - Version 1.0.7"
std::string Main_Caption();
// "About Quelvane Ban Calculator Version 1.0.7" (no dash)
std::string About_Caption();

} // namespace qbc
