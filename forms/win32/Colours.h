// The system's colours on the windows' labels, and changes to them.
#pragma once

#include "forms/Design.h"

#include <windows.h>

#include <optional>

namespace qbc::win32 {

// The answer to WM_CTLCOLORSTATIC for a label over the window's face, in
// the system's colours: button text, grey text while disabled, or the
// designed colour made legible on the face.
INT_PTR Label_Colours(HDC dc, HWND label, std::optional<Rgb> designed);

// At WM_SYSCOLORCHANGE or WM_THEMECHANGED: passes new colours on to the
// controls, as the common controls need, and draws the window again.
void Follow_New_Colours(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

} // namespace qbc::win32
