#include "tests/support/XKeyInput.h"

#include <QProcess>

#include <X11/Xlib.h>

namespace {
constexpr int kXKeyPress = KeyPress;
constexpr int kXKeyRelease = KeyRelease;
constexpr long kXKeyMasks = KeyPressMask | KeyReleaseMask;
constexpr int kXRevertToParent = RevertToParent;
constexpr Time kXCurrentTime = CurrentTime;
constexpr int kXGrabModeAsync = GrabModeAsync;
} // namespace
#undef None
#undef Bool
#undef Status
#undef KeyPress
#undef KeyRelease

namespace testsupport {

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

int keyCodeOf(const QString& keysymName)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const KeySym keysym = XStringToKeysym(keysymName.toLatin1().constData());
    const int keyCode = keysym ? XKeysymToKeycode(display, keysym) : 0;
    XCloseDisplay(display);
    return keyCode;
}

namespace {
Display* s_grabbingClient = nullptr;
}

bool grabKeyInOtherClient(const QString& keysymName, unsigned modifiers)
{
    if (!s_grabbingClient)
        s_grabbingClient = XOpenDisplay(nullptr);
    if (!s_grabbingClient)
        return false;
    const int keyCode = keyCodeOf(keysymName);
    if (keyCode == 0)
        return false;
    XGrabKey(
        s_grabbingClient, keyCode, modifiers, DefaultRootWindow(s_grabbingClient), 0, kXGrabModeAsync, kXGrabModeAsync);
    XSync(s_grabbingClient, 0);
    return true;
}

void releaseOtherClientGrabs()
{
    if (s_grabbingClient)
        XCloseDisplay(s_grabbingClient);
    s_grabbingClient = nullptr;
}

struct FocusedClient::Impl
{
    Display* display = nullptr;
    Window window = 0;
};

FocusedClient::FocusedClient()
    : m_impl(std::make_unique<Impl>())
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    m_impl->display = display;
    const Window root = DefaultRootWindow(display);
    m_impl->window = XCreateSimpleWindow(display, root, 10, 10, 200, 100, 0, 0, 0);
    XSelectInput(display, m_impl->window, kXKeyMasks);
    XMapRaised(display, m_impl->window);
    XSync(display, 0);
    XSetInputFocus(display, m_impl->window, kXRevertToParent, kXCurrentTime);
    XSync(display, 0);
}

FocusedClient::~FocusedClient()
{
    if (m_impl->display)
        XCloseDisplay(m_impl->display);
}

bool FocusedClient::isOpen() const
{
    return m_impl->display != nullptr;
}

void FocusedClient::poll(int keyCode)
{
    Display* display = m_impl->display;
    if (!display)
        return;
    XSync(display, 0);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if ((event.type == kXKeyPress || event.type == kXKeyRelease) && int(event.xkey.keycode) == keyCode)
            ++(event.type == kXKeyPress ? m_presses : m_releases);
    }
}

bool FocusedClient::hasFocus() const
{
    if (!m_impl->display)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_impl->display, &focus, &revert);
    return focus == m_impl->window;
}

} // namespace testsupport
