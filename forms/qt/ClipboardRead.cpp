/*
 * Reads at most a given number of UTF-16 units of clipboard or selection text, and tells whether
 * more followed. On X11, text another client owns is requested over a separate connection: the
 * owner is looked up, asked for UTF-8 and then for Latin-1, and its answer is awaited under a
 * deadline and fetched from a window property. Text the program owns itself, and text on other
 * platforms, comes from Qt and is then cut to the limit.
 */
#include "ClipboardRead.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace qbc::qt {

namespace {

// xcb hands out replies and events as malloc'd blocks that the caller must release with free, not
// delete.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Take(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// Of a text already in memory: at most `limit` units, and whether more followed.
ClipboardRead Up_To(const QString& text, qsizetype limit)
{
    // A text of exactly the limit counts as whole: with limit 5, "hello" comes back uncut, while a
    // sixth unit gives five and the cut mark.
    if (text.size() <= limit)
        return { true, text, false };
    return { true, text.left(limit), true };
}

// All requests share one window and one property, so a request must be finished or given up before
// the next begins.
class XSelections {
public:
    // The connection of the display Qt's windows are on, or none.
    static XSelections* Get()
    {
        // Tried once per process: a failed connection is remembered as null, and a good one is
        // kept until exit.
        static XSelections* const selections = [] {
            auto* opened = new XSelections;
            if (opened->m_connection)
                return opened;
            delete opened;
            return static_cast<XSelections*>(nullptr);
        }();
        return selections;
    }

    ClipboardRead Read(QClipboard::Mode mode, qsizetype limit)
    {
        const QDeadlineTimer deadline(Clipboard_Wait_Ms);
        Drop_Late_Answers();
        const xcb_atom_t selection =
            mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : m_clipboard;
        const auto owner = Take(xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, selection), nullptr));
        if (!owner || owner->owner == XCB_NONE)
            return {};
        // Both targets draw on the same deadline, so a slow refusal of UTF-8 leaves less time for
        // Latin-1.
        for (const xcb_atom_t target : { m_utf8, xcb_atom_t(XCB_ATOM_STRING) }) {
            xcb_convert_selection(
                m_connection, m_window, selection, target, m_property, XCB_CURRENT_TIME);
            // xcb buffers requests; unflushed, the conversion might not reach the server before
            // the wait starts.
            xcb_flush(m_connection);
            const std::optional<xcb_atom_t> property = Wait_For_Answer(selection, target, deadline);
            if (!property)
                return { false, {}, false };
            if (*property != XCB_NONE)
                return Fetch(target, limit);
        }
        return {};
    }

private:
    XSelections()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when it fails, so failure is tested this way and the
        // object must still be disconnected.
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        // Never mapped: it exists only to be the requestor and to hold the answer's property.
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = Atom("CLIPBOARD");
        m_utf8 = Atom("UTF8_STRING");
        m_incr = Atom("INCR");
        m_property = Atom("QBC_PASTE");
    }

    xcb_atom_t Atom(const char* name)
    {
        const auto reply = Take(xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    // An owner that answers after its paste was given up answers nobody.
    void Drop_Late_Answers()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The property the owner put its answer in (none: it has no such
    // text), or nothing when it did not answer in time.
    std::optional<xcb_atom_t> Wait_For_Answer(
        xcb_atom_t selection, xcb_atom_t target, const QDeadlineTimer& deadline)
    {
        for (;;) {
            // The queue is emptied before sleeping, since xcb may already have read the answer off
            // the socket, where poll would no longer see it.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const auto taken = Take(event);
                // The top bit marks events sent by another client, as a selection owner's answer
                // is; unmasked, the comparison would miss it.
                if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                    continue;
                const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
                if (notify->requestor == m_window && notify->selection == selection
                    && notify->target == target)
                    return notify->property;
            }
            if (xcb_connection_has_error(m_connection) || deadline.hasExpired())
                return std::nullopt;
            pollfd socket { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
            poll(&socket, 1, static_cast<int>(deadline.remainingTime()));
        }
    }

    // The first `limit` units of the answer, and no more: a UTF-8 unit
    // takes at most three bytes. A transfer in pieces (INCR) is begun only
    // for texts far larger than a box takes: it is refused unread.
    ClipboardRead Fetch(xcb_atom_t target, qsizetype limit)
    {
        // The length is asked in four-byte units, rounded up with one to spare: limit 10 gives 33
        // / 4 + 1 = 9, so 36 bytes for the 30 that ten units can take.
        const auto longs = static_cast<uint32_t>((limit * 3 + 3) / 4 + 1);
        const auto reply = Take(xcb_get_property_reply(m_connection,
            xcb_get_property(
                m_connection, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
            nullptr));
        if (!reply)
            return {};
        // Returns before the property is deleted, because deleting it is what tells the owner to
        // start sending pieces.
        if (reply->type == m_incr)
            return { true, {}, true };
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        const bool more = reply->bytes_after > 0;
        xcb_delete_property(m_connection, m_window, m_property);
        xcb_flush(m_connection);
        const QString text = target == m_utf8 ? QString::fromUtf8(bytes, length)
                                              : QString::fromLatin1(bytes, length);
        ClipboardRead read = Up_To(text, limit);
        read.cut_short = read.cut_short || more;
        return read;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_NONE, m_utf8 = XCB_NONE, m_incr = XCB_NONE, m_property = XCB_NONE;
};

} // namespace

ClipboardRead Read_Clipboard(QClipboard::Mode mode, qsizetype limit)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool own =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    // Read blocks its thread, so if the program owned the text, Qt could not answer the request
    // from that same thread.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !own)
        if (XSelections* selections = XSelections::Get())
            return selections->Read(mode, limit);
    return Up_To(clipboard->text(mode), limit);
}

} // namespace qbc::qt
