// The About window's link labels.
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

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qbc::qt
