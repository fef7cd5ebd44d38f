// The About window, drawn with Qt Widgets over frmAboutLogic.
#pragma once

#include "forms/frmAboutLogic.h"
#include "forms/qt/Build.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace qbc::qt {

class frmAbout final : public QWidget, public frmAboutView {
    Q_OBJECT

public:
    // Builds the controls and runs the window's Load handling. The window
    // deletes itself when closed.
    frmAbout(frmMainLogic& main, Desktop& desktop, QWidget* parent = nullptr);

    void Set_Caption(std::string_view caption) override;
    void Set_Link_Color(Link link, Rgb color) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* link_label(Link link) const;

    BuiltControls m_controls;
    QPushButton* m_default = nullptr;
    QPushButton* m_cancel = nullptr;
    frmAboutLogic m_logic;
};

} // namespace qbc::qt
