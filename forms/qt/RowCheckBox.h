// The check box that starts a row of the main window.
#pragma once

#include <QCheckBox>
#include <QPointer>

class QLineEdit;

namespace qbc::qt {

// A check box whose caption sits on the line of the text in the edit box
// beside it: that box's frame puts its text lower than a caption centred
// in the check box's own height.
class RowCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    void Align_With(const QLineEdit* box);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int Caption_Drop(const QStyleOptionButton& option) const;
    int Square_Drop(const QStyleOptionButton& option, int caption_drop) const;

    QPointer<const QLineEdit> m_beside;
};

} // namespace qbc::qt
