// The calculator window's design.
#pragma once

#include "forms/Design.h"

namespace qbc {

extern const WindowDesign frmMainDesign;

} // namespace qbc
