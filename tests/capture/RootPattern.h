#pragma once

#include <QPoint>
#include <QRgb>
#include <QSize>

#include <memory>
#include <optional>

namespace testsupport {

// Test-only access to the X display: a known picture on the root window and a known
// cursor on it. UI thread.
class RootPattern
{
public:
    static constexpr QSize kCursorSize { 8, 8 };
    static constexpr QPoint kCursorHotSpot { 2, 3 };

    RootPattern();
    ~RootPattern();
    RootPattern(const RootPattern&) = delete;
    RootPattern& operator=(const RootPattern&) = delete;

    // Paints the pattern as the root window's background; false without a display.
    bool paint();
    // Makes the known cursor the root window's and moves the pointer to `position`.
    bool placeCursor(QPoint position);

    // The pattern's colour at a root pixel.
    static QRgb patternPixel(int x, int y);
    // The known cursor's pixel (cursor coordinates); nothing where it is transparent.
    static std::optional<QRgb> cursorPixel(int x, int y);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace testsupport
