// What a screen reader is told about the windows beyond what Qt derives
// itself: the windows' roles, link labels it can press, the lists' choices
// and edit boxes that keep their input rules.
#pragma once

namespace qbc::qt {

// Installs the factory for those interfaces, once, before any window is
// made. The program's start calls it: the factory knows every window, so it
// sits above them, and no window or control installs it.
void Install_Accessible_Factory();

} // namespace qbc::qt
