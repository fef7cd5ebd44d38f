// What a screen reader hears of the controls beyond what the system knows:
// names their captions do not give (an edit box follows its check box, a
// picture shows no text), the lines that describe them, links that are
// links, and results said without moving the focus.
#pragma once

#include "forms/Design.h"

#include <windows.h>

namespace qbc::win32 {

// Has each control of the window that the design names, describes or
// makes a link answer a screen reader so: the system's own object for the
// control, with those answers in place. oleacc and COM are loaded at the
// first request, not before. The design, which the controls keep a pointer
// to, outlives the window.
void Name_For_Screen_Readers(HWND window, const WindowDesign& design);

// Has a screen reader say the message now, wherever the focus is: a UI
// Automation notification where the system has them, else a live-region
// change of the control that shows the result, whose value the reader then
// reads.
void Announce(HWND control, std::string_view message);

} // namespace qbc::win32
