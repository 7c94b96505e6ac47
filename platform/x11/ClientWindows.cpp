#include "platform/x11/ClientWindows.h"
#include "platform/x11/XDisplay.h"


#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace platform::x11 {
namespace {

struct FreeDeleter
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Reads an answer and drops its error, so that a window that went away meanwhile is
// not reported as a protocol error.
template <typename T, typename ReplyFunction, typename Cookie>
Reply<T> answer(ReplyFunction replyFunction, xcb_connection_t* connection, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(replyFunction(connection, cookie, &error));
    std::free(error);
    return reply;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property, empty when it is missing or of another kind.
std::vector<quint32> cardinals(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    const auto reply = answer<xcb_get_property_reply_t>(xcb_get_property_reply, connection, cookie);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<quint32>(values, values + count);
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom, xcb_atom_t type)
{
    return xcb_get_property(connection, 0, window, atom, type, 0, 1024);
}

// Bottom to top: the window manager's stacking list, else the root's children.
std::vector<xcb_window_t> stackingOrder(xcb_connection_t* connection, xcb_window_t root, bool& managed)
{
    const xcb_atom_t stacking = internAtom(connection, "_NET_CLIENT_LIST_STACKING");
    std::vector<quint32> listed;
    if (stacking != XCB_ATOM_NONE)
        listed = cardinals(connection, askProperty(connection, root, stacking, XCB_ATOM_WINDOW));
    managed = !listed.empty();
    if (managed)
        return { listed.begin(), listed.end() };
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return { children, children + xcb_query_tree_children_length(tree.get()) };
}

// The root window of Qt's screen; nothing without a connection.
std::optional<xcb_window_t> rootWindow(xcb_connection_t* connection)
{
    if (!connection)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    return screen->root;
}

} // namespace

std::optional<std::vector<ClientWindow>> clientWindowsFrontToBack()
{
    xcb_connection_t* connection = qtConnection();
    const std::optional<xcb_window_t> rootOrNone = rootWindow(connection);
    if (!rootOrNone)
        return std::nullopt;
    const xcb_window_t root = *rootOrNone;
    bool managed = false;
    const std::vector<xcb_window_t> order = stackingOrder(connection, root, managed);
    const xcb_atom_t extentsAtom = internAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");

    // Every question goes out before the first answer is read: one round trip in all.
    struct Pending
    {
        xcb_window_t window;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
        xcb_get_property_cookie_t extents;
        xcb_get_property_cookie_t pid;
    };
    std::vector<Pending> pending;
    pending.reserve(order.size());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const xcb_window_t window = *it;
        pending.push_back({ window, xcb_get_window_attributes(connection, window), xcb_get_geometry(connection, window),
            xcb_translate_coordinates(connection, window, root, 0, 0),
            askProperty(connection, window, extentsAtom, XCB_ATOM_CARDINAL),
            askProperty(connection, window, pidAtom, XCB_ATOM_CARDINAL) });
    }

    std::vector<ClientWindow> windows;
    for (const Pending& ask : pending) {
        const auto attributes
            = answer<xcb_get_window_attributes_reply_t>(xcb_get_window_attributes_reply, connection, ask.attributes);
        const auto geometry = answer<xcb_get_geometry_reply_t>(xcb_get_geometry_reply, connection, ask.geometry);
        const auto origin
            = answer<xcb_translate_coordinates_reply_t>(xcb_translate_coordinates_reply, connection, ask.origin);
        const std::vector<quint32> extents = cardinals(connection, ask.extents);
        const std::vector<quint32> pid = cardinals(connection, ask.pid);
        // A window that went away meanwhile answers with errors, and is left out.
        if (!attributes || !geometry || !origin || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (!managed && (attributes->override_redirect || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT))
            continue;
        ClientWindow entry;
        entry.window = ask.window;
        entry.processId = pid.empty() ? 0 : pid.front();
        entry.client = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        entry.frame = entry.client;
        if (extents.size() == 4) // left, right, top, bottom
            entry.frame.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
        windows.push_back(entry);
    }
    return windows;
}

std::optional<QPoint> pointerPosition()
{
    xcb_connection_t* connection = qtConnection();
    const std::optional<xcb_window_t> root = rootWindow(connection);
    if (!root)
        return std::nullopt;
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, *root), nullptr));
    if (!pointer)
        return std::nullopt;
    return QPoint(pointer->root_x, pointer->root_y);
}

quintptr topLevelHolding(quintptr window)
{
    xcb_connection_t* connection = qtConnection();
    const std::optional<xcb_window_t> root = rootWindow(connection);
    if (!root || window == 0)
        return 0;
    auto current = xcb_window_t(window);
    for (;;) {
        const auto tree
            = answer<xcb_query_tree_reply_t>(xcb_query_tree_reply, connection, xcb_query_tree(connection, current));
        if (!tree)
            return 0;
        if (tree->parent == *root || tree->parent == XCB_WINDOW_NONE)
            return current;
        current = tree->parent;
    }
}

bool isViewable(quintptr window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || window == 0)
        return false;
    const auto attributes = answer<xcb_get_window_attributes_reply_t>(
        xcb_get_window_attributes_reply, connection, xcb_get_window_attributes(connection, xcb_window_t(window)));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace platform::x11
