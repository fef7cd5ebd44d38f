// What a screen reader receives: roles, names, the parent chain and the
// actions of both windows, read through Qt's accessibility interfaces.
#include "MainWindowTest.h"

#include "core/Presets.h"
#include "forms/AccessibleNames.h"
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "forms/qt/frmAbout.h"
#include "shell/Identity.h"
#include "shell/qt/QtText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QPushButton>

using namespace gui_test;

namespace {

// Gets the interface from Qt's accessibility cache, which keeps ownership, so callers must not
// delete it. They use the result at once, and the warning tells which object had none.
QAccessibleInterface* Interface(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// "Name (role) < Name (role) < ..." from the control up to its window.
QString Parent_Chain(QAccessibleInterface* iface)
{
    // Each link is written as name, then role in hexadecimal, the same format Chain() uses for the
    // expected text. A change to one has to be made in the other.
    QStringList chain;
    for (; iface; iface = iface->parent()) {
        chain << QStringLiteral("%1 (%2)").arg(
            iface->text(QAccessible::Name), QString::number(iface->role(), 16));
        // The window is appended before the loop stops, so it is the last link. Going further
        // would add the application object, which Qt reports as the window's parent. Both roles
        // end the walk because the main window is a Window and the about window a Dialog.
        if (iface->role() == QAccessible::Window || iface->role() == QAccessible::Dialog)
            break;
    }
    return chain.join(QStringLiteral(" < "));
}

// Writes the expected chain from the control outwards. For example, { "A", CheckBox }, { "B",
// Grouping } gives "A (2c) < B (14)", since those roles are 0x2c and 0x14.
QString Chain(std::initializer_list<std::pair<const char*, QAccessible::Role>> steps)
{
    QStringList chain;
    for (const auto& [name, role] : steps)
        chain << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(name), QString::number(role, 16));
    return chain.join(QStringLiteral(" < "));
}

// Built once at start-up and shared by the expected chains as their last link.
const std::string Main_Caption = qbc::Main_Caption();

} // namespace

// Each test drives a newly opened main window and compares what its accessibility interfaces
// report with texts taken from the design tables, the presets or literals. Two tests also open the
// about window and close it themselves.
class tst_accessibility : public MainWindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each of its data rows, so ticks,
    // texts and choices made by one never reach the next.
    void init() { Open_Main(); }
    void cleanup() { Close_Main(); }

    void mainControlsSitInTheirFramesWithTheirNames_data();
    void mainControlsSitInTheirFramesWithTheirNames();
    void presetListIsLabelledByItsLabel();
    void presetListSaysItsChoice();
    void controlsAreDescribedByTheLinesBesideThem();
    void toggleActionKeepsABoxEnabledExactlyWhenTicked();
    void aboutWindowIsADialogWithPressableLinks();
};

void tst_accessibility::mainControlsSitInTheirFramesWithTheirNames_data()
{
    using R = QAccessible::Role;
    // The column names and types must match the QFETCH lines of the test function, or the fetch
    // fails at run time.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("chain");
    // Names are the captions of the design's controls, spoken.
    const auto caption = [](const char* control) {
        // The result of find is used unchecked, so a name passed here must be in the main window's
        // design table.
        return qbc::Spoken(qbc::frmMainDesign.find(control)->caption);
    };
    // The control, the one whose caption names it, and the frame it sits in.
    auto row = [&](const char* control, const std::string& name, R role, const char* frame) {
        // Held in a named string because the chain's steps keep only c_str() pointers, which must
        // stay valid until Chain() has read them.
        const std::string frame_name = frame ? caption(frame) : std::string();
        // A control in a frame has three links: itself, the frame as a Grouping, and the window.
        // With a null frame it sits directly on the window and the chain has two.
        const QString chain = frame
            ? Chain({ { name.c_str(), role }, { frame_name.c_str(), R::Grouping },
                { Main_Caption.c_str(), R::Window } })
            : Chain({ { name.c_str(), role }, { Main_Caption.c_str(), R::Window } });
        QTest::newRow(control) << QString::fromLatin1(control) << chain;
    };
    // Each unit gives two rows. The edit box is expected under its check box's caption, so the
    // same name appears once as a CheckBox and once as EditableText.
    for (const qbc::UnitRowControls& unit : qbc::Unit_Rows) {
        row(unit.check.name().data(), caption(unit.check.name().data()), R::CheckBox, "fraBan");
        row(unit.box.name().data(), caption(unit.check.name().data()), R::EditableText, "fraBan");
    }
    // This edit box is expected to carry the caption of the frame around it, so the name occurs
    // twice in its chain.
    row("txtForward", caption("fraMinutes"), R::EditableText, "fraMinutes");
    row("lblAnswer", caption("lblAnswer"), R::StaticText, "fraMinutes");
    row("cmdCopy", caption("cmdCopy"), R::Button, "fraMinutes");
    row("lblPreset", caption("lblPreset"), R::StaticText, "fraMisc");
    // Named by its label, as on Windows, and tied to it by a relation.
    row("lstPresets", caption("lblPreset"), R::ComboBox, "fraMisc");
    row("cmdForward", caption("cmdForward"), R::Button, "fraCalc");
    row("cmdReverse", caption("cmdReverse"), R::Button, "fraCalc");
    row("lblEnter", caption("lblEnter"), R::StaticText, "fraCalc");
    // These two buttons lie outside the frames, so the window is their direct parent.
    row("cmdAbout", caption("cmdAbout"), R::Button, nullptr);
    row("cmdClose", caption("cmdClose"), R::Button, nullptr);
}

void tst_accessibility::mainControlsSitInTheirFramesWithTheirNames()
{
    QFETCH(QString, control);
    QFETCH(QString, chain);
    // The fetched string hides the inherited control() function, so the call needs this-> to reach
    // it.
    QCOMPARE(Parent_Chain(Interface(this->control<QWidget>(qPrintable(control)))), chain);
}

void tst_accessibility::presetListIsLabelledByItsLabel()
{
    QAccessibleInterface* list = Interface(control<QWidget>("lstPresets"));
    // A newly opened window has the first entry of the preset table chosen.
    QCOMPARE(list->text(QAccessible::Value), qbc::qt::To_Q(qbc::PresetTable.front().label));
    // Labelled by its label (and, like every control in a frame, by the frame).
    QStringList labels;
    // Asking for Label relations returns pairs of interface and relation. Only the names are
    // collected, since the test is about who labels the list.
    for (const auto& [labeller, relation] : list->relations(QAccessible::Label))
        labels << labeller->text(QAccessible::Name);
    // Both lists are sorted, so the order in which Qt reports the relations does not matter, while
    // a missing or extra labeller still fails.
    labels.sort();
    QStringList expected { qbc::qt::To_Q(qbc::frmMainDesign.find("fraMisc")->caption),
        qbc::qt::To_Q(qbc::frmMainDesign.find("lblPreset")->caption) };
    expected.sort();
    QCOMPARE(labels, expected);
}

// A screen reader reads a closed list's choice from its text when no entry
// is marked selected, as none is under Qt 6.4.
void tst_accessibility::presetListSaysItsChoice()
{
    auto* list = control<QComboBox>("lstPresets");
    QAccessibleInterface* iface = Interface(list);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    for (const QString choice : { "Disable Presets", "1 Week", "15 Minutes" }) {
        // findText gives -1 for an entry that is not in the list, which clears the choice, so a
        // renamed preset fails at the value comparison below.
        list->setCurrentIndex(list->findText(choice));
        // The choice must come out the same through the value and through the text interface,
        // while the name stays that of the label.
        QCOMPARE(iface->text(QAccessible::Value), choice);
        QCOMPARE(text->text(0, text->characterCount()), choice);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Presets:"));
    }
    // Still opened as before, its dropped entries its own: a reader that
    // meets them apart from the list says nothing when it drops.
    QCOMPARE(iface->childCount(), 1);
    // The single child is the popup's view, and its parent must lead back to the combo box, so a
    // reader can walk in both directions.
    QCOMPARE(iface->child(0)->object(), list->view());
    QCOMPARE(iface->child(0)->parent()->object(), list);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(
        actions && actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // Opens the list as a screen reader would, without mouse or keyboard.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    // The popup may need events to be handled before it shows, so this polls instead of checking
    // once. It is closed again below, so that it is not left open when the window goes.
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
}

void tst_accessibility::controlsAreDescribedByTheLinesBesideThem()
{
    const std::pair<const char*, const char*> main[] = {
        { "cmdForward",
            "Forward calculation is to convert a real time ban length into minutes for your "
            "Quelvane server." },
        { "cmdReverse",
            "Reverse calculation is to convert minutes from your Quelvane server into a real time "
            "ban length." },
        { "cmdCopy", "" },
        { "txtForward", "" },
    };
    // The descriptions are read from the control itself, so the sentence beside a button has to be
    // attached to it and not merely shown near it.
    for (const auto& [name, description] : main)
        QCOMPARE(Interface(control<QWidget>(name))->text(QAccessible::Description),
            QString::fromLatin1(description));
    qbc::qt::frmAbout* about = Open_About();
    // QVERIFY returns from the test on failure, so the lookups below never work on a null window.
    QVERIFY(about);
    const std::pair<const char*, const char*> links[] = {
        { "urlPellowinHome", "The web site for my home network and misc files." },
        { "urlTindrel", "The original gaming service provider who I work for." },
        { "cmdUpdate", "" },
    };
    for (const auto& [name, description] : links)
        QCOMPARE(Interface(Find<QWidget>(*about, name))->text(QAccessible::Description),
            QString::fromLatin1(description));
    about->close();
}

void tst_accessibility::toggleActionKeepsABoxEnabledExactlyWhenTicked()
{
    // A screen reader toggles the box without a click.
    for (const char* name : { "chkHours", "chkWeeks" }) {
        QAccessibleActionInterface* actions = Interface(control<QWidget>(name))->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    }
    // Both rows are now ticked with 0 in their boxes, and the other rows must be as Rows_With
    // gives them by default.
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkHours", "[x]0" }, { "chkWeeks", "[x]0" } }));
    // A second toggle on the same box unticks it, leaving only the weeks row set.
    Interface(control<QWidget>("chkHours"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkWeeks", "[x]0" } }));
    // The core's own changes still set the box with the row.
    box("txtForward")->setText(QStringLiteral("100"));
    QTest::mouseClick(control<QPushButton>("cmdReverse"), Qt::LeftButton);
    // 100 minutes are 1 hour and 40 minutes. The weeks row ticked earlier is not in the expected
    // set, so the calculation must have cleared it.
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkMinutes", "[x]40" }, { "chkHours", "[x]1" } }));
}

void tst_accessibility::aboutWindowIsADialogWithPressableLinks()
{
    qbc::qt::frmAbout* about = Open_About();
    QVERIFY(about);
    QAccessibleInterface* window = Interface(about);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), qbc::qt::To_Q(qbc::About_Caption()));
    // The main window stays a plain Window while the about window is a Dialog.
    QCOMPARE(Interface(m_main.get())->role(), QAccessible::Window);

    const std::pair<const char*, std::string_view> links[] = {
        { "urlPellowinHome", qbc::Pellowin_Home_Url },
        { "urlTindrel", qbc::Tindrel_Url },
    };
    // Grows by one address per press and is compared with the desktop's whole record each time, so
    // a press that opens nothing, opens twice or opens the wrong address fails at that link.
    std::vector<std::string> opened;
    for (const auto& [name, address] : links) {
        QAccessibleInterface* link = Interface(Find<QWidget>(*about, name));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), qbc::qt::To_Q(address));
        QCOMPARE(link->parent()->object(), about);
        // Pressing it opens the address, yet it never takes the focus.
        QVERIFY(!link->state().focusable);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        // The whole list is compared, so a link may offer no action besides pressing.
        QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
        actions->doAction(QAccessibleActionInterface::pressAction());
        opened.emplace_back(address);
        QCOMPARE(m_desktop->links, opened);
    }
    // The buttons' names come from their captions.
    QCOMPARE(Interface(Find<QWidget>(*about, "cmdUpdate"))->text(QAccessible::Name),
        qbc::qt::To_Q(qbc::Spoken(qbc::frmAboutDesign.find("cmdUpdate")->caption)));
    // The logo, where the focus starts, is named for what it shows.
    QCOMPARE(Interface(Find<QWidget>(*about, "imgLogo"))->text(QAccessible::Name),
        qbc::qt::To_Q(qbc::App_Title) + " logo");
    about->close();
}

QBC_GUI_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
