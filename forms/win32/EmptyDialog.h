// A window as a dialog box with no controls of a template's, which makes its
// own from its design.
#pragma once

#include "forms/Design.h"

#include <windows.h>

namespace qbc::win32 {

// A fixed border and title bar with the design's buttons.
DWORD Window_Style(const WindowDesign& design);

// A dialog box without controls, for a window that creates its own.
HWND Create_Empty_Dialog(DWORD style, HWND owner, DLGPROC procedure, void* self);

} // namespace qbc::win32
