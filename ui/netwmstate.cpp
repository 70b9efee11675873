#include "netwmstate.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef WETRA_X11_STACKING
#include <QList>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The atoms, asked of the server once: the program has one connection for its whole run.
struct Atoms
{
    xcb_atom_t state;
    xcb_atom_t above;
    // The older name some window managers still read; Qt sets both.
    xcb_atom_t staysOnTop;
};

const Atoms &StateAtoms(xcb_connection_t *connection)
{
    static const Atoms atoms{InternAtom(connection, "_NET_WM_STATE"),
                             InternAtom(connection, "_NET_WM_STATE_ABOVE"),
                             InternAtom(connection, "_NET_WM_STATE_STAYS_ON_TOP")};
    return atoms;
}

xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

QList<xcb_atom_t> StateOf(xcb_connection_t *connection, xcb_window_t window, const Atoms &atoms)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    QList<xcb_atom_t> state;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        state = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return state;
}

} // namespace

bool NetWmStateAvailable()
{
    return Connection() != nullptr;
}

void RequestAbove(QWindow &window, bool on)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return;
    const Atoms &atoms = StateAtoms(connection);
    const auto id = xcb_window_t(window.winId());
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atoms.state;
    event.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    event.data.data32[1] = atoms.above;
    event.data.data32[2] = atoms.staysOnTop;
    event.data.data32[3] = 1; // from an ordinary application
    xcb_send_event(connection, 0, RootOf(connection, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

void MarkAbove(QWindow &window, bool on)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return;
    const Atoms &atoms = StateAtoms(connection);
    const auto id = xcb_window_t(window.winId());
    // Qt merges its own states into what the property holds when it maps the window, so the
    // other states stay as they are.
    QList<xcb_atom_t> state = StateOf(connection, id, atoms);
    state.removeAll(atoms.above);
    state.removeAll(atoms.staysOnTop);
    if (on)
        state << atoms.above << atoms.staysOnTop;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32,
                        uint32_t(state.size()), state.constData());
    xcb_flush(connection);
}

void RenewTransientFor(QWindow &transient)
{
    xcb_connection_t *connection = Connection();
    const QWindow *parent = transient.transientParent();
    if (!connection || !parent)
        return;
    const auto parentId = xcb_window_t(parent->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(transient.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parentId);
    xcb_flush(connection);
}

#else

bool NetWmStateAvailable()
{
    return false;
}

void RequestAbove(QWindow &, bool) {}

void MarkAbove(QWindow &, bool) {}

void RenewTransientFor(QWindow &) {}

#endif
