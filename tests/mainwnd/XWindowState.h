#pragma once

#include <QRect>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

// What the X server says about a window, asked on a connection of the test's own so
// that no answer waits behind the program's requests. UI thread.
namespace x11test {

struct ServerWindow
{
    bool viewable = false;
    QRect client; // the window itself, on the root
    QRect frame;  // its top-level ancestor with its border: the window manager's frame
};

// Nothing when the window does not exist (any more).
[[nodiscard]] std::optional<ServerWindow> serverWindow(quintptr window);

// The window's maps and unmaps in the order the server made them, from construction on.
class MapWatch
{
public:
    explicit MapWatch(quintptr window);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    [[nodiscard]] bool isOpen() const;
    // Every change the server has made up to now, as true for a map and false for an
    // unmap; a change like the one before it is counted once.
    [[nodiscard]] std::vector<bool> changes();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
    std::vector<bool> m_changes;
};

} // namespace x11test
