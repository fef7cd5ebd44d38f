// The key codes the window logic acts on.
#pragma once

// The paste decisions, which the windows include with the key codes.
#include "forms/Paste.h"

namespace qbc {

// The character code Return and keypad Enter type into a box.
inline constexpr int Enter_Char_Code = 13;

} // namespace qbc
