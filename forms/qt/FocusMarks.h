// Focus marks shown from the moment a window shows.
#pragma once

#include <QObject>

class QWidget;

namespace qbc::qt {

// Marks the focus from the moment the window shows, as the Windows program
// does, not only once a key has moved it: Qt clears the window's flag for
// that on every show.
class FocusMarks final : public QObject {
public:
    explicit FocusMarks(QWidget& window);

protected:
    bool eventFilter(QObject* window, QEvent* event) override;
};

} // namespace qbc::qt
