// What a screen reader is told about the windows beyond what Qt derives
// itself: the windows' roles, and link labels it can press.
#pragma once

#include <QLabel>

namespace qbc::qt {

// A label that shows a web address and opens it when pressed. It takes no
// focus; a screen reader presses it through its accessible action.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What the accessible press action does.
    void Press() { emit pressed(); }

signals:
    void pressed();
};

// Installs the factory for the windows' and link labels' interfaces, once.
void Install_Accessible_Factory();

// Has a screen reader say the message at once, whatever has the focus,
// without anything shown in the window.
void Announce(QWidget& window, const QString& message);

} // namespace qbc::qt
