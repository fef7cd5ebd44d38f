// A window centred on its screen, frame included.
#pragma once

class QWidget;

namespace qbc::qt {

// Moves the window so that it, frame included, is centred on its screen's
// available area, now and again once a window manager has framed it: the
// frame's size is known only then.
void Centre_On_Screen(QWidget& window);

} // namespace qbc::qt
