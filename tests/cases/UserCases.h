// What a user does and sees, written once and run on both programs: the Qt
// window tests and the Wine driver each play the steps on their own window
// and compare what it shows afterwards.
//
// Controls go by their design names; "frmAbout.cmdClose" is a control of the
// About window, "frmMain" and "frmAbout" are the windows themselves.
// Keys are written as a user reads them: "Return", "Enter" (keypad), "Esc",
// "Tab", "Up", "Down", "Home", "End", "F4", a letter, each optionally after
// "Shift+", "Ctrl+" or "Alt+".
#pragma once

#include "core/MessageTexts.h"
#include "core/Presets.h"
#include "shell/Identity.h"
#include "tests/Windows.h"
#include "tests/cases/Rows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace user_cases {

enum class Do {
    Click, // a left click on the control: a button, a check box or a link
    Double_Click,
    Type, // selects the box's text and types over it
    Key, // the control takes the focus, then the key is pressed and released
    Pick, // the preset list dropped with the keyboard and the entry picked
    Close, // the window system's close request: the close box or the system menu
    Paste, // the text put on the clipboard, the box's text selected, then Ctrl+V
};

struct Step {
    Do what;
    std::string control; // for Pick, the entry's label
    std::string text = {}; // what is typed, or the key
};

inline Step Click(std::string control)
{
    return { Do::Click, std::move(control) };
}
inline Step Double_Click(std::string control)
{
    return { Do::Double_Click, std::move(control) };
}
inline Step Type(std::string control, std::string text)
{
    return { Do::Type, std::move(control), std::move(text) };
}
inline Step Key(std::string control, std::string key)
{
    return { Do::Key, std::move(control), std::move(key) };
}
inline Step Pick(std::string label)
{
    return { Do::Pick, std::move(label) };
}
inline Step Close(std::string window)
{
    return { Do::Close, std::move(window) };
}
inline Step Paste(std::string control, std::string text)
{
    return { Do::Paste, std::move(control), std::move(text) };
}

enum class Icon { Exclamation, Critical };

struct Message {
    std::string title;
    std::string text;
    Icon icon;
    friend bool operator==(const Message&, const Message&) = default;
};

// The program's own messages and the addresses the build gives the links.
inline const Message Idiot_Warning { std::string(qbc::Warning_Title),
    std::string(qbc::Idiot_Prompt), Icon::Exclamation };
inline const Message Nothing_To_Copy { std::string(qbc::Error_Title),
    std::string(qbc::Nothing_To_Copy_Prompt), Icon::Critical };
inline const Message Not_Implemented { std::string(qbc::Warning_Title),
    std::string(qbc::Not_Implemented_Prompt), Icon::Exclamation };

inline constexpr std::string_view Pellowin_Home = qbc::Pellowin_Home_Url;
inline constexpr std::string_view Tindrel = qbc::Tindrel_Url;

// Every case starts on a freshly started main window with this on the
// clipboard.
inline constexpr std::string_view Clipboard_Before = "before";

struct Named {
    std::string control;
    std::string value;
};

struct UserCase {
    std::string name;
    std::vector<Step> steps;
    // The rows, Minutes to Weeks, as "[x]40 [x]1 [ ]0 [ ]0"; a row's box
    // must be enabled exactly when the row is ticked. Empty: not checked.
    std::string rows = {};
    std::vector<Named> texts = {}; // control texts and window captions
    std::vector<Named> enabled = {}; // "true" or "false"
    std::vector<Message> messages = {}; // in the order shown; each dismissed with OK
    std::optional<std::string> clipboard = {};
    std::vector<std::string> links = {}; // addresses opened, in order
    std::optional<std::string> focus = {}; // the control with the keyboard focus
    std::optional<bool> about_open = {};
    bool ended = false; // the program ended
};

// A key as "Ctrl+Shift+Return": the modifiers and the key's own name.
struct Chord {
    bool shift = false, ctrl = false, alt = false;
    std::string key;
};

inline Chord Parse_Chord(std::string_view text)
{
    Chord chord;
    for (;;) {
        if (text.starts_with("Shift+"))
            chord.shift = true, text.remove_prefix(6);
        else if (text.starts_with("Ctrl+"))
            chord.ctrl = true, text.remove_prefix(5);
        else if (text.starts_with("Alt+"))
            chord.alt = true, text.remove_prefix(4);
        else
            break;
    }
    chord.key = text;
    return chord;
}

// "frmAbout.cmdClose" is cmdClose on frmAbout; anything else is on frmMain.
struct Place {
    const qbc::test::TestedWindow* window;
    std::string control; // empty for the window itself
};

// A listed window's name, or its name and a control's after a dot; a bare
// control name is the start window's.
inline Place Place_Of(std::string_view name)
{
    for (const qbc::test::TestedWindow& window : qbc::test::Windows) {
        const std::string_view prefix = window.name();
        if (name == prefix)
            return { &window, {} };
        if (name.starts_with(prefix) && name.size() > prefix.size() && name[prefix.size()] == '.')
            return { &window, std::string(name.substr(prefix.size() + 1)) };
    }
    return { &qbc::test::Windows[0], std::string(name) };
}

// How a control of that window is named in the cases.
inline std::string Case_Name(const qbc::test::TestedWindow& window, std::string_view control)
{
    return (window.is_start_window() ? std::string() : std::string(window.name()) + ".")
        + std::string(control);
}

inline const std::vector<UserCase>& All()
{
    const std::string idle = Rows_With();
    // The list's own entries, for the keys that walk it from its end.
    const qbc::Preset& last = qbc::PresetTable.back();
    const qbc::Preset& three_up_from_last = qbc::PresetTable[qbc::PresetTable.size() - 4];
    // Something in every row, so a row the reverse calculation misses shows.
    const std::vector<Step> nines = { Click("chkMinutes"), Type("txtMinutes", "9"),
        Click("chkHours"), Type("txtHours", "9"), Click("chkDays"), Type("txtDays", "9"),
        Click("chkWeeks"), Type("txtWeeks", "9") };
    const auto with = [](std::vector<Step> first, std::initializer_list<Step> then) {
        first.insert(first.end(), then);
        return first;
    };
    // About opened with a click and closed by the step: the main window is
    // back, with the focus on cmdAbout.
    const auto about_closed_by = [](const char* how, Step close) {
        return UserCase { .name = std::string("About closed by ") + how,
            .steps = { Click("cmdAbout"), std::move(close) },
            .enabled = { { "frmMain", "true" } },
            .focus = "cmdAbout",
            .about_open = false };
    };

    // Only Alt with a letter presses a button: the letter alone, on a control
    // that types nothing, leaves everything as it was.
    const auto plain_letter = [](const char* key, const char* on, bool about) {
        std::vector<Step> steps;
        if (about)
            steps.push_back(Click("cmdAbout"));
        steps.push_back(Key(on, key));
        return UserCase { .name = std::string("a plain ") + key + " on " + on + " does nothing",
            .steps = std::move(steps),
            .enabled = { { "frmMain", about ? "false" : "true" } },
            .focus = on,
            .about_open = about };
    };

    static const std::vector<UserCase> cases = {
        { .name = "start-up",
            .steps = {},
            .rows = idle,
            .texts = { { "frmMain", qbc::Main_Caption() }, { "lstPresets", "Disable Presets" },
                { "txtForward", "0" } },
            .enabled = { { "txtForward", "true" }, { "frmMain", "true" } },
            .focus = "chkMinutes",
            .about_open = false },

        // Ticking a row enables its box; unticking disables it and keeps the text.
        { .name = "tick enables the box",
            .steps = { Click("chkHours") },
            .rows = Rows_With({ { "chkHours", "[x]0" } }),
            .texts = { { "txtForward", "0" } } },
        { .name = "untick keeps the text",
            .steps = { Click("chkWeeks"), Type("txtWeeks", "7.5"), Click("chkWeeks") },
            .rows = Rows_With({ { "chkWeeks", "[ ]7.5" } }),
            .texts = { { "txtForward", "0" } } },

        // Forward: from txtForward "77", so a calculation that stops shows; the
        // rows are never touched.
        { .name = "forward, Return in txtHours",
            .steps = { Type("txtForward", "77"), Click("chkHours"), Type("txtHours", "1.5"),
                Key("txtHours", "Return") },
            .rows = Rows_With({ { "chkHours", "[x]1.5" } }),
            .texts = { { "txtForward", "90" } } },
        { .name = "forward, cmdForward with minutes and hours",
            .steps = { Type("txtForward", "77"), Click("chkMinutes"), Type("txtMinutes", "30"),
                Click("chkHours"), Type("txtHours", "1.5"), Click("cmdForward") },
            .rows = Rows_With({ { "chkMinutes", "[x]30" }, { "chkHours", "[x]1.5" } }),
            .texts = { { "txtForward", "120" } } },
        // 0.003125 days is 4.500000000000001 minutes in doubles: 5, not 4.
        { .name = "forward, days just over a half minute",
            .steps = { Type("txtForward", "77"), Click("chkDays"), Type("txtDays", "0.003125"),
                Key("txtDays", "Return") },
            .rows = Rows_With({ { "chkDays", "[x]0.003125" } }),
            .texts = { { "txtForward", "5" } } },
        { .name = "forward, Alt+F with weeks and days",
            .steps = { Type("txtForward", "77"), Click("chkDays"), Type("txtDays", "2"),
                Click("chkWeeks"), Type("txtWeeks", "1"), Key("txtWeeks", "Alt+F") },
            .rows = Rows_With({ { "chkDays", "[x]2" }, { "chkWeeks", "[x]1" } }),
            .texts = { { "txtForward", "12960" } } },
        { .name = "forward, keypad Enter in txtDays",
            .steps = { Click("chkDays"), Type("txtDays", "2"), Key("txtDays", "Enter") },
            .rows = Rows_With({ { "chkDays", "[x]2" } }),
            .texts = { { "txtForward", "2880" } } },
        { .name = "forward, Return in txtMinutes with an empty Weeks row",
            .steps = { Click("chkMinutes"), Click("chkWeeks"), Type("txtMinutes", "30"),
                Key("txtMinutes", "Return") },
            .rows = Rows_With({ { "chkMinutes", "[x]30" }, { "chkWeeks", "[x]0" } }),
            .texts = { { "txtForward", "30" } } },
        { .name = "forward, halves round to even",
            .steps = { Type("txtForward", "77"), Click("chkMinutes"), Type("txtMinutes", "2.5"),
                Key("txtMinutes", "Return") },
            .rows = Rows_With({ { "chkMinutes", "[x]2.5" } }),
            .texts = { { "txtForward", "2" } } },
        { .name = "forward, largest week count",
            .steps = { Type("txtForward", "77"), Click("chkWeeks"), Type("txtWeeks", "213000"),
                Key("txtWeeks", "Return") },
            .rows = Rows_With({ { "chkWeeks", "[x]213000" } }),
            .texts = { { "txtForward", "2147040000" } } },
        { .name = "forward, overflow stops silently",
            .steps = { Type("txtForward", "77"), Click("chkWeeks"), Type("txtWeeks", "213100"),
                Key("txtWeeks", "Return") },
            .rows = Rows_With({ { "chkWeeks", "[x]213100" } }),
            .texts = { { "txtForward", "77" } } },
        { .name = "forward, the sum overflows silently",
            .steps = { Type("txtForward", "77"), Click("chkHours"), Type("txtHours", "10000"),
                Click("chkDays"), Type("txtDays", "1"), Click("chkWeeks"),
                Type("txtWeeks", "213000"), Click("cmdForward") },
            .rows = Rows_With(
                { { "chkHours", "[x]10000" }, { "chkDays", "[x]1" }, { "chkWeeks", "[x]213000" } }),
            .texts = { { "txtForward", "77" } } },
        { .name = "forward, nothing ticked warns",
            .steps = { Type("txtForward", "77"), Click("cmdForward") },
            .rows = idle,
            .texts = { { "txtForward", "77" } },
            .messages = { Idiot_Warning } },
        { .name = "forward, a negative total warns",
            .steps = { Type("txtForward", "77"), Click("chkMinutes"), Type("txtMinutes", "-5"),
                Key("txtMinutes", "Return") },
            .rows = Rows_With({ { "chkMinutes", "[x]-5" } }),
            .texts = { { "txtForward", "77" } },
            .messages = { Idiot_Warning } },
        { .name = "forward, letters only warn",
            .steps = { Type("txtForward", "77"), Click("chkHours"), Type("txtHours", "abc"),
                Key("txtHours", "Return") },
            .rows = Rows_With({ { "chkHours", "[x]abc" } }),
            .texts = { { "txtForward", "77" } },
            .messages = { Idiot_Warning } },

        // Enter is the key whose character code is 13, whatever the modifiers.
        { .name = "Shift+Return calculates",
            .steps = { Click("chkHours"), Type("txtHours", "2"), Key("txtHours", "Shift+Return") },
            .texts = { { "txtForward", "120" } } },
        { .name = "Ctrl+M calculates",
            .steps = { Click("chkHours"), Type("txtHours", "2"), Key("txtHours", "Ctrl+M") },
            .texts = { { "txtForward", "120" } } },
        { .name = "Ctrl+Return does not calculate",
            .steps = { Click("chkHours"), Type("txtHours", "2"), Key("txtHours", "Ctrl+Return") },
            .texts = { { "txtForward", "0" } } },
        { .name = "Alt+Return does not calculate",
            .steps = { Click("chkHours"), Type("txtHours", "2"), Key("txtHours", "Alt+Return") },
            .texts = { { "txtForward", "0" } } },
        { .name = "Ctrl+M in txtForward calculates in reverse",
            .steps = { Type("txtForward", "100"), Key("txtForward", "Ctrl+M") },
            .rows = Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } }) },
        { .name = "Ctrl+Return in txtForward does not calculate",
            .steps = { Type("txtForward", "100"), Key("txtForward", "Ctrl+Return") },
            .rows = idle },
        // Alt with a letter no access key has is a system key: nothing typed.
        { .name = "Alt+H types nothing into a box",
            .steps = { Click("chkHours"), Type("txtHours", "90"), Key("txtHours", "Alt+H") },
            .rows = Rows_With({ { "chkHours", "[x]90" } }) },
        { .name = "Alt+Shift+Z types nothing into txtForward",
            .steps = { Type("txtForward", "90"), Key("txtForward", "Alt+Shift+Z") },
            .texts = { { "txtForward", "90" } } },

        // A paste is taken whole or refused whole; only the line breaks it
        // ends in go.
        { .name = "a pasted line loses its line break",
            .steps = { Click("chkMinutes"), Paste("txtMinutes", "12\r\n"),
                Key("txtMinutes", "Return") },
            .rows = Rows_With({ { "chkMinutes", "[x]12" } }),
            .texts = { { "txtForward", "12" } } },
        { .name = "a paste of two lines is refused",
            .steps = { Click("chkMinutes"), Type("txtMinutes", "5"), Paste("txtMinutes", "12\n34"),
                Key("txtMinutes", "Return") },
            .rows = Rows_With({ { "chkMinutes", "[x]5" } }),
            .texts = { { "txtForward", "5" } } },
        { .name = "a paste that starts with a line break is refused",
            .steps = { Type("txtForward", "7"), Paste("txtForward", "\r\n12") },
            .texts = { { "txtForward", "7" } } },
        // Odd bytes on the clipboard: its text ends at a NUL, as on Windows,
        // and a leading byte-order mark is no part of it.
        { .name = "a pasted NUL ends the text",
            .steps = { Click("chkHours"), Paste("txtHours", std::string("4\0 5", 4)),
                Key("txtHours", "Return") },
            .rows = Rows_With({ { "chkHours", "[x]4" } }),
            .texts = { { "txtForward", "240" } } },
        { .name = "a pasted byte-order mark goes",
            .steps = { Paste("txtForward",
                           "\xEF\xBB\xBF"
                           "90"),
                Key("txtForward", "Return") },
            .rows = Rows_With({ { "chkMinutes", "[x]30" }, { "chkHours", "[x]1" } }),
            .texts = { { "txtForward", "90" } } },

        // Reverse: txtForward stays as typed.
        { .name = "reverse, Return with 100",
            .steps = with(nines, { Type("txtForward", "100"), Key("txtForward", "Return") }),
            .rows = Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } }),
            .texts = { { "txtForward", "100" } } },
        { .name = "reverse, keypad Enter with 10081",
            .steps = { Type("txtForward", "10081"), Key("txtForward", "Enter") },
            .rows = Rows_With({ { "chkMinutes", "[x]1" }, { "chkWeeks", "[x]1" } }) },
        { .name = "reverse, cmdReverse with 6000",
            .steps = with(nines, { Type("txtForward", "6000"), Click("cmdReverse") }),
            .rows = Rows_With({ { "chkHours", "[x]4" }, { "chkDays", "[x]4" } }),
            .texts = { { "txtForward", "6000" } } },
        { .name = "reverse, Alt+R with the largest",
            .steps = with(nines, { Type("txtForward", "2147483647"), Key("txtForward", "Alt+R") }),
            .rows = Rows_With(
                { { "chkMinutes", "[x]7" }, { "chkHours", "[x]2" }, { "chkWeeks", "[x]213044" } }),
            .texts = { { "txtForward", "2147483647" } } },
        { .name = "reverse, 90.5 rounds to 90",
            .steps = with(nines, { Type("txtForward", "90.5"), Key("txtForward", "Return") }),
            .rows = Rows_With({ { "chkMinutes", "[x]30" }, { "chkHours", "[x]1" } }),
            .texts = { { "txtForward", "90.5" } } },
        { .name = "reverse, zero warns and clears",
            .steps = with(nines, { Type("txtForward", "0"), Key("txtForward", "Return") }),
            .rows = idle,
            .texts = { { "txtForward", "0" } },
            .messages = { Idiot_Warning } },
        { .name = "reverse, letters warn and clear",
            .steps = with(nines, { Type("txtForward", "abc"), Click("cmdReverse") }),
            .rows = idle,
            .texts = { { "txtForward", "abc" } },
            .messages = { Idiot_Warning } },
        { .name = "reverse, beyond the whole-number range stops silently",
            .steps = { Click("chkDays"), Type("txtDays", "3"), Type("txtForward", "3000000000"),
                Key("txtForward", "Return") },
            .rows = Rows_With({ { "chkDays", "[x]3" } }) },

        // Presets.
        { .name = "preset 1 Week",
            .steps = { Pick("1 Week") },
            .rows = Rows_With({ { "chkWeeks", "[x]1" } }),
            .texts = { { "lstPresets", "1 Week" }, { "txtForward", "10080" } } },
        { .name = "preset 12 Hours",
            .steps = { Pick("12 Hours") },
            .rows = Rows_With({ { "chkHours", "[x]12" } }),
            .texts = { { "txtForward", "720" } } },
        { .name = "preset 15 Minutes",
            .steps = { Pick("15 Minutes") },
            .rows = Rows_With({ { "chkMinutes", "[x]15" } }),
            .texts = { { "txtForward", "15" } } },
        { .name = "preset 4 Weeks",
            .steps = { Pick("4 Weeks") },
            .rows = Rows_With({ { "chkWeeks", "[x]4" } }),
            .texts = { { "lstPresets", "4 Weeks" }, { "txtForward", "40320" } } },
        { .name = "preset picked again applies again",
            .steps = { Pick("1 Day"), Type("txtForward", "5"), Click("chkMinutes"), Pick("1 Day") },
            .rows = Rows_With({ { "chkDays", "[x]1" } }),
            .texts = { { "lstPresets", "1 Day" }, { "txtForward", "1440" } } },
        { .name = "Disable Presets after 2 Days clears without a warning",
            .steps = { Pick("2 Days"), Pick("Disable Presets") },
            .rows = idle,
            .texts = { { "lstPresets", "Disable Presets" }, { "txtForward", "0" } } },
        // What the list shows is what was last applied.
        { .name = "End on the closed list applies the last entry",
            .steps = { Key("lstPresets", "End") },
            .rows = Rows_Split(last.minutes),
            .texts = { { "lstPresets", std::string(last.label) },
                { "txtForward", std::to_string(last.minutes) } } },
        { .name = "Up on the closed list applies each entry",
            .steps = { Key("lstPresets", "End"), Key("lstPresets", "Up"), Key("lstPresets", "Up"),
                Key("lstPresets", "Up") },
            .rows = Rows_Split(three_up_from_last.minutes),
            .texts = { { "lstPresets", std::string(three_up_from_last.label) },
                { "txtForward", std::to_string(three_up_from_last.minutes) } } },
        { .name = "keys in the dropped list then Esc: the list shows what was applied",
            .steps = { Pick("1 Day"), Key("lstPresets", "Alt+Down"), Key("lstPresets", "Down"),
                Key("lstPresets", "Down"), Key("lstPresets", "Esc") },
            .rows = Rows_With({ { "chkDays", "[x]1" } }),
            .texts = { { "lstPresets", "1 Day" }, { "txtForward", "1440" } } },
        { .name = "Esc in the dropped list only closes it",
            .steps = { Key("lstPresets", "Alt+Down"), Key("lstPresets", "Esc") },
            .rows = idle,
            .texts = { { "lstPresets", "Disable Presets" } },
            .enabled = { { "frmMain", "true" } } },

        // Copy never calculates and never changes a control.
        { .name = "copy 90",
            .steps = { Type("txtForward", "90"), Click("cmdCopy") },
            .rows = idle,
            .texts = { { "txtForward", "90" } },
            .clipboard = "90" },
        { .name = "copy 1.5 with Alt+O",
            .steps = { Type("txtForward", "1.5"), Key("txtForward", "Alt+O") },
            .texts = { { "txtForward", "1.5" } },
            .clipboard = "1.5" },
        { .name = "copy refuses 0",
            .steps = { Type("txtForward", "0"), Click("cmdCopy") },
            .texts = { { "txtForward", "0" } },
            .messages = { Nothing_To_Copy },
            .clipboard = std::string(Clipboard_Before) },
        { .name = "copy refuses an empty box",
            .steps = { Type("txtForward", ""), Key("txtForward", "Alt+O") },
            .texts = { { "txtForward", "" } },
            .messages = { Nothing_To_Copy },
            .clipboard = std::string(Clipboard_Before) },
        { .name = "copy refuses letters",
            .steps = { Type("txtForward", "abc"), Click("cmdCopy") },
            .texts = { { "txtForward", "abc" } },
            .messages = { Nothing_To_Copy },
            .clipboard = std::string(Clipboard_Before) },
        { .name = "copy refuses 0.5",
            .steps = { Type("txtForward", "0.5"), Click("cmdCopy") },
            .texts = { { "txtForward", "0.5" } },
            .messages = { Nothing_To_Copy },
            .clipboard = std::string(Clipboard_Before) },
        { .name = "copy refuses -5",
            .steps = { Type("txtForward", "-5"), Click("cmdCopy") },
            .messages = { Nothing_To_Copy },
            .clipboard = std::string(Clipboard_Before) },

        // Ending the program.
        { .name = "Esc ends the program", .steps = { Key("chkMinutes", "Esc") }, .ended = true },
        { .name = "Shift+Esc ends the program",
            .steps = { Key("chkMinutes", "Shift+Esc") },
            .ended = true },
        { .name = "Shift+Esc in txtHours ends the program",
            .steps = { Click("chkHours"), Key("txtHours", "Shift+Esc") },
            .ended = true },
        { .name = "Esc in txtForward ends the program",
            .steps = { Key("txtForward", "Esc") },
            .ended = true },
        { .name = "Esc on the closed preset list ends the program",
            .steps = { Key("lstPresets", "Esc") },
            .ended = true },
        { .name = "Alt+C ends the program",
            .steps = { Key("chkMinutes", "Alt+C") },
            .ended = true },
        { .name = "Alt+C in txtForward ends the program",
            .steps = { Key("txtForward", "Alt+C") },
            .ended = true },
        { .name = "cmdClose ends the program", .steps = { Click("cmdClose") }, .ended = true },
        { .name = "Alt+F4 ends the program",
            .steps = { Key("chkMinutes", "Alt+F4") },
            .ended = true },
        { .name = "the close box ends the program", .steps = { Close("frmMain") }, .ended = true },

        // The About window.
        { .name = "About opens over the disabled main window",
            .steps = { Key("chkMinutes", "Alt+A") },
            .texts = { { "frmAbout", qbc::About_Caption() },
                { "frmAbout.lblBy", std::string(qbc::About_Credit) },
                { "frmAbout.urlPellowinHome", std::string(Pellowin_Home) },
                { "frmAbout.urlTindrel", std::string(Tindrel) } },
            .enabled = { { "frmMain", "false" } },
            .focus = "frmAbout.imgLogo",
            .about_open = true },
        { .name = "About's update button only shows the notice",
            .steps = { Key("chkMinutes", "Alt+A"), Click("frmAbout.cmdUpdate") },
            .enabled = { { "frmMain", "false" }, { "frmAbout", "true" } },
            .messages = { Not_Implemented },
            .about_open = true },
        { .name = "About's update button with Alt+U",
            .steps = { Key("chkMinutes", "Alt+A"), Key("frmAbout.imgLogo", "Alt+U") },
            .enabled = { { "frmMain", "false" } },
            .messages = { Not_Implemented },
            .about_open = true },
        { .name = "About link opens its address",
            .steps = { Key("chkMinutes", "Alt+A"), Click("frmAbout.urlPellowinHome") },
            .links = { std::string(Pellowin_Home) },
            .about_open = true },
        { .name = "About link double clicked opens its address once",
            .steps = { Key("chkMinutes", "Alt+A"), Double_Click("frmAbout.urlTindrel") },
            .links = { std::string(Tindrel) },
            .about_open = true },
        // Every way out gives the main window back, with the focus where it was:
        // on the About button that was clicked. An access key moves the focus
        // to its button on Windows and leaves it where it was under Qt, so the
        // window tests of each program check that case on their own.
        about_closed_by("its Close button", Click("frmAbout.cmdClose")),
        about_closed_by("Return", Key("frmAbout.imgLogo", "Return")),
        about_closed_by("keypad Enter", Key("frmAbout.imgLogo", "Enter")),
        about_closed_by("Esc", Key("frmAbout.imgLogo", "Esc")),
        about_closed_by("Shift+Esc", Key("frmAbout.imgLogo", "Shift+Esc")),
        about_closed_by("Shift+Return", Key("frmAbout.imgLogo", "Shift+Return")),
        about_closed_by("Alt+C", Key("frmAbout.imgLogo", "Alt+C")),
        about_closed_by("Alt+F4", Key("frmAbout.imgLogo", "Alt+F4")),
        about_closed_by("its close box", Close("frmAbout")),
        // The main window takes no input while About is open, but a close
        // request that reaches it (a taskbar's Close) ends the program.
        { .name = "the main window closed while About is open ends the program",
            .steps = { Click("cmdAbout"), Close("frmMain") },
            .ended = true },
        plain_letter("c", "chkMinutes", false),
        plain_letter("Shift+C", "chkHours", false),
        plain_letter("a", "chkMinutes", false),
        plain_letter("c", "cmdForward", false),
        plain_letter("u", "frmAbout.imgLogo", true),
        plain_letter("c", "frmAbout.imgLogo", true),
        plain_letter("c", "frmAbout.cmdUpdate", true),
        { .name = "About opened again shows the same caption",
            .steps = { Key("chkMinutes", "Alt+A"), Key("frmAbout.imgLogo", "Esc"),
                Key("chkMinutes", "Alt+A") },
            .texts = { { "frmAbout", qbc::About_Caption() } },
            .focus = "frmAbout.imgLogo",
            .about_open = true },
    };
    return cases;
}

} // namespace user_cases
