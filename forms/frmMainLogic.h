// What the main window does on each event, independent of the toolkit that
// draws it. A front end implements frmMainView over its controls and calls
// the handler that matches each event.
#pragma once

#include "core/BanCalc.h"
#include "core/NumConv.h"
#include "shell/Desktop.h"

#include <cstddef>
#include <string_view>

namespace qbc {

class frmMainView {
public:
    virtual ~frmMainView() = default;

    // The controls' check values and texts into the rows and txtForward.
    virtual void Read_State(BanState& state) const = 0;
    // The state into the controls: check values with their enabled flags and
    // texts. Controls that already show the value are left alone, so the
    // caret of the box being typed in stays where it is.
    virtual void Show_State(const BanState& state) = 0;

    virtual void Set_Caption(std::string_view caption) = 0;
    // Selects an entry of lstPresets without raising its Click.
    virtual void Select_Preset(std::size_t index) = 0;
    // Clears the clipboard, then puts the text on it as plain text.
    virtual void Set_Clipboard_Text(std::string_view text) = 0;
    virtual void Set_Enabled(bool enabled) = 0;
    virtual void Take_Focus() = 0;
    // Loads the About window if it is not loaded and shows it, not modal.
    virtual void Show_About() = 0;
};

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
    // The user (or Load) picked the entry with this text.
    void Presets_Click(std::string_view selected);
    void Copy_Click();
    void About_Click();
    void Close_Click();
    void Unload();

    const BanState& state() const { return m_state; }

private:
    template <typename Handler>
    void With_State(Handler handler);

    frmMainView& m_view;
    Desktop& m_desktop;
    NumFormat m_format;
    BanState m_state;
};

} // namespace qbc
