#include "tests/capture/RootPattern.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
constexpr int kXZPixmap = ZPixmap;
constexpr ::Window kXNoWindow = None;
} // namespace
#undef None
#undef Bool
#undef Status
#undef Success

namespace testsupport {

struct RootPattern::Connection
{
    Display* display = nullptr;
    Cursor cursor = 0;
    ::Window cover = 0;
};

RootPattern::RootPattern()
    : m_connection(std::make_unique<Connection>())
{
    m_connection->display = XOpenDisplay(nullptr);
}

RootPattern::~RootPattern()
{
    if (!m_connection->display)
        return;
    if (m_connection->cover)
        XDestroyWindow(m_connection->display, m_connection->cover);
    if (m_connection->cursor)
        XFreeCursor(m_connection->display, m_connection->cursor);
    XCloseDisplay(m_connection->display);
}

QRgb RootPattern::patternPixel(int x, int y)
{
    return qRgb((x * 3 + y) & 0xFF, (y * 5 + (x >> 8) * 40) & 0xFF, (x ^ y) & 0xFF);
}

std::optional<QRgb> RootPattern::cursorPixel(int x, int y)
{
    if (x + y >= 8) // the mask is the upper-left triangle
        return std::nullopt;
    return x < 4 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
}

bool RootPattern::paint()
{
    Display* display = m_connection->display;
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    const ::Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    const int depth = DefaultDepth(display, screen);
    Visual* visual = DefaultVisual(display, screen);
    auto* data = static_cast<char*>(std::malloc(std::size_t(width) * height * 4));
    XImage* image
        = XCreateImage(display, visual, unsigned(depth), kXZPixmap, 0, data, unsigned(width), unsigned(height), 32, 0);
    if (!image) {
        std::free(data);
        return false;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb colour = patternPixel(x, y);
            XPutPixel(image, x, y,
                (unsigned long)(qRed(colour)) << 16 | (unsigned long)(qGreen(colour)) << 8 | qBlue(colour));
        }
    const Pixmap pixmap = XCreatePixmap(display, root, unsigned(width), unsigned(height), unsigned(depth));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
    XFreeGC(display, gc);
    XDestroyImage(image);
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    XFreePixmap(display, pixmap);
    XSync(display, 0);
    return true;
}

bool RootPattern::placeCursor(QPoint position)
{
    Display* display = m_connection->display;
    if (!display)
        return false;
    const ::Window root = DefaultRootWindow(display);
    if (!m_connection->cursor) {
        std::array<char, 8> source {};
        std::array<char, 8> mask {};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                if (x + y < 8)
                    mask[y] = char(mask[y] | (1 << x));
                if (x < 4)
                    source[y] = char(source[y] | (1 << x));
            }
        const Pixmap sourceBits = XCreateBitmapFromData(display, root, source.data(), 8, 8);
        const Pixmap maskBits = XCreateBitmapFromData(display, root, mask.data(), 8, 8);
        XColor red {};
        red.red = 0xFFFF;
        red.flags = DoRed | DoGreen | DoBlue;
        XColor blue {};
        blue.blue = 0xFFFF;
        blue.flags = DoRed | DoGreen | DoBlue;
        m_connection->cursor = XCreatePixmapCursor(
            display, sourceBits, maskBits, &red, &blue, unsigned(kCursorHotSpot.x()), unsigned(kCursorHotSpot.y()));
        XFreePixmap(display, sourceBits);
        XFreePixmap(display, maskBits);
    }
    if (!m_connection->cover) {
        // The cursor goes on an invisible window over the whole screen: a window manager
        // that has set the root window's cursor keeps the server from showing a new one.
        XSetWindowAttributes attributes {};
        attributes.override_redirect = 1;
        attributes.cursor = m_connection->cursor;
        const int screen = DefaultScreen(display);
        m_connection->cover = XCreateWindow(display, root, 0, 0, unsigned(DisplayWidth(display, screen)),
            unsigned(DisplayHeight(display, screen)), 0, 0, InputOnly, nullptr, CWOverrideRedirect | CWCursor,
            &attributes);
        XMapRaised(display, m_connection->cover);
    }
    XWarpPointer(display, kXNoWindow, root, 0, 0, 0, 0, position.x(), position.y());
    XSync(display, 0);
    return true;
}

} // namespace testsupport
