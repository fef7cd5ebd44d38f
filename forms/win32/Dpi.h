// The DPI a window is drawn at. The calls that know a monitor's own DPI came
// with Windows 8.1 and 10, so they are looked up at run time: on older
// Windows each answer falls back to the system DPI, which is then every
// monitor's.
#pragma once

#include <windows.h>

// Sent to a per-monitor aware window (Windows 8.1 and 10); Vista's headers
// lack them.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace qbc::win32 {

// Twips to pixels at the window's DPI; 15 twips are a pixel at 96 dpi.
class Scale {
public:
    explicit Scale(int dpi)
        : m_dpi(dpi)
    {
    }
    int operator()(int twips) const { return MulDiv(twips, m_dpi, 1440); }
    int dpi() const { return m_dpi; }

private:
    int m_dpi;
};

int System_Dpi();

// The DPI of the monitor the window is on: the window's own on Windows 10,
// its monitor's on 8.1.
int Window_Dpi(HWND window);

// The window rectangle around a client rectangle, with the frame and title
// bar the window's style gives it at that DPI.
RECT Frame_Around(HWND window, const RECT& client, int dpi);

// Keeps the dialog manager of Windows 10 from scaling a dialog's controls
// and fonts itself: the window lays them out from its design instead.
void Leave_Dpi_Changes_To(HWND dialog);

} // namespace qbc::win32
