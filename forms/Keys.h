// The key codes the window logic acts on.
#pragma once

namespace qbc {

// The character code Return and keypad Enter type into a box.
inline constexpr int Enter_Char_Code = 13;

} // namespace qbc
