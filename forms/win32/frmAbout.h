// The About window: Win32 controls over frmAboutLogic.
#pragma once

#include "forms/frmAboutLogic.h"
#include "forms/win32/Layout.h"

#include <windows.h>

namespace qbc::win32 {

class frmAbout final : public frmAboutView {
public:
    // Owned by the main window, so it stays above it and has no taskbar button.
    frmAbout(HWND owner, frmMainLogic& main, Desktop& desktop);
    ~frmAbout() override;

    // Loads the window if it is not loaded, then shows it; false when it
    // could not be created.
    bool Show();
    // Null once the window is unloaded.
    HWND hwnd() const { return m_hwnd; }

    void Set_Caption(std::string_view caption) override;
    void Set_Link_Color(Link link, Rgb color) override;

private:
    static INT_PTR CALLBACK Dialog_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK Link_Proc(
        HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self);
    bool Load();
    void Create_Controls();
    // Every way of closing the window ends here.
    void Unload();

    HWND m_owner;
    frmAboutLogic m_logic;
    WindowLayout m_layout;
    HWND m_hwnd = nullptr;
    HBITMAP m_logo = nullptr;
    // As designed; drawn through Legible_Color against the window's background.
    std::array<Rgb, std::size(About_Links)> m_link_colors {};
};

} // namespace qbc::win32
