// Times one capture from its trigger until a PNG file is renamed into place in a
// folder: a command started (a hand-over to the running program), or keys pressed and
// released through XTEST (the resident hot key). Prints the microseconds, and for a
// command also those until it ended; exits 1 when no file came within ten seconds, 2 on
// a wrong command line. With `shown` in place of the folder, times keys until the
// screen changes instead: the selection overlay's first frame, seen on the X server's
// own pixels at the right edge, below the widget's first place (keep the mouse away).
// Keys are keysym names joined by "+", pressed in order and released in reverse.
// Usage: bench_until_saved <folder> run <program> [arguments...]
//        bench_until_saved <folder> key <keys>
//        bench_until_saved shown key <keys>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <spawn.h>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 10'000;

bool isPngName(std::string_view name)
{
    return name.size() > 4 && strcasecmp(name.substr(name.size() - 4).data(), ".png") == 0;
}

std::chrono::microseconds since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

// Whether the folder's events since the last call include a PNG moved into it.
bool pngRenamedIn(int watch)
{
    alignas(inotify_event) char buffer[4096];
    const ssize_t length = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && isPngName(event->name))
            return true;
        at += ssize_t(sizeof(inotify_event) + event->len);
    }
    return false;
}

struct Times
{
    std::optional<std::chrono::microseconds> saved;
    std::optional<std::chrono::microseconds> ended; // of the started command
};

// Waits for the file and for the child (a pidfd, or -1 for none) to end, or for the
// time to be up.
Times waitForBoth(int watch, int child, Clock::time_point start)
{
    Times times;
    const auto childPending = [&] { return child >= 0 && !times.ended; };
    while (!times.saved || childPending()) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(since(start)).count();
        if (spent >= kTimeoutMs)
            break;
        pollfd ready[2] = { { watch, POLLIN, 0 }, { child, POLLIN, 0 } };
        if (poll(ready, childPending() ? 2 : 1, int(kTimeoutMs - spent)) <= 0)
            continue;
        if ((ready[0].revents & POLLIN) && !times.saved && pngRenamedIn(watch))
            times.saved = since(start);
        if (childPending() && (ready[1].revents & POLLIN))
            times.ended = since(start);
    }
    return times;
}

std::vector<KeyCode> keyCodes(Display* display, std::string_view keys)
{
    std::vector<KeyCode> codes;
    while (!keys.empty()) {
        const std::size_t plus = keys.find('+');
        const std::string name(keys.substr(0, plus));
        keys = plus == std::string_view::npos ? std::string_view() : keys.substr(plus + 1);
        const KeySym keysym = XStringToKeysym(name.c_str());
        const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
        if (code == 0)
            return {};
        codes.push_back(code);
    }
    return codes;
}

bool pressKeys(Display* display, std::string_view keys)
{
    const std::vector<KeyCode> codes = keyCodes(display, keys);
    for (const KeyCode code : codes)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(display, *code, False, CurrentTime);
    XFlush(display);
    return !codes.empty();
}

// A strip of the screen's pixels at the right edge, seven eighths down.
std::string screenStrip(Display* display)
{
    constexpr int kWidth = 64;
    const Window root = DefaultRootWindow(display);
    const int x = DisplayWidth(display, DefaultScreen(display)) - kWidth;
    const int y = DisplayHeight(display, DefaultScreen(display)) * 7 / 8;
    XImage* image = XGetImage(display, root, x, y, kWidth, 1, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::string pixels(image->data, std::size_t(image->bytes_per_line));
    XDestroyImage(image);
    return pixels;
}

// Presses the keys and waits until the screen's strip changes; its microseconds.
std::optional<std::chrono::microseconds> untilShown(std::string_view keys)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    const std::string before = screenStrip(display);
    const Clock::time_point start = Clock::now();
    std::optional<std::chrono::microseconds> shown;
    if (!before.empty() && pressKeys(display, keys)) {
        while (since(start) < std::chrono::milliseconds(kTimeoutMs)) {
            if (screenStrip(display) != before) {
                shown = since(start);
                break;
            }
            usleep(200);
        }
    }
    XCloseDisplay(display);
    return shown;
}

bool pressKeys(std::string_view keys)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool pressed = pressKeys(display, keys);
    XCloseDisplay(display);
    return pressed;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view how = argc > 3 ? argv[2] : "";
    if ((how != "run" && how != "key") || (how == "key" && argc != 4)) {
        std::fprintf(stderr,
            "usage: %s <folder> run <program> [arguments...] | <folder> key <keys> | shown key <keys>\n", argv[0]);
        return 2;
    }
    if (std::string_view(argv[1]) == "shown") {
        const std::optional<std::chrono::microseconds> shown = how == "key" ? untilShown(argv[3]) : std::nullopt;
        if (!shown) {
            std::fprintf(stderr, "the screen did not change\n");
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(shown->count()));
        return 0;
    }
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_MOVED_TO) < 0) {
        std::fprintf(stderr, "cannot watch %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    int childFd = -1;
    if (how == "run") {
        if (posix_spawnp(&child, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", argv[3]);
            return 2;
        }
        childFd = int(syscall(SYS_pidfd_open, child, 0));
    } else if (!pressKeys(argv[3])) {
        std::fprintf(stderr, "cannot press %s\n", argv[3]);
        return 2;
    }
    const Times times = waitForBoth(watch, childFd, start);
    if (child > 0)
        waitpid(child, nullptr, 0);
    if (!times.saved) {
        std::fprintf(stderr, "no file was saved in %s\n", argv[1]);
        return 1;
    }
    if (times.ended)
        std::printf("%lld %lld\n", static_cast<long long>(times.saved->count()), static_cast<long long>(times.ended->count()));
    else
        std::printf("%lld\n", static_cast<long long>(times.saved->count()));
    return 0;
}
