// What a screen reader is told about the windows beyond what Qt derives
// itself: the windows' roles, link labels it can press, the lists' choices
// and edit boxes that keep their input rules.
#pragma once

namespace qbc::qt {

// Installs the factory for those interfaces, once, before any window is
// made. The program's start calls it: the factory knows every window, so
// no window can install it without including itself.
void Install_Accessible_Factory();

} // namespace qbc::qt
