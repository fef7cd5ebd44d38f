// What a window has a screen reader say.
#pragma once

class QString;
class QWidget;

namespace qbc::qt {

// Has a screen reader say the message at once, whatever has the focus,
// without anything shown in the window.
void Announce(QWidget& window, const QString& message);

} // namespace qbc::qt
