// The calculator window: Win32 controls over frmMainLogic.
#pragma once

#include "forms/frmMainLogic.h"
#include "forms/win32/Layout.h"

#include <windows.h>

#include <memory>

namespace qbc::win32 {

class frmAbout;

class frmMain final : public frmMainView {
public:
    frmMain(Desktop& desktop, NumFormat format);
    ~frmMain() override;

    // Creates the window and runs its Load handling; Show then shows it.
    void Load();
    void Show();
    HWND hwnd() const { return m_hwnd; }

    void Read_State(BanState& state) const override;
    void Show_State(const BanState& state) override;
    void Set_Caption(std::string_view caption) override;
    void Select_Preset(std::size_t index) override;
    void Set_Clipboard_Text(std::string_view text) override;
    void Set_Enabled(bool enabled) override;
    void Take_Focus() override;
    void Show_About() override;

private:
    static INT_PTR CALLBACK Dialog_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK Edit_Proc(
        HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self);
    void Create_Controls();
    void On_Command(int id, int code);
    void On_Preset_Notification(int code);
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }

    Desktop& m_desktop;
    frmMainLogic m_logic;
    Scale m_scale;
    Fonts m_fonts;
    HWND m_hwnd = nullptr;
    // Set while a pick from the dropped list has been handled, so the
    // selection change that follows it is not handled a second time.
    bool m_pick_handled = false;
    std::unique_ptr<frmAbout> m_about;
};

} // namespace qbc::win32
