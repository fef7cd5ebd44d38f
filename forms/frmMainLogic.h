// What the main window does on each event, independent of the toolkit that
// draws it. A front end implements frmMainView over its controls, named by
// the design with their kinds, and calls the handler that matches each event.
#pragma once

#include "core/BanCalc.h"
#include "core/NumConv.h"
#include "forms/frmMainDesign.h"
#include "shell/Desktop.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qbc {

class frmMainView {
public:
    virtual ~frmMainView() = default;

    // Check boxes, edit boxes and any control's enabled flag.
    virtual bool Check_Value(MainCheckBox control) const = 0;
    virtual void Set_Check_Value(MainCheckBox control, bool checked) = 0;
    virtual bool Is_Enabled(MainControl control) const = 0;
    virtual void Set_Control_Enabled(MainControl control, bool enabled) = 0;
    virtual std::string Text(MainEditBox control) const = 0;
    virtual void Set_Text(MainEditBox control, std::string_view text) = 0;

    virtual void Set_Caption(std::string_view caption) = 0;
    // Selects an entry of lstPresets without raising any of its events.
    virtual void Select_Preset(std::size_t index) = 0;
    // Clears the clipboard, then puts the text on it as plain text.
    virtual void Set_Clipboard_Text(std::string_view text) = 0;
    // The whole window: disabled, it takes no input at all and keeps its look.
    virtual void Set_Enabled(bool enabled) = 0;
    // Shows the window in its normal state if it is minimised.
    virtual void Restore() = 0;
    // The control with the keyboard focus, if one has it.
    virtual std::optional<MainControl> Focused_Control() const = 0;
    // Activates the window and puts the keyboard focus on the control.
    virtual void Take_Focus(MainControl control) = 0;
    // Loads the About window if it is not loaded and shows it, not modal.
    virtual void Show_About() = 0;
    // Tells a screen reader what an action gave, without showing it or
    // moving the focus.
    virtual void Announce(std::string_view message) = 0;
};

// The controls' check values and texts into the rows and txtForward.
void Read_State(const frmMainView& view, BanState& state);
// The state into the controls: check values with their enabled flags, and
// texts. Only what differs is written, so the caret of the box being typed
// in stays where it is.
void Show_State(frmMainView& view, const BanState& state);

class frmMainLogic {
public:
    frmMainLogic(frmMainView& view, Desktop& desktop, NumFormat format);

    void Load();
    // After the user has ticked or unticked the row's check box.
    void Check_Click(Unit unit);
    // A character typed into one of the four unit boxes or into txtForward;
    // 13 (Enter) calculates.
    void Unit_KeyPress(int char_code);
    void Forward_KeyPress(int char_code);
    void Forward_Click();
    void Reverse_Click();

    // lstPresets. The list always shows the entry last applied: a pick
    // applies, even of the entry shown; a selection moved in the dropped
    // list is only a candidate until picked, and closing the list without a
    // pick puts the applied entry back.
    void Presets_Selection_Change(std::size_t index, bool dropped);
    // Enter or a click in the dropped list, or any choice of the entry by
    // a toolkit that reports only finished picks.
    void Presets_Pick(std::size_t index);
    // The dropped list closed without a pick (Esc, a click elsewhere).
    void Presets_Close_Up();

    void Copy_Click();
    void About_Click();
    // The About window has unloaded.
    void About_Unload();
    void Close_Click();
    // However the window was closed: its close box, the system menu, Alt+F4,
    // a taskbar's or task list's request, the end of the session. It ends
    // the program even while About keeps the window disabled, since a close
    // request that reaches a disabled window still comes from the user.
    void Unload();

    const BanState& state() const { return m_state; }

private:
    template <typename Handler> void With_State(Handler handler);
    // Load's reset is no one's action, so it is not announced.
    void Apply(std::size_t index, bool announce = true);

    frmMainView& m_view;
    Desktop& m_desktop;
    NumFormat m_format;
    BanState m_state;
    std::size_t m_applied_preset = 0;
    std::optional<MainControl> m_focus_before_about;
};

} // namespace qbc
