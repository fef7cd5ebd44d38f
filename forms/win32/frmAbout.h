// The About window: Win32 controls over frmAboutLogic.
#pragma once

#include "forms/frmAboutLogic.h"
#include "forms/win32/Dialog.h"

#include <windows.h>

namespace qbc::win32 {

class frmAbout final : public Dialog, public frmAboutView {
public:
    // Owned by the main window, so it stays above it and has no taskbar button.
    frmAbout(HWND owner, frmMainLogic& main, Desktop& desktop);
    ~frmAbout() override;

    // Loads the window if it is not loaded, then shows it; false when it
    // could not be created. hwnd() is null once it is unloaded.
    bool Show();

    void Set_Caption(std::string_view caption) override;
    void Set_Link_Color(Link link, Rgb color) override;

private:
    static LRESULT CALLBACK Link_Proc(
        HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self);
    bool Load();
    void Init_Controls() override;
    void Command(int id, int code) override;
    // Every way of closing the window ends here.
    void Unload() override;
    INT_PTR Message(UINT message, WPARAM wparam, LPARAM lparam) override;

    HWND m_owner;
    frmAboutLogic m_logic;
    HBITMAP m_logo = nullptr;
    // As designed; drawn through Legible_Color against the window's background.
    std::array<Rgb, std::size(About_Links)> m_link_colors {};
};

} // namespace qbc::win32
