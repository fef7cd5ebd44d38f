// The calculator window, drawn with Qt Widgets over frmMainLogic.
#pragma once

#include "forms/frmMainDesign.h"
#include "forms/frmMainLogic.h"
#include "forms/qt/Build.h"
#include "forms/qt/Form.h"
#include "forms/qt/frmAbout.h"

#include <QPointer>
#include <QWidget>

namespace qbc::qt {

class frmMain final : public Form, public frmMainView {
    Q_OBJECT

public:
    // Builds the controls and runs the window's Load handling. The window
    // centres itself on its screen when first shown.
    frmMain(Desktop& desktop, NumFormat format, QWidget* parent = nullptr);
    ~frmMain() override;

    // The About window while it is loaded.
    frmAbout* about() const { return m_about; }
    // False while About keeps the window disabled: it takes no input, but
    // is drawn as it was. A screen reader reads it as disabled.
    bool Takes_Input() const { return !m_input_block; }

    bool Check_Value(MainCheckBox control) const override;
    void Set_Check_Value(MainCheckBox control, bool checked) override;
    bool Is_Enabled(MainControl control) const override;
    void Set_Control_Enabled(MainControl control, bool enabled) override;
    std::string Text(MainEditBox control) const override;
    void Set_Text(MainEditBox control, std::string_view text) override;
    void Set_Caption(std::string_view caption) override;
    void Select_Preset(std::size_t index) override;
    void Set_Clipboard_Text(std::string_view text) override;
    void Announce(std::string_view message) override;
    void Set_Enabled(bool enabled) override;
    void Restore() override;
    std::optional<MainControl> Focused_Control() const override;
    void Take_Focus(MainControl control) override;
    void Show_About() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unload() override;

private:
    void Connect_Events();
    void Bring_Back_About();

    Desktop& m_desktop;
    BuiltControls<frmMainDesign> m_controls;
    QPointer<frmAbout> m_about;
    // Installed on the application while the window is disabled.
    QObject* m_input_block = nullptr;
    // While the logic sets a check box, which is not the user's click.
    bool m_setting_check = false;
    frmMainLogic m_logic;
};

} // namespace qbc::qt
