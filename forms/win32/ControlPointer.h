// The mouse pointer a design gives a control.
#pragma once

#include "forms/Design.h"

#include <windows.h>

namespace qbc::win32 {

// Shows the pointer over the control in place of its class's own.
void Set_Pointer(HWND control, MousePointer pointer);

} // namespace qbc::win32
