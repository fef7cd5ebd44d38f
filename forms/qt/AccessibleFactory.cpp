#include "AccessibleFactory.h"

#include "EditBoxAccessible.h"
#include "LinkLabel.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace qbc::qt {

namespace {

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        // The caption is the address; QAccessibleWidget alone would say nothing.
        if ((type == QAccessible::Name || type == QAccessible::Value)
            && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled())
            label()->Press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

// A drop-down list that says its current choice. Qt 6.4's own interface
// marks no entry selected, and a screen reader reads a closed list's choice
// from its selected entry or, with none, from the list's own text: so the
// list answers its choice as its text, and as its value.
class ListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return choice();
        return QAccessibleWidget::text(type);
    }

    // The dropped list is the one child, as in Qt's own interface: a reader
    // that meets it knows it for this list's entries.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The choice as read-only text, with no caret and no selection.
    QString text(int start, int end) const override { return choice().mid(start, end - start); }
    int characterCount() const override { return int(choice().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString choice() const { return list()->currentText(); }
};

// The main window reads as disabled while it takes no input.
class MainAccessible final : public QAccessibleWidget {
public:
    explicit MainAccessible(frmMain* main)
        : QAccessibleWidget(main, QAccessible::Window)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!static_cast<const frmMain*>(widget())->Takes_Input())
            state.disabled = true;
        return state;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Qt exposes a plain top-level QWidget as a filler; these are windows.
    if (auto* main = qobject_cast<frmMain*>(object))
        return new MainAccessible(main);
    if (auto* about = qobject_cast<frmAbout*>(object))
        return new QAccessibleWidget(about, QAccessible::Dialog);
    if (auto* link = qobject_cast<LinkLabel*>(object))
        return new LinkAccessible(link);
    if (auto* list = qobject_cast<QComboBox*>(object); list && !list->isEditable())
        return new ListAccessible(list);
    return nullptr;
}

} // namespace

void Install_Accessible_Factory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        Install_Edit_Box_Accessible_Factory();
        return true;
    }();
    (void)installed;
}

} // namespace qbc::qt
