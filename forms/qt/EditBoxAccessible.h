// What a screen reader or an on-screen keyboard can do to an edit box.
#pragma once

namespace qbc::qt {

// Installs, once, the factory whose edit-box interface writes through the
// box's input rules (EditBoxInput) instead of straight into the box.
// Install_Accessible_Factory calls it, before any box is made.
void Install_Edit_Box_Accessible_Factory();

} // namespace qbc::qt
