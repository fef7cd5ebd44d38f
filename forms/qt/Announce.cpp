#include "Announce.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace qbc::qt {

namespace {

// What a window announces, as a notification that appears: Qt 6.4 has no
// announcement event, and a screen reader speaks a notification when it
// shows, wherever the focus is. It is nobody's child, so a reader moving
// through the window never meets it.
class Announcement final : public QAccessibleInterface {
public:
    explicit Announcement(QWidget* window)
        : m_window(window)
    {
    }

    void Set_Message(const QString& message) { m_message = message; }

    bool isValid() const override { return !m_window.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? m_message : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QPointer<QWidget> m_window;
    QString m_message;
};

// Keeps a window's announcement, registered with Qt's accessibility cache,
// for as long as the window lives.
class Announcer final : public QObject {
public:
    explicit Announcer(QWidget& window)
        : QObject(&window)
        , m_announcement(new Announcement(&window))
        , m_id(QAccessible::registerAccessibleInterface(m_announcement))
    {
    }
    ~Announcer() override { QAccessible::deleteAccessibleInterface(m_id); }

    void Say(const QString& message)
    {
        m_announcement->Set_Message(message);
        QAccessibleEvent shown(m_announcement, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    Announcement* m_announcement;
    QAccessible::Id m_id;
};

} // namespace

void Announce(QWidget& window, const QString& message)
{
    if (!QAccessible::isActive())
        return;
    // Announcer has no meta-object of its own, so findChild cannot tell it.
    Announcer* announcer = nullptr;
    for (QObject* child : window.children())
        if ((announcer = dynamic_cast<Announcer*>(child)))
            break;
    if (!announcer)
        announcer = new Announcer(window);
    announcer->Say(message);
}

} // namespace qbc::qt
