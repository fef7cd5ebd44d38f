// What a taskbar shows of a window, where the desktop lets the program say.
#pragma once

class QWindow;

namespace qbc::qt {

// Leaves the window out of the taskbar, for a window that belongs to another
// one shown there. Call it before the window is first shown. On X11 it is
// the window's skip-taskbar state: most window managers leave a dialog of
// another window out anyway, but some (icewm) list dialogs too. Elsewhere it
// does nothing.
void Skip_Taskbar(QWindow& window);

} // namespace qbc::qt
