#include "frmMain.h"

#include "Accessible.h"
#include "core/Presets.h"
#include "forms/Paste.h"
#include "forms/frmMainDesign.h"
#include "forms/win32/Colours.h"
#include "forms/win32/Dpi.h"
#include "forms/win32/EmptyDialog.h"
#include "forms/win32/ResourceIds.h"
#include "frmAbout.h"
#include "shell/win32/Text.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qbc::win32 {

namespace {

static_assert(Ids_Are_Unique(frmMainDesign));

constexpr int Main_Id(MainControl control)
{
    return Id_Of(control);
}

// Posted after an insertion the box's limit cut short, to take it back.
constexpr UINT WM_UNDO_CUT_EDIT = WM_APP + 1;

// What a paste puts into the box, decided as in every program: the
// clipboard's text without the line breaks it ends in, or nothing when the
// paste is refused. The EDIT control's own paste would cut the text at its
// first line break. Of a huge clipboard no more is read than the rule needs:
// the block's size says whether more follows, and nothing is copied that
// the rule refuses.
std::optional<std::wstring> Pasted_Text(HWND edit)
{
    const auto limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::size_t kept = static_cast<std::size_t>(GetWindowTextLengthW(edit)) - (end - start);
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) && OpenClipboard(edit)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
            if (const auto* text = static_cast<const char16_t*>(GlobalLock(data))) {
                const std::size_t read = std::min(units, Clipboard_Read_Limit(limit));
                const bool cut_short = read < units && text[read] != 0;
                const std::optional<std::u16string_view> pasted =
                    qbc::Pasted_Text(std::u16string_view(text, read), kept, limit, cut_short);
                std::optional<std::wstring> copy;
                if (pasted)
                    copy.emplace(reinterpret_cast<const wchar_t*>(pasted->data()), pasted->size());
                GlobalUnlock(data);
                CloseClipboard();
                return copy;
            }
        }
        CloseClipboard();
    }
    return std::wstring();
}

// Text another program puts into the box (a screen reader or an on-screen
// keyboard, with WM_SETTEXT or EM_REPLACESEL), decided as a paste is: the
// box's own limit holds only for typing, and its single line would cut the
// text at a line break.
std::optional<std::wstring> Decided_Edit(HWND edit, const wchar_t* text, bool whole)
{
    const auto limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::size_t kept =
        whole ? 0 : static_cast<std::size_t>(GetWindowTextLengthW(edit)) - (end - start);
    const std::u16string_view edited(
        reinterpret_cast<const char16_t*>(text), text ? std::wcslen(text) : 0);
    const std::optional<std::u16string_view> taken = qbc::Pasted_Text(edited, kept, limit);
    if (!taken)
        return std::nullopt;
    return std::wstring(reinterpret_cast<const wchar_t*>(taken->data()), taken->size());
}

} // namespace

frmMain::frmMain(Desktop& desktop, NumFormat format)
    : Dialog(frmMainDesign, IDI_APPLICATION_ICON)
    , m_desktop(desktop)
    , m_logic(*this, desktop, std::move(format))
{
}

// The About window goes first, while the window that owns it is still there.
frmMain::~frmMain() = default;

bool frmMain::Load()
{
    if (!Create(nullptr))
        return false;
    m_logic.Load();
    return true;
}

void frmMain::Init_Controls()
{
    for (std::size_t index = 0; index < frmMainDesign.controls.size(); ++index) {
        const ControlDesign& control = frmMainDesign.controls[index];
        if (control.kind != ControlKind::Edit_Box)
            continue;
        const int edit = Id_At(frmMainDesign, index);
        SetWindowSubclass(Item(edit), Edit_Proc, edit, reinterpret_cast<DWORD_PTR>(this));
        // 0 lifts the default limit of 32767 characters.
        SendMessageW(Item(edit), EM_SETLIMITTEXT, static_cast<WPARAM>(control.max_length), 0);
    }
    for (const Preset& preset : PresetTable)
        SendMessageW(Item(Main_Id("lstPresets")), CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(Widen(preset.label).c_str()));
}

INT_PTR frmMain::Message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_UNDO_CUT_EDIT:
        if (HWND box = Item(static_cast<int>(wparam)); SendMessageW(box, EM_CANUNDO, 0, 0)) {
            SendMessageW(box, EM_UNDO, 0, 0);
            SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
        }
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // Labels are transparent over the window's background, and a
        // frame's caption is a label of its own.
        if (const ControlDesign* control =
                Design_Of(frmMainDesign, GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
            control && (control->transparent || control->kind == ControlKind::Frame))
            return Label_Colours(
                reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam), control->fore_color);
        return FALSE;
    case WM_SYSCOMMAND:
        // A taskbar's Close posts SC_CLOSE, also while About keeps the window
        // disabled, when the default handling would drop it.
        if ((wparam & 0xFFF0) != SC_CLOSE)
            return FALSE;
        Unload();
        return TRUE;
    case WM_ENDSESSION:
        if (wparam)
            Unload();
        return TRUE;
    }
    return FALSE;
}

void frmMain::Unload()
{
    // A task list's End task sends WM_CLOSE whether the window is enabled or not.
    m_logic.Unload();
}

void frmMain::Command(int id, int code)
{
    if (id == Main_Id("lstPresets")) {
        On_Preset_Notification(code);
        return;
    }
    if (code == EN_MAXTEXT) {
        // An edit past the box's limit, which the box is about to cut short
        // (a paste from its context menu) or drop (a key): refused whole.
        // Emptying the undo buffer first tells the two apart afterwards.
        MessageBeep(MB_OK);
        SendMessageW(Item(id), EM_EMPTYUNDOBUFFER, 0, 0);
        PostMessageW(hwnd(), WM_UNDO_CUT_EDIT, static_cast<WPARAM>(id), 0);
        return;
    }
    if (code != BN_CLICKED)
        return;
    for (const UnitRowControls& row : Unit_Rows) {
        if (Id_Of(row.check) == id) {
            m_logic.Check_Click(row.unit);
            return;
        }
    }
    switch (id) {
    case Main_Id("cmdForward"):
        m_logic.Forward_Click();
        break;
    case Main_Id("cmdReverse"):
        m_logic.Reverse_Click();
        break;
    case Main_Id("cmdCopy"):
        m_logic.Copy_Click();
        break;
    case Main_Id("cmdAbout"):
        m_logic.About_Click();
        break;
    case Main_Id("cmdClose"):
        m_logic.Close_Click();
        break;
    }
}

void frmMain::On_Preset_Notification(int code)
{
    HWND list = Item(Main_Id("lstPresets"));
    const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    switch (code) {
    case CBN_SELCHANGE:
        if (index != CB_ERR)
            m_logic.Presets_Selection_Change(
                static_cast<std::size_t>(index), SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0);
        break;
    case CBN_SELENDOK:
        // Ends every pick from the dropped list, also of the entry shown.
        if (index != CB_ERR)
            m_logic.Presets_Pick(static_cast<std::size_t>(index));
        break;
    case CBN_SELENDCANCEL:
        m_logic.Presets_Close_Up();
        break;
    }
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
    case WM_PASTE:
        if (const std::optional<std::wstring> pasted = Pasted_Text(edit)) {
            // Nothing to paste leaves the selection as it is.
            if (!pasted->empty())
                DefSubclassProc(
                    edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted->c_str()));
        } else {
            MessageBeep(MB_OK);
        }
        return 0;
    case WM_SETTEXT:
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<const wchar_t*>(lparam);
        const std::optional<std::wstring> taken = Decided_Edit(edit, text, message == WM_SETTEXT);
        if (!taken) {
            MessageBeep(MB_OK);
            return message == WM_SETTEXT ? FALSE : 0;
        }
        return DefSubclassProc(edit, message, wparam, reinterpret_cast<LPARAM>(taken->c_str()));
    }
    case WM_KEYDOWN:
        // Shift+Insert pastes without a WM_PASTE; send one so the limit sees it.
        if (wparam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
            SendMessageW(edit, WM_PASTE, 0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (static_cast<int>(id) == Main_Id("txtForward"))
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

bool frmMain::Check_Value(MainCheckBox control) const
{
    return SendMessageW(Item(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void frmMain::Set_Check_Value(MainCheckBox control, bool checked)
{
    SendMessageW(Item(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool frmMain::Is_Enabled(MainControl control) const
{
    return IsWindowEnabled(Item(control)) != FALSE;
}

void frmMain::Set_Control_Enabled(MainControl control, bool enabled)
{
    EnableWindow(Item(control), enabled);
}

std::string frmMain::Text(MainEditBox control) const
{
    return Window_Text(Item(control));
}

void frmMain::Set_Text(MainEditBox control, std::string_view text)
{
    Set_Window_Text(Item(control), text);
}

void frmMain::Set_Caption(std::string_view caption)
{
    Set_Window_Text(hwnd(), caption);
}

void frmMain::Select_Preset(std::size_t index)
{
    SendMessageW(Item(Main_Id("lstPresets")), CB_SETCURSEL, index, 0);
}

void frmMain::Announce(std::string_view message)
{
    // The minutes box shows each result, so a reader that reads a changed
    // live region reads the result there.
    win32::Announce(Item(Main_Id("txtForward")), message);
}

void frmMain::Set_Clipboard_Text(std::string_view text)
{
    if (!OpenClipboard(hwnd()))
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
    EnableWindow(hwnd(), enabled);
}

void frmMain::Restore()
{
    if (IsIconic(hwnd()))
        ShowWindow(hwnd(), SW_RESTORE);
}

std::optional<MainControl> frmMain::Focused_Control() const
{
    HWND focus = GetFocus();
    // A control's own child windows (a combo box's list) count as the control.
    while (focus && GetParent(focus) != hwnd())
        focus = GetParent(focus);
    if (!focus)
        return std::nullopt;
    return Control_Of<frmMainDesign>(GetDlgCtrlID(focus));
}

void frmMain::Take_Focus(MainControl control)
{
    SetActiveWindow(hwnd());
    // Through the dialog manager, so a push button given the focus shows as
    // the default one.
    SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(control)), TRUE);
}

void frmMain::Show_About()
{
    if (!m_about || !m_about->hwnd())
        m_about = std::make_unique<frmAbout>(hwnd(), m_logic, m_desktop);
    if (!m_about->Show()) {
        // The program cannot go on without the windows it is asked for.
        Report_No_Window();
        m_desktop.End_Program();
        PostQuitMessage(1);
    }
}

} // namespace qbc::win32
