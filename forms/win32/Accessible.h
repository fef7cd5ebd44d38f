// What a screen reader hears of the controls that their own captions do not
// name: an edit box follows its check box, not a label, and a picture shows
// no text.
#pragma once

#include "forms/Design.h"
#include "forms/win32/ControlNames.h"

#include <windows.h>

#include <span>

namespace qbc::win32 {

// Has each control of the window that something else names answer a
// screen reader with that name: the system's own object for the control,
// renamed. oleacc and COM are loaded at the first request, not before.
// The design, which the controls keep a pointer to, outlives the window.
void Name_For_Screen_Readers(HWND window, const WindowDesign& design, std::span<const NamedId> ids);

} // namespace qbc::win32
