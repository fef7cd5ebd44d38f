// The About window's logo box.
#pragma once

#include <QIcon>
#include <QLabel>

namespace qbc::qt {

// A borderless picture that takes the focus and shows it with a ring on its
// edge. It draws the picture for the screen's scale factor, not stretched.
class PictureBox final : public QLabel {
public:
    explicit PictureBox(QWidget* parent);

    void Set_Picture(const QIcon& picture);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Show_Picture();

    QIcon m_picture;
    bool m_dark_edge = true;
};

} // namespace qbc::qt
