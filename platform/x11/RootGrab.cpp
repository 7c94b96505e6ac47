#include "platform/x11/RootGrab.h"

#include "platform/FrameImage.h"
#include "platform/x11/XDisplay.h"

#include <QtEndian>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>

namespace {
constexpr int kXZPixmap = ZPixmap;
constexpr int kXLsbFirst = LSBFirst;
constexpr unsigned long kXAllPlanes = AllPlanes;
} // namespace
#undef None
#undef Bool
#undef Status
#undef Success

namespace platform::x11 {
namespace {

struct ImageDeleter
{
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

struct CursorDeleter
{
    void operator()(XFixesCursorImage* cursor) const { XFree(cursor); }
};

// Xlib's default error handler ends the process; while a trap is set, protocol errors
// of the grab connection's requests are recorded instead. The handler is process-wide
// and other threads' connections meet errors of their own meanwhile: those go on to
// the handler the trap replaced. Traps are only set under the grabber's lock.
std::atomic<Display*> s_trappedDisplay = nullptr;
std::atomic<int> s_trappedError = 0;
std::atomic<XErrorHandler> s_untrappedHandler = nullptr;

int recordError(Display* display, XErrorEvent* event)
{
    if (display == s_trappedDisplay.load()) {
        s_trappedError = event->error_code;
        return 0;
    }
    const XErrorHandler handler = s_untrappedHandler.load();
    return handler ? handler(display, event) : 0;
}

class ErrorTrap
{
public:
    explicit ErrorTrap(Display* display)
    {
        s_trappedError = 0;
        s_trappedDisplay = display;
        s_untrappedHandler = XSetErrorHandler(recordError);
    }
    ~ErrorTrap()
    {
        XSetErrorHandler(s_untrappedHandler.load());
        s_trappedDisplay = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    [[nodiscard]] bool failed() const { return s_trappedError.load() != 0; }
};

// One attached shared-memory segment. It must be detached while its display is open.
class ShmSegment
{
public:
    ShmSegment(Display* display, std::size_t size)
        : m_display(display)
    {
        m_info.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        if (m_info.shmid < 0)
            return;
        void* address = shmat(m_info.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(m_info.shmid, IPC_RMID, nullptr);
            return;
        }
        m_info.shmaddr = static_cast<char*>(address);
        m_info.readOnly = 0;
        {
            ErrorTrap trap(display);
            m_attached = XShmAttach(display, &m_info) != 0;
            XSync(display, 0);
            m_attached = m_attached && !trap.failed();
        }
        // Marked for removal now, so the segment goes away with the last detach even
        // when the program dies.
        shmctl(m_info.shmid, IPC_RMID, nullptr);
        if (m_attached)
            m_size = size;
    }
    ~ShmSegment()
    {
        if (m_attached) {
            XShmDetach(m_display, &m_info);
            XSync(m_display, 0);
        }
        if (m_info.shmaddr)
            shmdt(m_info.shmaddr);
    }
    ShmSegment(const ShmSegment&) = delete;
    ShmSegment& operator=(const ShmSegment&) = delete;

    [[nodiscard]] bool isAttached() const { return m_attached; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    XShmSegmentInfo* info() { return &m_info; }

private:
    Display* m_display;
    XShmSegmentInfo m_info {};
    bool m_attached = false;
    std::size_t m_size = 0;
};

// Reads an XImage into ARGB32 with alpha 255; the usual 24-bit true-colour layout is
// copied row by row, anything else goes pixel by pixel through its channel masks.
int maskShift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int channel(unsigned long pixel, unsigned long mask, int shift)
{
    const unsigned long maximum = mask >> shift;
    if (maximum == 0)
        return 0;
    return int(((pixel & mask) >> shift) * 255 / maximum);
}

// `spare` is used when it has the source's size, so a prepared picture is filled.
QImage toArgb32(XImage* source, QImage spare = {})
{
    const QSize size(source->width, source->height);
    QImage result = spare.size() == size ? std::move(spare) : makeFrameImage(size, QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const bool plain = source->bits_per_pixel == 32 && source->red_mask == 0xFF0000 && source->green_mask == 0xFF00
        && source->blue_mask == 0xFF && (source->byte_order == kXLsbFirst) == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    if (plain) {
        for (int y = 0; y < source->height; ++y) {
            const auto* in = reinterpret_cast<const quint32*>(source->data + std::size_t(y) * source->bytes_per_line);
            auto* out = reinterpret_cast<quint32*>(result.scanLine(y));
            for (int x = 0; x < source->width; ++x)
                out[x] = in[x] | 0xFF000000u;
        }
        return result;
    }
    const int redShift = maskShift(source->red_mask);
    const int greenShift = maskShift(source->green_mask);
    const int blueShift = maskShift(source->blue_mask);
    for (int y = 0; y < source->height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source->width; ++x) {
            const unsigned long pixel = XGetPixel(source, x, y);
            out[x] = qRgb(channel(pixel, source->red_mask, redShift), channel(pixel, source->green_mask, greenShift),
                channel(pixel, source->blue_mask, blueShift));
        }
    }
    return result;
}

// The program's own connection for grabs, with the segment kept between grabs.
// Any thread; every use holds m_lock.
class RootGrabber
{
public:
    static RootGrabber& instance()
    {
        static RootGrabber grabber;
        return grabber;
    }

    ~RootGrabber()
    {
        const std::lock_guard guard(m_lock); // after any grab still under way
        m_segment.reset(); // XShmDetach needs the display
        m_display.reset();
    }

    std::unique_lock<std::mutex> lock() { return std::unique_lock(m_lock); }

    // Opens the connection on first use; null without an X display.
    Display* display()
    {
        if (m_display)
            return m_display.get();
        m_display = openDisplay([this](Display* display) {
            int major = 0;
            int minor = 0;
            int pixmaps = 0;
            m_shmAvailable = XShmQueryVersion(display, &major, &minor, &pixmaps) != 0;
            int eventBase = 0;
            int errorBase = 0;
            m_fixesAvailable = XFixesQueryExtension(display, &eventBase, &errorBase) != 0;
            if (m_fixesAvailable) {
                major = 4; // the version this client speaks; cursor images need 1 or later
                minor = 0;
                XFixesQueryVersion(display, &major, &minor);
            }
        });
        return m_display.get();
    }

    std::optional<QRect> rootGeometry() { return rootWindowRect(display()); }

    RootGrabResult grab(const QRect& area, GrabMethod method)
    {
        Display* display = this->display();
        if (!display)
            return { {}, QStringLiteral("There is no X display to grab.") };
        const auto root = rootGeometry();
        if (!root || area.isEmpty() || !root->contains(area))
            return { {}, QStringLiteral("The area lies outside the screen.") };
        if (method != GrabMethod::GetImage && m_shmAvailable) {
            QImage image = grabShared(display, area);
            if (!image.isNull() || method == GrabMethod::SharedMemory)
                return { image, image.isNull() ? QStringLiteral("The shared-memory grab failed.") : QString() };
        }
        ImagePtr image;
        {
            ErrorTrap trap(display);
            image.reset(XGetImage(display, DefaultRootWindow(display), area.x(), area.y(), unsigned(area.width()),
                unsigned(area.height()), kXAllPlanes, kXZPixmap));
        }
        if (!image)
            return { {}, QStringLiteral("The X server refused to copy the screen.") };
        QImage result = toArgb32(image.get());
        return { result, result.isNull() ? QStringLiteral("Out of memory.") : QString() };
    }

    // The first whole-screen grab's connection, segment and picture, their memory
    // touched now rather than during that grab.
    void prepare()
    {
        Display* display = this->display();
        const auto root = rootGeometry();
        if (!display || !root || !m_shmAvailable || m_spareFrame.size() == root->size())
            return;
        const ImagePtr image = createSharedImage(display, root->size());
        if (!image || !ensureSegment(display, std::size_t(image->bytes_per_line) * std::size_t(image->height)))
            return;
        // Our side first: the server's copy, which faults in its side, holds up every
        // other client's request, so it comes last, when the start needs the server least.
        std::memset(m_segment->info()->shmaddr, 0, m_segment->size());
        m_spareFrame = makeFrameImage(root->size(), QImage::Format_ARGB32);
        m_spareFrame.fill(0);
        (void)readRoot(display, image.get(), QPoint(0, 0));
        image->data = nullptr;
        image->obdata = nullptr;
    }

    std::optional<CursorImage> cursor()
    {
        Display* display = this->display();
        if (!display || !m_fixesAvailable)
            return std::nullopt;
        const std::unique_ptr<XFixesCursorImage, CursorDeleter> cursor(XFixesGetCursorImage(display));
        if (!cursor)
            return std::nullopt;
        QImage image(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return std::nullopt;
        // The pixels are longs: 64 bits here, the premultiplied ARGB value sign-extended.
        const unsigned long* pixels = cursor->pixels;
        for (int y = 0; y < image.height(); ++y) {
            auto* out = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out[x] = quint32(pixels[std::size_t(y) * cursor->width + x]);
        }
        return CursorImage { image, QPoint(cursor->xhot, cursor->yhot), QPoint(cursor->x, cursor->y) };
    }

private:
    RootGrabber() = default;

    static ImagePtr createSharedImage(Display* display, QSize size)
    {
        const int screen = DefaultScreen(display);
        XShmSegmentInfo probe {};
        ImagePtr image(XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
            kXZPixmap, nullptr, &probe, unsigned(size.width()), unsigned(size.height())));
        // XDestroyImage frees data and obdata, which belong to the segment here.
        if (image)
            image->obdata = nullptr;
        return image;
    }

    // A segment of at least `needed` bytes, the kept one when it is large enough.
    bool ensureSegment(Display* display, std::size_t needed)
    {
        if (m_segment && m_segment->size() >= needed)
            return true;
        m_segment.reset();
        m_segment = std::make_unique<ShmSegment>(display, needed);
        if (!m_segment->isAttached()) {
            // A server that cannot reach our memory (a remote display) never will.
            m_segment.reset();
            m_shmAvailable = false;
            return false;
        }
        return true;
    }

    // The server copies the root window from `origin` into the segment through `image`.
    bool readRoot(Display* display, XImage* image, QPoint origin)
    {
        image->data = m_segment->info()->shmaddr;
        image->obdata = reinterpret_cast<char*>(m_segment->info());
        bool read = false;
        {
            ErrorTrap trap(display);
            read = XShmGetImage(display, DefaultRootWindow(display), image, origin.x(), origin.y(), kXAllPlanes);
            read = read && !trap.failed();
        }
        return read;
    }

    QImage grabShared(Display* display, const QRect& area)
    {
        ImagePtr image = createSharedImage(display, area.size());
        if (!image || !ensureSegment(display, std::size_t(image->bytes_per_line) * std::size_t(image->height)))
            return {};
        const bool grabbed = readRoot(display, image.get(), area.topLeft());
        QImage result = grabbed ? toArgb32(image.get(), std::exchange(m_spareFrame, {})) : QImage();
        image->data = nullptr;
        image->obdata = nullptr;
        return result;
    }

    std::mutex m_lock;
    DisplayPtr m_display;
    bool m_shmAvailable = false;
    bool m_fixesAvailable = false;
    std::unique_ptr<ShmSegment> m_segment;
    // Made by prepare; the next shared grab takes it, and fills it when the sizes match.
    QImage m_spareFrame;
};

} // namespace

RootGrabResult grabRoot(const QRect& area, GrabMethod method)
{
    auto& grabber = RootGrabber::instance();
    const auto guard = grabber.lock();
    return grabber.grab(area, method);
}

void prepareRootGrab()
{
    auto& grabber = RootGrabber::instance();
    const auto guard = grabber.lock();
    grabber.prepare();
}

std::optional<CursorImage> currentCursor()
{
    auto& grabber = RootGrabber::instance();
    const auto guard = grabber.lock();
    return grabber.cursor();
}

} // namespace platform::x11
