/*
 * Answers a screen reader's queries about the windows and link labels, adjusting what
 * QAccessibleWidget reports. Once the factory is installed, Qt hands it an object and gets back a
 * matching interface or null. The interfaces hold no state of their own: a query asks the widget,
 * and a press leaves through LinkLabel's signal.
 */
#include "Accessible.h"

#include "frmAbout.h"
#include "frmMain.h"

#include <QAccessibleWidget>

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
        // Reached for other kinds of text, and for the name once one has been set on the label.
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
        // A disabled label ignores the press.
        if (name == pressAction() && widget()->isEnabled())
            label()->Press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor accepts only a LinkLabel.
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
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
        // Asked afresh on each query, so the answer follows the window's current state.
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
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void Install_Accessible_Factory()
{
    // The static's initialiser runs on the first call alone, though Build_Controls calls this for
    // each window it builds.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace qbc::qt
