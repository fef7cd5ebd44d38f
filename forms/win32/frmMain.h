// The calculator window: Win32 controls over frmMainLogic.
#pragma once

#include "forms/frmMainLogic.h"
#include "forms/win32/Dialog.h"
#include "forms/win32/DialogIds.h"

#include <windows.h>

#include <memory>

namespace qbc::win32 {

class frmAbout;

// Being both the Dialog and the frmMainView lets one object own the controls and answer the view
// calls in terms of MainControl, MainCheckBox and MainEditBox.
class frmMain final : public Dialog, public frmMainView {
public:
    frmMain(Desktop& desktop, NumFormat format);
    // Has to be defined where frmAbout is a complete type, because destroying m_about deletes one
    // and this header only forward-declares it.
    ~frmMain() override;

    // Creates the window and runs its Load handling; Show then shows it.
    // False when the window or one of its controls could not be created.
    bool Load();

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

private:
    // A Win32 callback is a plain function pointer, so this is static and has no object of its
    // own; self is the one parameter that can carry it.
    static LRESULT CALLBACK Edit_Proc(
        HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self);
    void Init_Controls() override;
    void Command(int id, int code) override;
    void Unload() override;
    INT_PTR Message(UINT message, WPARAM wparam, LPARAM lparam) override;
    void On_Preset_Notification(int code);
    using Dialog::Item;
    // The using-declaration above keeps Dialog's Item visible; without it this overload would hide
    // the one it calls.
    HWND Item(MainControl control) const { return Item(Id_Of(control)); }

    // Held by reference, so the Desktop must outlive the window.
    Desktop& m_desktop;
    frmMainLogic m_logic;
    std::unique_ptr<frmAbout> m_about;
};

} // namespace qbc::win32
