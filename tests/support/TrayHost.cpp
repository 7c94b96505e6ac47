#include "tests/support/TrayHost.h"

#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QStringList>

#include <X11/Xlib.h>

namespace {
constexpr Window kXNoWindow = None;
constexpr int kXViewable = IsViewable;
} // namespace
#undef None
#undef Bool
#undef Status

namespace testsupport {
namespace {

// One connection per question, so nothing waits in a queue between them.
class Connection
{
public:
    Connection()
        : m_display(XOpenDisplay(nullptr))
    { }
    ~Connection()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    [[nodiscard]] Display* get() const { return m_display; }

private:
    Display* m_display;
};

} // namespace

bool traySelectionOwned()
{
    const Connection connection;
    Display* display = connection.get();
    if (!display)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != kXNoWindow;
}

std::optional<QRect> embeddedWindowRect(quintptr window)
{
    const Connection connection;
    Display* display = connection.get();
    if (!display || !window)
        return std::nullopt;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return std::nullopt;
    if (children)
        XFree(children);
    XWindowAttributes attributes {};
    if (parent == root || !XGetWindowAttributes(display, window, &attributes) || attributes.map_state != kXViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return QRect(x, y, attributes.width, attributes.height);
}

TrayHost::~TrayHost()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    m_process.waitForFinished(10000);
    (void)processEventsUntil([] { return !traySelectionOwned(); });
}

bool TrayHost::start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("trayer"),
        { QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("center"),
            QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--SetPartialStrut"),
            QStringLiteral("false"), QStringLiteral("--height"), QStringLiteral("32") });
    if (!m_process.waitForStarted(10000))
        return false;
    return processEventsUntil([] { return traySelectionOwned(); });
}

} // namespace testsupport
