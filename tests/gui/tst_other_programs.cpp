// What other programs do to the main window's boxes, on a real X server:
// the clipboard's owner is another X client (a thread of this test on a
// connection of its own), which answers, answers late, or never answers;
// a screen reader writes through the boxes' accessibility interface; a
// drag from elsewhere drops text.
#include "MainWindowTest.h"

#include "forms/qt/ClipboardRead.h"
#include "tests/cases/HostileTexts.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace gui_test;
using namespace std::chrono_literals;

namespace {

// How the owner answers its n-th request for text (from 1; 0 for the list
// of its targets): with these bytes after a delay, or never.
struct Answer {
    std::chrono::milliseconds delay;
    QByteArray text;
};
using Policy = std::function<std::optional<Answer>(int)>;

// Another program holding CLIPBOARD and PRIMARY, serving UTF8_STRING.
class Owner {
public:
    explicit Owner(Policy policy)
        : m_policy(std::move(policy))
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = Atom("CLIPBOARD");
        m_utf8 = Atom("UTF8_STRING");
        m_targets = Atom("TARGETS");
        for (const xcb_atom_t selection : { m_clipboard, xcb_atom_t(XCB_ATOM_PRIMARY) })
            xcb_set_selection_owner(m_connection, m_window, selection, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_thread = std::thread([this] { Serve(); });
    }

    ~Owner()
    {
        m_stop = true;
        m_thread.join();
        xcb_disconnect(m_connection);
    }

    int Requests() const { return m_requests; }
    // Qt's own reader asks for the list of targets first, and waits five
    // seconds for each answer; this program's reader never asks for it.
    int Target_Lists() const { return m_target_lists; }

private:
    xcb_atom_t Atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply->atom;
        free(reply);
        return atom;
    }

    struct Pending {
        std::chrono::steady_clock::time_point when;
        xcb_selection_request_event_t request;
        QByteArray text;
    };

    void Serve()
    {
        std::vector<Pending> pending;
        while (!m_stop) {
            pollfd socket { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
            poll(&socket, 1, 10);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                    const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                    // 0 for a list of its targets, which no paste here asks for.
                    const int number = request.target == m_targets ? 0 : ++m_requests;
                    if (number == 0)
                        ++m_target_lists;
                    if (const std::optional<Answer> answer = m_policy(number))
                        pending.push_back({ std::chrono::steady_clock::now() + answer->delay,
                            request, answer->text });
                }
                free(event);
            }
            const auto now = std::chrono::steady_clock::now();
            for (auto it = pending.begin(); it != pending.end();) {
                if (it->when > now) {
                    ++it;
                    continue;
                }
                Reply(it->request, it->text);
                it = pending.erase(it);
            }
        }
    }

    void Reply(const xcb_selection_request_event_t& request, const QByteArray& text)
    {
        xcb_atom_t property = request.property;
        if (request.target == m_targets) {
            const xcb_atom_t targets[] = { m_targets, m_utf8 };
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                XCB_ATOM_ATOM, 32, 2, targets);
        } else if (request.target == m_utf8) {
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                m_utf8, 8, static_cast<uint32_t>(text.size()), text.constData());
        } else {
            property = XCB_NONE;
        }
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char*>(&notify));
        xcb_flush(m_connection);
    }

    Policy m_policy;
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_clipboard, m_utf8, m_targets;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_requests = 0;
    std::atomic<int> m_target_lists = 0;
    std::thread m_thread;
};

// In the held column: refused whole.
const QString Refused = QStringLiteral("(refused)");

Policy Always(const QByteArray& text)
{
    return [text](int) { return Answer { 0ms, text }; };
}

Policy Never()
{
    return [](int) { return std::nullopt; };
}

} // namespace

class tst_other_programs : public MainWindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyRouteObeysTheRules_data();
    void everyRouteObeysTheRules();

    void hungOwnerFreezesNothing_data();
    void hungOwnerFreezesNothing();
    void lateAnswerNeverLands();

private:
    // Waits until Qt has seen another client take the clipboard.
    bool Lost_Clipboard() const;
    void Enter_By(const QString& route, QLineEdit* box, const QString& text);
    QMenu* Context_Menu(QLineEdit* box);

    int m_rejected = 0;
};

void tst_other_programs::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: another client owns the clipboard");
}

void tst_other_programs::init()
{
    Open_Main();
    m_rejected = 0;
    for (QLineEdit* edit : m_main->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::inputRejected, this, [this] { ++m_rejected; });
}

void tst_other_programs::cleanup()
{
    Close_Main();
}

bool tst_other_programs::Lost_Clipboard() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return QTest::qWaitFor(
        [&] { return !clipboard->ownsClipboard() && !clipboard->ownsSelection(); });
}

QMenu* tst_other_programs::Context_Menu(QLineEdit* box)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The box's text replaced by a route into it. The clipboard's routes read
// another program's clipboard; a screen reader's set replaces the whole
// text, its insert and paste (AT-SPI's PasteText: the clipboard's text,
// inserted) go where the caret is.
void tst_other_programs::Enter_By(const QString& route, QLineEdit* box, const QString& text)
{
    box->setFocus();
    if (route != "middle button")
        box->selectAll();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* editable = reader ? reader->editableTextInterface() : nullptr;
    if (route == "Ctrl+V") {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (route == "Shift+Insert") {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (route == "context menu") {
        QMenu* menu = Context_Menu(box);
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                paste = action;
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        menu->close();
    } else if (route == "middle button") {
        QTest::mouseClick(box, Qt::MiddleButton);
    } else if (route == "drop") {
        QMimeData data;
        data.setText(text);
        const QPoint at(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        if (!enter.isAccepted()) {
            ++m_rejected; // the drag is turned away: no drop
            return;
        }
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
    } else {
        QVERIFY2(editable, "the box has an editable-text interface");
        if (route == "screen reader set")
            editable->replaceText(0, static_cast<int>(box->text().size()), text);
        else if (route == "screen reader insert")
            editable->insertText(box->cursorPosition(), text);
        else
            editable->insertText(box->cursorPosition(), QGuiApplication::clipboard()->text());
    }
}

void tst_other_programs::everyRouteObeysTheRules_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("held");

    const char* routes[] = { "Ctrl+V", "Shift+Insert", "context menu", "middle button", "drop",
        "screen reader set", "screen reader insert", "screen reader paste" };
    for (const char* route : routes)
        for (const user_cases::HostileText& row : user_cases::Hostile_Texts())
            QTest::newRow((row.name + ", " + route).c_str())
                << QString::fromLatin1(route) << QByteArray::fromStdString(row.text)
                << (row.held ? QString::fromStdString(*row.held) : Refused);
}

// The same texts through every way in: each taken by the paste rule, or
// refused whole with the beep, and the window quick to answer afterwards.
void tst_other_programs::everyRouteObeysTheRules()
{
    QFETCH(QString, route);
    QFETCH(QByteArray, text);
    QFETCH(QString, held);

    QLineEdit* target = box("txtForward");
    // A drop, the middle button and a screen reader's insert go beside the
    // text, the others over it.
    const bool beside = route == "drop" || route == "middle button" || route.endsWith("insert")
        || route.endsWith("paste");
    const QString before = beside ? QString() : QStringLiteral("77");
    target->setText(before);
    Owner owner(Always(text));
    QVERIFY(Lost_Clipboard());
    const bool refused = held == Refused;

    Enter_By(route, target, QString::fromUtf8(text));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(target->text(), refused ? before : held);
    QCOMPARE(m_rejected, refused ? 1 : 0);

    // A refused text costs the window nothing afterwards: no undo step of it.
    if (refused)
        QVERIFY(!target->isUndoAvailable());
    target->selectAll();
    QTest::keyClicks(target, QStringLiteral("45"));
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(Rows_Shown(), Rows_With({ { "chkMinutes", "[x]45" } }));
}

void tst_other_programs::hungOwnerFreezesNothing_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("context menu") << "context menu";
    QTest::newRow("middle button") << "middle button";
}

// An owner that never answers: the menu comes at once, and a paste waits
// once, for the reader's short bound, then gives up with the beep.
void tst_other_programs::hungOwnerFreezesNothing()
{
    QFETCH(QString, route);
    Owner owner(Never());
    QVERIFY(Lost_Clipboard());
    QLineEdit* target = box("txtForward");
    target->setText(QStringLiteral("77"));
    target->setFocus();

    // What would freeze the window is a read that waits for the owner: the
    // menu asks it nothing, and the paste asks once, through the reader
    // that gives up after Clipboard_Wait_Ms, not through Qt's.
    if (route == "context menu") {
        QMenu* menu = Context_Menu(target);
        QVERIFY(menu);
        QCOMPARE(owner.Requests() + owner.Target_Lists(), 0);
        menu->close();
    }
    Enter_By(route, target, {});
    QCOMPARE(owner.Requests(), 1);
    QCOMPARE(owner.Target_Lists(), 0);
    QCOMPARE(target->text(), QStringLiteral("77"));
    QCOMPARE(m_rejected, 1);
}

// An owner too slow for the first paste answers after the user moved on:
// that answer never lands, and the next paste gets the next answer.
void tst_other_programs::lateAnswerNeverLands()
{
    const int late = qbc::qt::Clipboard_Wait_Ms + 300;
    Owner owner([late](int request) {
        return request == 1 ? Answer { std::chrono::milliseconds(late), "111" }
                            : Answer { 0ms, "222" };
    });
    QVERIFY(Lost_Clipboard());
    QLineEdit* target = box("txtForward");
    target->setText(QStringLiteral("77"));
    Enter_By(QStringLiteral("Ctrl+V"), target, {});
    QCOMPARE(m_rejected, 1);
    QTest::keyClicks(target, QStringLiteral("5"));
    QTest::qWait(late + 200);
    QCOMPARE(target->text(), QStringLiteral("5"));

    Enter_By(QStringLiteral("Ctrl+V"), target, {});
    QCOMPARE(target->text(), QStringLiteral("222"));
}

QBC_GUI_TEST_MAIN(tst_other_programs)
#include "tst_other_programs.moc"
