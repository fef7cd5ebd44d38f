/*
 * Builds a dialog template in memory and has the dialog manager pass self to the procedure as the
 * lParam of WM_INITDIALOG.
 */
#include "EmptyDialog.h"

namespace qbc::win32 {

DWORD Window_Style(const WindowDesign& design)
{
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | (design.min_button ? WS_MINIMIZEBOX : 0)
        | (design.max_button ? WS_MAXIMIZEBOX : 0);
}

HWND Create_Empty_Dialog(DWORD style, HWND owner, DLGPROC procedure, void* self)
{
    // DLGTEMPLATE followed by empty menu, class and title; DWORD-aligned.
    struct alignas(4) {
        DLGTEMPLATE header;
        WORD menu, window_class, title;
    } dialog {};
    // The rest stays zero: no controls, no menu, the standard dialog class and an empty title.
    dialog.header.style = style;
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, procedure,
        reinterpret_cast<LPARAM>(self));
}

} // namespace qbc::win32
