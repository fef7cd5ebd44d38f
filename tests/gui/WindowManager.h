// Waits on the window manager's answers instead of on a clock: on a busy or
// slow machine they come late, but in order.
#pragma once

#include "GuiTest.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace gui_test {

namespace detail {

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The number of 32-bit values in a window's property, 0 when it has none.
inline uint32_t Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    const uint32_t values = reply && reply->format == 32 ? reply->value_len : 0;
    std::free(reply);
    return values;
}

} // namespace detail

// A round trip through the window manager. It handles requests in the order
// they reach it, so once it has answered this one it has dealt with every
// request the windows made before (an activation, a change of state) and
// sent whatever it did in return; those events are handled here too. True
// at once off X11 or without a window manager, where nothing is pending.
inline bool Window_Manager_Round_Trip()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return true;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (detail::Values(connection, root, detail::Atom(connection, "_NET_SUPPORTING_WM_CHECK")) == 0)
        return true;

    // A window it never sees mapped: asked for the frame it would give it,
    // it writes the frame's extents on it.
    const xcb_atom_t extents = detail::Atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = detail::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, false, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    const bool answered = Wait_For([&] { return detail::Values(connection, probe, extents) == 4; });
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    QCoreApplication::processEvents();
    return answered;
}

} // namespace gui_test
