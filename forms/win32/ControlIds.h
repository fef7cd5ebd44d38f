// Control identifiers of the two windows, shared with the Wine test driver
// so it finds each control the way the dialog manager does.
#pragma once

#include <windows.h>

namespace qbc::win32 {

enum MainControl : int {
    chkMinutes = 1001,
    txtMinutes,
    chkHours,
    txtHours,
    chkDays,
    txtDays,
    chkWeeks,
    txtWeeks,
    txtForward,
    cmdCopy,
    lstPresets,
    cmdAbout,
    cmdForward,
    cmdReverse,
    fraBan,
    fraMinutes,
    fraMisc,
    fraCalc,
    lblAnswer,
    lblPreset,
    lblForward,
    lblReverse,
    lblEnter,
    // Esc presses the cancel button, which the dialog manager finds by IDCANCEL.
    cmdClose = IDCANCEL,
};

enum AboutControl : int {
    imgLogo = 2001,
    lblBy,
    urlPellowinHome,
    lblPellowinHome,
    urlTindrel,
    lblDrovask1,
    cmdUpdate,
    // Both the default and the cancel button.
    cmdAboutClose = IDCANCEL,
};

} // namespace qbc::win32
