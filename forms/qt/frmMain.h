// The calculator window, drawn with Qt Widgets over frmMainLogic.
#pragma once

#include "forms/frmMainLogic.h"
#include "forms/qt/frmAbout.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qbc::qt {

class frmMain final : public QWidget, public frmMainView {
    Q_OBJECT

public:
    // Builds the controls and runs the window's Load handling.
    frmMain(Desktop& desktop, NumFormat format, QWidget* parent = nullptr);
    ~frmMain() override;

    // The About window while it is loaded.
    frmAbout* about() const { return m_about; }

    void Read_State(BanState& state) const override;
    void Show_State(const BanState& state) override;
    void Set_Caption(std::string_view caption) override;
    void Select_Preset(std::size_t index) override;
    void Set_Clipboard_Text(std::string_view text) override;
    void Set_Enabled(bool enabled) override;
    void Take_Focus() override;
    void Show_About() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        QCheckBox* check;
        QLineEdit* box;
    };

    void Build_Controls();
    void Connect_Events();
    const Row& row(Unit unit) const;

    Desktop& m_desktop;
    Row m_rows[4] = {};
    QLineEdit* m_txtForward = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QComboBox* m_lstPresets = nullptr;
    QPushButton* m_cmdForward = nullptr;
    QPushButton* m_cmdReverse = nullptr;
    QPushButton* m_cmdAbout = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QPointer<frmAbout> m_about;
    // Where the focus was when the window was disabled, to give it back.
    QPointer<QWidget> m_last_focus;
    frmMainLogic m_logic;
};

} // namespace qbc::qt
