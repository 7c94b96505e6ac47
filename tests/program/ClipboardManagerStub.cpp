// A clipboard manager for the test display that keeps one PNG. It owns CLIPBOARD_MANAGER
// and prints "managing" once the server says so. Asked to SAVE_TARGETS, it fetches the
// clipboard's image/png, takes the clipboard, answers, and prints "saved <bytes>"; then
// it serves TARGETS and image/png. Each step of a hand-over gives up after a few seconds
// with a message and status 1. Ends with status 0 when its standard input closes, as it
// does when the test that started it ends in any way.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr std::chrono::seconds kStepTimeout { 5 };

// The names the hand-over uses, made once.
struct Atoms
{
    explicit Atoms(Display* display)
        : manager(XInternAtom(display, "CLIPBOARD_MANAGER", False))
        , saveTargets(XInternAtom(display, "SAVE_TARGETS", False))
        , clipboard(XInternAtom(display, "CLIPBOARD", False))
        , targets(XInternAtom(display, "TARGETS", False))
        , png(XInternAtom(display, "image/png", False))
        , incr(XInternAtom(display, "INCR", False))
        , transfer(XInternAtom(display, "CLIPBOARD_MANAGER_STUB", False))
    { }

    Atom manager;
    Atom saveTargets;
    Atom clipboard;
    Atom targets;
    Atom png;
    Atom incr;
    Atom transfer; // where the owner's answers arrive on our window
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "clipboard manager stub: %s\n", why.c_str());
    std::exit(1);
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Owns CLIPBOARD_MANAGER, then the clipboard it saved; one thread, one connection.
class Manager
{
public:
    Manager(Display* display, Window window)
        : m_display(display)
        , m_window(window)
        , m_atoms(display)
    { }

    void manage() { claim(m_atoms.manager, "CLIPBOARD_MANAGER"); }

    void handle(const XEvent& event)
    {
        if (event.type != SelectionRequest)
            return;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        Atom answered = None;
        if (request.selection == m_atoms.manager && request.target == m_atoms.saveTargets) {
            save();
            answered = request.property;
        } else if (request.selection == m_atoms.clipboard && m_png) {
            answered = serve(request);
        }
        notify(request, answered);
        if (request.selection == m_atoms.manager && answered != None)
            say("saved " + std::to_string(m_png->size()));
    }

private:
    void claim(Atom selection, const std::string& name)
    {
        XSetSelectionOwner(m_display, selection, m_window, CurrentTime);
        if (XGetSelectionOwner(m_display, selection) != m_window)
            fail("cannot own " + name);
    }

    // The clipboard owner's answer for `target`, whole; Qt's owner sends no incremental
    // transfer while it ends, so one is a failure here.
    std::vector<unsigned char> fetch(Atom target, const std::string& name)
    {
        XConvertSelection(m_display, m_atoms.clipboard, target, m_atoms.transfer, m_window, CurrentTime);
        XEvent notice;
        if (!waitForNotify(notice))
            fail("no answer from the clipboard's owner for " + name);
        if (notice.xselection.property == None)
            fail("the clipboard's owner refused " + name);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, m_window, m_atoms.transfer, 0, 0x1fffffff, True, AnyPropertyType, &type,
                &format, &count, &left, &data)
            != Success)
            fail("cannot read the answer");
        const std::size_t bytes = count * (format == 32 ? sizeof(long) : static_cast<std::size_t>(format) / 8);
        std::vector<unsigned char> value(data, data + (data ? bytes : 0));
        XFree(data);
        if (type == m_atoms.incr)
            fail("an incremental transfer is not handled");
        return value;
    }

    void save()
    {
        // What we hold already is saved; asking ourselves for it would wait for nothing.
        if (XGetSelectionOwner(m_display, m_atoms.clipboard) == m_window)
            return;
        const std::vector<unsigned char> targets = fetch(m_atoms.targets, "TARGETS");
        const auto* atoms = reinterpret_cast<const Atom*>(targets.data());
        bool offersPng = false;
        for (std::size_t i = 0; i < targets.size() / sizeof(Atom); ++i)
            offersPng = offersPng || atoms[i] == m_atoms.png;
        if (!offersPng)
            fail("the clipboard offers no image/png");
        m_png = fetch(m_atoms.png, "image/png");
        if (m_png->size() > maxPropertyBytes())
            fail("the image is too large to serve in one piece");
        claim(m_atoms.clipboard, "CLIPBOARD");
    }

    // What one property change can carry, its request's head taken off; the image is
    // served in one piece.
    std::size_t maxPropertyBytes() const
    {
        const long extended = XExtendedMaxRequestSize(m_display);
        return static_cast<std::size_t>(extended > 0 ? extended : XMaxRequestSize(m_display)) * 4 - 24;
    }

    Atom serve(const XSelectionRequestEvent& request)
    {
        if (request.property == None)
            return None;
        if (request.target == m_atoms.targets) {
            const Atom offered[] = { m_atoms.targets, m_atoms.png };
            XChangeProperty(m_display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(offered), 2);
            return request.property;
        }
        if (request.target == m_atoms.png) {
            XChangeProperty(m_display, request.requestor, request.property, m_atoms.png, 8, PropModeReplace,
                m_png->data(), static_cast<int>(m_png->size()));
            return request.property;
        }
        return None;
    }

    void notify(const XSelectionRequestEvent& request, Atom property)
    {
        XEvent reply {};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = property;
        reply.xselection.time = request.time;
        XSendEvent(m_display, request.requestor, False, NoEventMask, &reply);
        XFlush(m_display);
    }

    bool waitForNotify(XEvent& notice)
    {
        const auto deadline = std::chrono::steady_clock::now() + kStepTimeout;
        pollfd connection { ConnectionNumber(m_display), POLLIN, 0 };
        while (!XCheckTypedWindowEvent(m_display, m_window, SelectionNotify, &notice)) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) <= 0)
                return false;
        }
        return true;
    }

    Display* m_display;
    Window m_window;
    Atoms m_atoms;
    std::optional<std::vector<unsigned char>> m_png;
};

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("no display");
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    Manager manager(display, window);
    manager.manage();
    say("managing");

    pollfd watched[] = { { ConnectionNumber(display), POLLIN, 0 }, { STDIN_FILENO, POLLIN, 0 } };
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            manager.handle(event);
        }
        if (poll(watched, 2, -1) < 0)
            fail("poll failed");
        char byte = 0;
        if ((watched[1].revents & (POLLIN | POLLHUP)) && read(STDIN_FILENO, &byte, 1) <= 0)
            break;
    }
    XCloseDisplay(display);
    return 0;
}
