// The cases of tests/cases/UserCases.h on the Qt window; the Wine driver
// plays the same cases on the Windows program.
#include "GuiTest.h"
#include "OpenWindow.h"

#include "forms/qt/frmAbout.h"
#include "forms/qt/frmMain.h"
#include "tests/RecordingDesktop.h"
#include "tests/cases/Rows.h"
#include "tests/cases/UserCases.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
#include <memory>

using namespace gui_test;
using user_cases::Do;

namespace {

// Named keys come from the table and a single letter is computed. Anything else gives nullopt,
// which Press turns into a failed step instead of sending a wrong key.
std::optional<Qt::Key> Qt_Key(const QString& name)
{
    static const QHash<QString, Qt::Key> keys = { { "Return", Qt::Key_Return },
        { "Enter", Qt::Key_Enter }, { "Esc", Qt::Key_Escape }, { "Tab", Qt::Key_Tab },
        { "Up", Qt::Key_Up }, { "Down", Qt::Key_Down }, { "Home", Qt::Key_Home },
        { "End", Qt::Key_End }, { "F4", Qt::Key_F4 } };
    if (keys.contains(name))
        return keys.value(name);
    // Works because Qt numbers its letter keys in alphabetical order from Key_A. For "v", toUpper
    // gives 'V', 86 - 65 = 21, and Key_A + 21 is Key_V. Case is dropped here, so a shifted letter
    // has to come from the chord's shift flag.
    if (name.size() == 1 && name.at(0).isLetter())
        return Qt::Key(Qt::Key_A + (name.at(0).toUpper().unicode() - 'A'));
    return std::nullopt;
}

} // namespace

// Plays each listed case as one data row on a freshly built main window. Play carries out a step
// and Settle lets it take effect. Once the steps are done, runs compares windows, focus, texts,
// messages, links and clipboard with what the case expects.
class tst_user_cases : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void runs_data();
    void runs();

private:
    QWidget* Window(const qbc::test::TestedWindow& window) const;
    QWidget* About() const { return Window(*qbc::test::Find_Window("frmAbout")); }
    QWidget* Control(const std::string& name) const;
    QString Name_Of(const QWidget* widget) const;
    QString Rows_Shown() const;
    QString Text_Of(const QWidget* widget) const;
    void Play(const user_cases::Step& step);
    void Press(QWidget* target, const std::string& key);
    void Pick(const std::string& label);
    void Settle();

    ModalWatchdog m_watchdog;
    // Declared before m_main so that it is destroyed after it: the window is constructed on this
    // desktop.
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

void tst_user_cases::init()
{
    // The clipboard outlives a row, so each one starts from the same known text, whatever an
    // earlier row pasted.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(user_cases::Clipboard_Before));
    m_desktop = std::make_unique<RecordingDesktop>();
    m_main = std::make_unique<qbc::qt::frmMain>(*m_desktop, qbc::NumFormat { "." });
    QVERIFY(Activate(*m_main));
}

void tst_user_cases::cleanup()
{
    // The main window goes first, so that any window still visible below is one it left behind.
    // QtTest calls this after a failed row too, which keeps the next row from inheriting the
    // window.
    m_main.reset();
    QCOMPARE(m_watchdog.Take_Caught(), QStringList());
    QCOMPARE(Visible_Windows(), QStringList());
}

// Null means the window is not open now. Callers rely on that: Settle skips such windows and runs
// reads it as About being closed.
QWidget* tst_user_cases::Window(const qbc::test::TestedWindow& window) const
{
    return window.is_start_window() ? m_main.get() : Shown_Window(window.name());
}

QWidget* tst_user_cases::Control(const std::string& name) const
{
    const user_cases::Place place = user_cases::Place_Of(name);
    QWidget* window = Window(*place.window);
    // A name with no control part stands for the window itself, which is how a step can close a
    // window or a case can check its title.
    if (!window || place.control.empty())
        return window;
    return Find<QWidget>(*window, place.control.c_str());
}

QString tst_user_cases::Name_Of(const QWidget* widget) const
{
    if (!widget)
        return QStringLiteral("(none)");
    // The reverse of Control. A listed window that is closed yields null here and so never
    // matches, because widget->window() is never null. A widget outside the listed windows falls
    // back to its bare object name.
    for (const qbc::test::TestedWindow& window : qbc::test::Windows)
        if (widget->window() == Window(window))
            return QString::fromStdString(
                user_cases::Case_Name(window, widget->objectName().toStdString()));
    return widget->objectName();
}

QString tst_user_cases::Rows_Shown() const
{
    return QString::fromStdString(user_cases::Rows_Text([&](auto check, auto box) {
        auto* shown = Find<QLineEdit>(*m_main, box.name().data());
        return user_cases::ShownRow { Find<QCheckBox>(*m_main, check.name().data())->isChecked(),
            shown->isEnabled(), shown->text().toStdString() };
    }));
}

QString tst_user_cases::Text_Of(const QWidget* widget) const
{
    // Placeholders instead of an early failure, so that the comparison in runs shows which kind of
    // mismatch it was.
    if (!widget)
        return QStringLiteral("(no such control)");
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QStringLiteral("(no text)");
}

// A new window is activated as a window manager would; then the events the
// step caused are handled.
void tst_user_cases::Settle()
{
    for (const qbc::test::TestedWindow& listed : qbc::test::Windows)
        if (QWidget* window = Window(listed);
            window && !listed.is_start_window() && !window->isActiveWindow())
            QVERIFY(Activate(*window));
    QTest::qWait(20);
}

void tst_user_cases::Press(QWidget* target, const std::string& key)
{
    const user_cases::Chord chord = user_cases::Parse_Chord(key);
    // Under no window manager nothing turns Alt+F4 into a close request:
    // send the request itself.
    if (chord.alt && chord.key == "F4") {
        // Returns before the key lookup, so no F4 key event is sent as well.
        target->window()->windowHandle()->close();
        return;
    }
    const std::optional<Qt::Key> qt_key = Qt_Key(QString::fromStdString(chord.key));
    QVERIFY2(qt_key, chord.key.c_str());
    Qt::KeyboardModifiers modifiers;
    if (chord.shift)
        modifiers |= Qt::ShiftModifier;
    if (chord.ctrl)
        modifiers |= Qt::ControlModifier;
    if (chord.alt)
        modifiers |= Qt::AltModifier;
    // Key_Enter is the keypad's key, and real presses of it carry this modifier; the main
    // keyboard's key is Key_Return.
    if (*qt_key == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    // An open popup (the dropped list) has the keyboard.
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        target->setFocus();
    // Sent to the window and not to the widget, so the key reaches whatever has the focus. That is
    // why target is focused above when no popup is open.
    QWindow* window = (popup ? popup : target->window())->windowHandle();
    QTest::keyClick(window, *qt_key, modifiers);
    // An access key animates the button's press and clicks 100 ms later.
    if (chord.alt)
        QTest::qWait(150);
}

void tst_user_cases::Pick(const std::string& label)
{
    auto* list = Find<QComboBox>(*m_main, "lstPresets");
    const int index = list->findText(QString::fromStdString(label));
    QVERIFY2(index >= 0, label.c_str());
    list->setFocus();
    QTest::keyClick(m_main->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    // The keys below go to the popup's own window, so it has to be on screen first.
    QTRY_VERIFY(list->view()->isVisible());
    QWindow* popup = list->view()->window()->windowHandle();
    // The sign gives the direction. From row 1 to index 4 it is 3, so Down three times; from row 2
    // to index 0 it is -2, so Up twice; 0 leaves just the Return.
    const int steps = index - list->view()->currentIndex().row();
    for (int step = 0; step < std::abs(steps); ++step)
        QTest::keyClick(popup, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    // Press sends keys to an open popup, so the next step must not start before this one has
    // closed.
    QTRY_VERIFY(!list->view()->isVisible());
}

void tst_user_cases::Play(const user_cases::Step& step)
{
    // Handled before the lookup because step.control holds the entry's label here, not a control's
    // name.
    if (step.what == Do::Pick) {
        Pick(step.control);
        return;
    }
    QWidget* control = Control(step.control);
    QVERIFY2(control, step.control.c_str());
    switch (step.what) {
    case Do::Click:
        if (qobject_cast<QCheckBox*>(control)) // the box itself, not its caption
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
        else
            QTest::mouseClick(control, Qt::LeftButton);
        break;
    case Do::Double_Click:
        // Through the window, as the platform delivers it: Qt's own
        // double-click detection turns the second press into a double click.
        QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, {},
            control->mapTo(control->window(), control->rect().center()));
        break;
    case Do::Type: {
        auto* box = qobject_cast<QLineEdit*>(control);
        QVERIFY2(box && box->isEnabled(), step.control.c_str());
        box->setFocus();
        box->selectAll();
        // Typing an empty string would send no key and leave the old text, so Backspace deletes
        // the selection instead.
        if (step.text.empty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, QString::fromStdString(step.text));
        // The box must hold exactly what was typed, so a step whose characters are refused or
        // altered fails here.
        QCOMPARE(box->text(), QString::fromStdString(step.text));
        break;
    }
    case Do::Key:
        Press(control, step.text);
        break;
    // Unlike Do::Type, the resulting text is not compared here, so a case can paste something the
    // box refuses and state the outcome in its own expectations.
    case Do::Paste: {
        auto* box = qobject_cast<QLineEdit*>(control);
        QVERIFY2(box && box->isEnabled(), step.control.c_str());
        QGuiApplication::clipboard()->setText(QString::fromStdString(step.text));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box->window()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case Do::Close:
        control->windowHandle()->close();
        break;
    // Already dealt with above; listed to keep the switch complete.
    case Do::Pick:
        break;
    }
}

void tst_user_cases::runs_data()
{
    QTest::addColumn<int>("index");
    const std::vector<user_cases::UserCase>& cases = user_cases::All();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name.c_str()) << int(i);
}

void tst_user_cases::runs()
{
    QFETCH(int, index);
    const user_cases::UserCase& c = user_cases::All()[std::size_t(index)];
    for (const user_cases::Step& step : c.steps) {
        Play(step);
        // A failed QVERIFY or QCOMPARE in a helper returns only from that helper, so the flag is
        // checked here to stop the remaining steps.
        if (QTest::currentTestFailed())
            return;
        Settle();
    }

    // Retried because closing and focus changes can finish after the last step. The optional
    // expectations below are checked only where the case sets them, and empty rows mean not
    // checked.
    QTRY_COMPARE(m_desktop->end_program_calls, c.ended ? 1 : 0);
    if (c.about_open)
        QTRY_COMPARE(About() != nullptr, *c.about_open);
    if (c.focus)
        QTRY_COMPARE(Name_Of(QApplication::focusWidget()), QString::fromStdString(*c.focus));
    if (!c.rows.empty())
        QCOMPARE(Rows_Shown(), QString::fromStdString(c.rows));
    for (const user_cases::Named& text : c.texts)
        QCOMPARE(Text_Of(Control(text.control)), QString::fromStdString(text.value));
    for (const user_cases::Named& enabled : c.enabled) {
        const QWidget* control = Control(enabled.control);
        QVERIFY2(control, enabled.control.c_str());
        // As a screen reader reads it: a window About keeps disabled is drawn
        // as before, but read as disabled.
        const bool read_as_enabled =
            !QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))->state().disabled;
        QCOMPARE(read_as_enabled ? "true" : "false", enabled.value);
    }

    std::vector<user_cases::Message> shown;
    // Messages and links are compared whole and in order, even when the case lists none, so an
    // unexpected message box fails the row. An icon other than Critical counts as Exclamation.
    for (const RecordedMessage& message : m_desktop->messages)
        shown.push_back({ message.title, message.prompt,
            message.icon == qbc::MessageIcon::Critical ? user_cases::Icon::Critical
                                                       : user_cases::Icon::Exclamation });
    QVERIFY(shown == c.messages);
    QCOMPARE(m_desktop->links, c.links);
    if (c.clipboard)
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(*c.clipboard));
}

QBC_GUI_TEST_MAIN(tst_user_cases)
#include "tst_user_cases.moc"
