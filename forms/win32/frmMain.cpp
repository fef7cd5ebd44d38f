#include "frmMain.h"

#include "ControlIds.h"
#include "core/Presets.h"
#include "frmAbout.h"
#include "shell/win32/ResourceIds.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <utility>

namespace qbc::win32 {

namespace {

constexpr int Client_Width = 6735;
constexpr int Client_Height = 4665;
constexpr UINT WM_PICK_DONE = WM_APP + 1;

struct UnitControls {
    Unit unit;
    int check;
    int edit;
};

constexpr UnitControls Unit_Controls[] = {
    { Unit::Minutes, chkMinutes, txtMinutes },
    { Unit::Hours, chkHours, txtHours },
    { Unit::Days, chkDays, txtDays },
    { Unit::Weeks, chkWeeks, txtWeeks },
};

constexpr DWORD Focusable = WS_TABSTOP | WS_GROUP;
constexpr DWORD Check = BS_AUTOCHECKBOX | Focusable;
constexpr DWORD Edit = ES_LEFT | ES_AUTOHSCROLL | Focusable;
constexpr DWORD Unit_Edit = Edit | WS_DISABLED;
constexpr DWORD Button = BS_PUSHBUTTON | Focusable;
constexpr DWORD Label = SS_LEFT;
constexpr DWORD Frame = BS_GROUPBOX;

// Frame positions; their labels are placed relative to them.
constexpr Twips Ban_Frame { 120, 120, 3015, 1935 };
constexpr Twips Minutes_Frame { 3360, 120, 3255, 855 };
constexpr Twips Misc_Frame { 3360, 1200, 3255, 855 };
constexpr Twips Calc_Frame { 120, 2280, 6495, 1815 };

constexpr Twips In(const Twips& frame, int left, int top, int width, int height)
{
    return { frame.left + left, frame.top + top, width, height };
}

// Focusable controls in tab order, then the labels, then the frames at the
// bottom so that every control lying over a frame is drawn above it.
const ControlDesign Controls[] = {
    { chkMinutes, WC_BUTTONW, "Minutes", Check, { 360, 480, 975, 255 } },
    { txtMinutes, WC_EDITW, "0", Unit_Edit, { 1320, 480, 1575, 285 }, FontFace::Dialog,
        WS_EX_CLIENTEDGE },
    { chkHours, WC_BUTTONW, "Hours", Check, { 360, 840, 975, 255 } },
    { txtHours, WC_EDITW, "0", Unit_Edit, { 1320, 840, 1575, 285 }, FontFace::Dialog,
        WS_EX_CLIENTEDGE },
    { chkDays, WC_BUTTONW, "Days", Check, { 360, 1200, 975, 255 } },
    { txtDays, WC_EDITW, "0", Unit_Edit, { 1320, 1200, 1575, 285 }, FontFace::Dialog,
        WS_EX_CLIENTEDGE },
    { chkWeeks, WC_BUTTONW, "Weeks", Check, { 360, 1560, 975, 255 } },
    { txtWeeks, WC_EDITW, "0", Unit_Edit, { 1320, 1560, 1575, 285 }, FontFace::Dialog,
        WS_EX_CLIENTEDGE },
    { txtForward, WC_EDITW, "0", Edit, { 3600, 480, 1095, 285 }, FontFace::Dialog,
        WS_EX_CLIENTEDGE },
    { cmdCopy, WC_BUTTONW, "C&opy", Button, { 5640, 480, 735, 285 } },
    // The height of a combo box includes its dropped list.
    { lstPresets, WC_COMBOBOXW, "", CBS_DROPDOWNLIST | WS_VSCROLL | Focusable,
        { 4320, 1515, 2055, 4000 } },
    { cmdAbout, WC_BUTTONW, "&About", Button, { 4080, 4200, 1215, 375 } },
    { cmdClose, WC_BUTTONW, "&Close", Button, { 5400, 4200, 1215, 375 } },
    { cmdForward, WC_BUTTONW, "&Forward Calculate", Button, { 360, 2640, 1695, 375 } },
    { cmdReverse, WC_BUTTONW, "&Reverse Calculate", Button, { 360, 3240, 1695, 375 } },

    { lblAnswer, WC_STATICW, "minutes.", Label, In(Minutes_Frame, 1440, 400, 615, 255) },
    { lblPreset, WC_STATICW, "Presets:", Label, In(Misc_Frame, 240, 370, 615, 255) },
    { lblForward, WC_STATICW,
        "Forward calculation is to convert a real time ban length into minutes for your Quelvane "
        "server.",
        Label, In(Calc_Frame, 2040, 360, 4335, 495) },
    { lblReverse, WC_STATICW,
        "Reverse calculation is to convert minutes from your Quelvane server into a real time ban "
        "length.",
        Label, In(Calc_Frame, 2040, 960, 4335, 495) },
    { lblEnter, WC_STATICW, "You can hit ENTER in any text box above to quickly calculate.", Label,
        In(Calc_Frame, 120, 1440, 6255, 255), FontFace::Sans_Bold },

    { fraBan, WC_BUTTONW, "Ban Length in Real Time", Frame, Ban_Frame },
    { fraMinutes, WC_BUTTONW, "Minutes for Quelvane Server", Frame, Minutes_Frame },
    { fraMisc, WC_BUTTONW, "Misc Options", Frame, Misc_Frame },
    { fraCalc, WC_BUTTONW, "Calculations", Frame, Calc_Frame },
};

bool Is_Label(int id)
{
    return id >= lblAnswer && id <= lblEnter;
}

} // namespace

frmMain::frmMain(Desktop& desktop, NumFormat format)
    : m_desktop(desktop)
    , m_logic(*this, desktop, std::move(format))
    , m_scale(Scale::Of_System())
    , m_fonts(m_scale)
{
}

frmMain::~frmMain()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
}

void frmMain::Load()
{
    m_hwnd = Create_Empty_Dialog(
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, nullptr, Dialog_Proc, this);
    SetWindowTextW(m_hwnd, L"Quelvane Ban Calculator");
    Set_Window_Icon(m_hwnd, IDI_APPLICATION_ICON, m_scale);
    Size_And_Centre(m_hwnd, Client_Width, Client_Height, m_scale);
    m_logic.Load();
}

void frmMain::Show()
{
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hwnd);
}

void frmMain::Create_Controls()
{
    for (const ControlDesign& design : Controls)
        Create_Control(m_hwnd, design, m_scale, m_fonts);
    for (const int edit : { txtMinutes, txtHours, txtDays, txtWeeks, txtForward }) {
        SetWindowSubclass(Item(edit), Edit_Proc, edit, reinterpret_cast<DWORD_PTR>(this));
        // 0 lifts the default limit of 32767 characters for what the user types or pastes.
        SendMessageW(Item(edit), EM_SETLIMITTEXT, 0, 0);
    }
    for (const Preset& preset : PresetTable)
        SendMessageW(Item(lstPresets), CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(Widen(preset.label).c_str()));
}

INT_PTR CALLBACK frmMain::Dialog_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lparam);
        auto* self = reinterpret_cast<frmMain*>(lparam);
        self->m_hwnd = window;
        self->Create_Controls();
        return TRUE;
    }
    auto* self = reinterpret_cast<frmMain*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!self)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        self->On_Command(LOWORD(wparam), HIWORD(wparam));
        return TRUE;
    case WM_PICK_DONE:
        self->m_pick_handled = false;
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // Labels are transparent over the window's background.
        if (Is_Label(GetDlgCtrlID(reinterpret_cast<HWND>(lparam)))) {
            SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return FALSE;
    case WM_CLOSE:
        self->m_logic.Unload();
        return TRUE;
    case WM_NCDESTROY:
        self->m_hwnd = nullptr;
        return FALSE;
    }
    return FALSE;
}

void frmMain::On_Command(int id, int code)
{
    if (id == lstPresets) {
        On_Preset_Notification(code);
        return;
    }
    if (code != BN_CLICKED)
        return;
    for (const UnitControls& row : Unit_Controls) {
        if (row.check == id) {
            m_logic.Check_Click(row.unit);
            return;
        }
    }
    switch (id) {
    case cmdForward:
        m_logic.Forward_Click();
        break;
    case cmdReverse:
        m_logic.Reverse_Click();
        break;
    case cmdCopy:
        m_logic.Copy_Click();
        break;
    case cmdAbout:
        m_logic.About_Click();
        break;
    case cmdClose:
        m_logic.Close_Click();
        break;
    }
}

void frmMain::On_Preset_Notification(int code)
{
    // A pick from the dropped list ends in CBN_SELENDOK, even when the same
    // entry is picked again; the arrow keys on the closed list only change
    // the selection.
    HWND list = Item(lstPresets);
    const bool dropped = SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (code == CBN_SELENDOK) {
        m_pick_handled = true;
        PostMessageW(m_hwnd, WM_PICK_DONE, 0, 0);
    } else if (code != CBN_SELCHANGE || dropped || m_pick_handled) {
        return;
    }
    const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return;
    std::wstring text(
        static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
    m_logic.Presets_Click(Narrow(text));
}

LRESULT CALLBACK frmMain::Edit_Proc(
    HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR self_data)
{
    auto* self = reinterpret_cast<frmMain*>(self_data);
    switch (message) {
    case WM_GETDLGCODE:
        // Enter must reach the box as a character instead of pressing a button.
        if (const auto* msg = reinterpret_cast<const MSG*>(lparam);
            msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
            return DefSubclassProc(edit, message, wparam, lparam) | DLGC_WANTMESSAGE;
        break;
    case WM_CHAR:
        if (id == txtForward)
            self->m_logic.Forward_KeyPress(static_cast<int>(wparam));
        else
            self->m_logic.Unit_KeyPress(static_cast<int>(wparam));
        if (!IsWindow(edit))
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, Edit_Proc, id);
        break;
    }
    return DefSubclassProc(edit, message, wparam, lparam);
}

void frmMain::Read_State(BanState& state) const
{
    for (const UnitControls& row : Unit_Controls) {
        UnitRow& values = state.row(row.unit);
        values.Set_Checked(SendMessageW(Item(row.check), BM_GETCHECK, 0, 0) == BST_CHECKED);
        values.text = Window_Text(Item(row.edit));
    }
    state.txtForward = Window_Text(Item(txtForward));
}

void frmMain::Show_State(const BanState& state)
{
    const auto show_text = [](HWND control, const std::string& text) {
        if (Window_Text(control) != text)
            Set_Window_Text(control, text);
    };
    for (const UnitControls& row : Unit_Controls) {
        const UnitRow& values = state.row(row.unit);
        HWND check = Item(row.check);
        HWND edit = Item(row.edit);
        if ((SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED) != values.checked())
            SendMessageW(check, BM_SETCHECK, values.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        if ((IsWindowEnabled(edit) != FALSE) != values.enabled())
            EnableWindow(edit, values.enabled());
        show_text(edit, values.text);
    }
    show_text(Item(txtForward), state.txtForward);
}

void frmMain::Set_Caption(std::string_view caption)
{
    Set_Window_Text(m_hwnd, caption);
}

void frmMain::Select_Preset(std::size_t index)
{
    SendMessageW(Item(lstPresets), CB_SETCURSEL, index, 0);
}

void frmMain::Set_Clipboard_Text(std::string_view text)
{
    if (!OpenClipboard(m_hwnd))
        return;
    EmptyClipboard();
    const auto put = [](UINT format, const void* data, std::size_t bytes) {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (!memory)
            return;
        CopyMemory(GlobalLock(memory), data, bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(format, memory))
            GlobalFree(memory);
    };
    const std::string ansi = To_System_Code_Page(text);
    put(CF_TEXT, ansi.c_str(), ansi.size() + 1);
    const std::wstring wide = Widen(text);
    put(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    CloseClipboard();
}

void frmMain::Set_Enabled(bool enabled)
{
    EnableWindow(m_hwnd, enabled);
}

void frmMain::Take_Focus()
{
    SetActiveWindow(m_hwnd);
    // The dialog hands the focus on to the control that last had it.
    SetFocus(m_hwnd);
}

void frmMain::Show_About()
{
    if (!m_about || !m_about->hwnd())
        m_about = std::make_unique<frmAbout>(m_hwnd, *this, m_desktop);
    m_about->Show();
}

} // namespace qbc::win32
