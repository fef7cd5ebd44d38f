// What a key press types and which button it presses in the Qt windows.
#include "forms/qt/KeyStroke.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qbc;
using namespace qbc::qt;

namespace {

// One key press with the answers expected from the three decisions made about it. A row that stops
// after the code expects that the key presses no button and is not refused in a box.
struct KeyCase {
    const char* name;
    KeyStroke stroke;
    // Zero stands for a key that types nothing.
    int code;
    WindowButton button = WindowButton::None;
    bool refused_in_box = false;
};

// GoogleTest finds this overload by its argument's type and prints the name for a failing row. The
// names hold spaces and plus signs, which a test name may not, so the suite below leaves its tests
// numbered.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyDecisions : public testing::TestWithParam<KeyCase> { };

// As on Windows: what types 13 calculates, Esc and Enter press the window's
// buttons whatever the Shift key, and an Alt chord no access key took types
// nothing into a box.
TEST_P(KeyDecisions, AsWindowsDecides)
{
    // EXPECT rather than ASSERT, so one wrong answer does not hide the other two.
    const KeyCase& c = GetParam();
    EXPECT_EQ(Char_Code(c.stroke), c.code);
    EXPECT_EQ(Button_For_Key(c.stroke), c.button);
    EXPECT_EQ(Is_Unused_System_Key(c.stroke), c.refused_in_box);
}

constexpr auto Default = WindowButton::Default;
constexpr auto Cancel = WindowButton::Cancel;

// After the key and its letter, the flags are Shift, Ctrl and Alt, then the character the press
// typed. That character is not always the answer: Ctrl+Return carries a carriage return but must
// give 10, and Ctrl+Shift+M carries nothing but must give 13. Nor does code 13 imply a button,
// since Ctrl+M gives 13 and presses none. Alt with a typed character is refused, but Ctrl and Alt
// together count as AltGr, so the character stands.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDecisions,
    testing::Values(
        KeyCase { "Return", { KeyName::Return, 0, false, false, false, U'\r' }, 13, Default },
        KeyCase {
            "keypad Enter", { KeyName::Keypad_Enter, 0, false, false, false, U'\r' }, 13, Default },
        KeyCase { "Shift+Return", { KeyName::Return, 0, true, false, false, U'\r' }, 13, Default },
        KeyCase { "Ctrl+M", { KeyName::Letter, 'M', false, true, false, U'\r' }, 13 },
        KeyCase { "Ctrl+Shift+M", { KeyName::Letter, 'M', true, true, false, 0 }, 13 },
        KeyCase { "Ctrl+Return", { KeyName::Return, 0, false, true, false, U'\r' }, 10 },
        KeyCase {
            "Ctrl+keypad Enter", { KeyName::Keypad_Enter, 0, false, true, false, U'\r' }, 10 },
        KeyCase { "Alt+Return", { KeyName::Return, 0, false, false, true, U'\r' }, 0,
            WindowButton::None, true },
        KeyCase { "Alt+M", { KeyName::Letter, 'M', false, false, true, U'm' }, 0,
            WindowButton::None, true },
        KeyCase { "Alt+Shift+H", { KeyName::Letter, 'H', true, false, true, U'H' }, 0,
            WindowButton::None, true },
        KeyCase {
            "Alt+5", { KeyName::Other, 0, false, false, true, U'5' }, 0, WindowButton::None, true },
        KeyCase {
            "Alt alone types nothing to refuse", { KeyName::Other, 0, false, false, true, 0 }, 0 },
        KeyCase { "Ctrl+J, a line feed", { KeyName::Letter, 'J', false, true, false, U'\n' }, 10 },
        KeyCase { "m", { KeyName::Letter, 'M', false, false, false, U'm' }, 'm' },
        KeyCase { "AltGr is Ctrl+Alt and types its character",
            { KeyName::Other, 0, false, true, true, U'@' }, '@' },
        KeyCase { "AltGr types a decimal separator", { KeyName::Other, 0, false, true, true, U'.' },
            '.' },
        KeyCase { "a digit", { KeyName::Other, 0, false, false, false, U'5' }, '5' },
        KeyCase { "a key that types nothing", { KeyName::Other, 0, false, false, false, 0 }, 0 },
        KeyCase { "Esc", { KeyName::Escape, 0, false, false, false, U'\x1b' }, 27, Cancel },
        KeyCase { "Shift+Esc", { KeyName::Escape, 0, true, false, false, U'\x1b' }, 27, Cancel },
        KeyCase { "Ctrl+Esc is the desktop's", { KeyName::Escape, 0, false, true, false, 0 }, 0 },
        KeyCase { "Alt+Esc is the desktop's", { KeyName::Escape, 0, false, false, true, 0 }, 0 }));

} // namespace
