#include "tests/support/XKeyInput.h"

#include <QDir>
#include <QProcess>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
constexpr int kXKeyPress = KeyPress;
constexpr int kXKeyRelease = KeyRelease;
constexpr long kXKeyMasks = KeyPressMask | KeyReleaseMask;
constexpr int kXRevertToParent = RevertToParent;
constexpr Time kXCurrentTime = CurrentTime;
constexpr int kXGrabModeAsync = GrabModeAsync;
constexpr unsigned long kXOverrideRedirect = CWOverrideRedirect;
constexpr unsigned long kXEventMask = CWEventMask;
constexpr unsigned char kXBadAccess = BadAccess;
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

int openFileCount()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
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
bool s_refused = false;

int recordRefusal(Display*, XErrorEvent* event)
{
    s_refused = s_refused || event->error_code == kXBadAccess;
    return 0;
}
} // namespace

bool keyIsFree(const QString& keysymName, unsigned modifiers)
{
    Display* display = XOpenDisplay(nullptr);
    const int keyCode = keyCodeOf(keysymName);
    if (!display || keyCode == 0) {
        if (display)
            XCloseDisplay(display);
        return false;
    }
    s_refused = false;
    XSync(display, 0);
    const XErrorHandler previous = XSetErrorHandler(recordRefusal);
    XGrabKey(display, keyCode, modifiers, DefaultRootWindow(display), 0, kXGrabModeAsync, kXGrabModeAsync);
    XSync(display, 0);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return !s_refused;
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

XTestKeyboard::XTestKeyboard()
    : m_display(XOpenDisplay(nullptr))
{ }

XTestKeyboard::~XTestKeyboard()
{
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

void XTestKeyboard::send(int keyCode, bool down)
{
    auto* display = static_cast<Display*>(m_display);
    XTestFakeKeyEvent(display, unsigned(keyCode), down ? 1 : 0, 0);
    XFlush(display);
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
    // Not managed, so it is mapped at once and the window manager leaves its focus alone.
    XSetWindowAttributes attributes {};
    attributes.override_redirect = 1;
    attributes.event_mask = kXKeyMasks;
    m_impl->window = XCreateWindow(display, root, 10, 10, 200, 100, 0, CopyFromParent, InputOutput, CopyFromParent,
        kXOverrideRedirect | kXEventMask, &attributes);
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
