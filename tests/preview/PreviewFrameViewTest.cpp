// What the preview's view shows once the frame is laid out and shown as the main window
// shows it: offscreen (what the view paints) and, built with PREVIEW_VIEW_ON_X11, on the
// X screen (what the server holds).
#include "preview/CSwPreviewWnd.h"
#include "preview/CSwViewport.h"
#include "preview/PreviewCommandIds.h"

#include "capture/image/CGDib.h"

#include "platform/SyncEvent.h"

#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// A capture in which no two near pixels are alike: red and green the low bytes of x and
// y, blue their high nibbles. Below 3840 pixels a side no pixel of it is white.
QImage CoordinateCapture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, ((x >> 8) & 0x0F) << 4 | ((y >> 8) & 0x0F));
    }
    return image;
}

bool IsWhite(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

#ifdef PREVIEW_VIEW_ON_X11
using FrameTestBase = testsupport::X11Test;
#else
using FrameTestBase = ::testing::Test;
#endif

class PreviewFrameViewTest : public FrameTestBase
{
protected:
    void TearDown() override { m_frame.reset(); }

    // Opens the preview of a capture of `size` as the main window opens it, and waits
    // until the frame is on the screen.
    void Open(QSize size)
    {
        m_frame.reset();
        m_capture = CoordinateCapture(size);
        m_image.SetBitmap(m_capture);
        m_frame = std::make_unique<CSwPreviewWnd>(
            PreviewSession { &m_image, &m_continue, &m_cancel, QStringLiteral("Shot") }, [](CBasePreviewWnd*) {});
        ASSERT_TRUE(m_frame->IsReady());
        ASSERT_TRUE(m_frame->CreatePreview());
        m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
        m_frame->show();
        m_view = m_frame->GetViewport();
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            return m_view->isVisible() && m_frame->windowHandle() != nullptr && m_frame->windowHandle()->isExposed();
        }));
    }

    // What the view shows the user.
    [[nodiscard]] QImage Shown() const
    {
#ifdef PREVIEW_VIEW_ON_X11
        const QPoint at = m_view->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), m_view->width(), m_view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
#else
        return m_view->grab().toImage().convertToFormat(QImage::Format_RGB32);
#endif
    }

    // Whether the view shows the capture pixel for pixel where its canvas lies, and
    // plain desk everywhere else (each row of the desk is one colour, and never white).
    [[nodiscard]] bool ShowsCaptureAtFullSize(const QImage& shown) const
    {
        const QPoint origin = CanvasInView().topLeft();
        const QRect capture(origin, m_capture.size());
        if (!shown.rect().contains(capture))
            return false;
        for (int y = 0; y < shown.height(); ++y) {
            std::optional<QRgb> desk;
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y) & 0xFFFFFF;
                if (capture.contains(x, y)) {
                    if (pixel != (m_capture.pixel(x - origin.x(), y - origin.y()) & 0xFFFFFF))
                        return false;
                } else if (IsWhite(pixel) || pixel != desk.value_or(pixel)) {
                    return false;
                } else {
                    desk = pixel;
                }
            }
        }
        return true;
    }

    // The capture's rectangle in the view's device pixels.
    [[nodiscard]] QRect CanvasInView() const
    {
        Common::Rect canvas { 0, 0, m_capture.width(), m_capture.height() };
        m_view->LPtoDPRect(canvas);
        return QRect(QPoint(canvas.left, canvas.top), QPoint(canvas.right - 1, canvas.bottom - 1)).normalized();
    }

    // The view's size once the frame has settled: that of a small capture's view.
    QSize SettledViewSize()
    {
        Open({ 64, 48 });
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return ShowsCaptureAtFullSize(Shown()); }))
            << "a small capture is not shown";
        return m_view->size();
    }

    testsupport::FixedDisplayMetrics m_metrics;
    QImage m_capture;
    Common::CGDib m_image;
    platform::SyncEvent m_continue { platform::SyncEvent::Reset::Manual };
    platform::SyncEvent m_cancel { platform::SyncEvent::Reset::Manual };
    std::unique_ptr<CSwPreviewWnd> m_frame;
    CSwViewport* m_view = nullptr;
};

TEST_F(PreviewFrameViewTest, ACaptureThatFitsIsShownPixelForPixelAndCentredOnceTheWindowIsShown)
{
    const QSize view = SettledViewSize();
    ASSERT_GT(view.width(), 300);
    ASSERT_GT(view.height(), 200);
    // Areas and windows of several sizes, up to one of exactly the view's size.
    for (const QSize size : { QSize(8, 6), QSize(320, 200), QSize(view.width() - 40, view.height() / 2),
             QSize(view.width() / 2, view.height() - 1), view }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Open(size);
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return ShowsCaptureAtFullSize(Shown()); }))
            << "the view does not show the capture at 100 %";
        EXPECT_EQ(m_view->size(), view);
        EXPECT_EQ(m_view->GetZoom().x, 100);
        EXPECT_FALSE(m_view->IsHorzShown());
        EXPECT_FALSE(m_view->IsVertShown());
        const QPoint origin = CanvasInView().topLeft();
        EXPECT_LE(std::abs(2 * origin.x() + size.width() - view.width()), 1);
        EXPECT_LE(std::abs(2 * origin.y() + size.height() - view.height()), 1);
    }
}

TEST_F(PreviewFrameViewTest, ACaptureLargerThanTheViewOpensFittedToIt)
{
    const QSize view = SettledViewSize();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const QSize size : { view + QSize(1, 0), view + QSize(0, 1), screen }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Open(size);
        // The whole capture, smaller than 100 %, on a view without bars.
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            const QImage shown = Shown();
            const QRect canvas = CanvasInView();
            if (!shown.rect().contains(canvas))
                return false;
            for (int y = canvas.top(); y <= canvas.bottom(); y += 7)
                for (int x = canvas.left(); x <= canvas.right(); x += 7)
                    if (IsWhite(shown.pixel(x, y)))
                        return false;
            return true;
        })) << "the fitted capture is not shown whole";
        const int fitted = m_view->GetZoom().x;
        EXPECT_LT(fitted, 100);
        EXPECT_EQ(m_view->size(), view);
        EXPECT_FALSE(m_view->IsHorzShown());
        EXPECT_FALSE(m_view->IsVertShown());
        // Fit to Window measures the same room (from a zoom of its own making, the
        // view's logical size is truncated once more: a percent may go).
        ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_FIT_TO_WINDOW));
        EXPECT_LE(std::abs(m_view->GetZoom().x - fitted), 1);
        EXPECT_FALSE(m_view->IsHorzShown());
        EXPECT_FALSE(m_view->IsVertShown());
    }
}

TEST_F(PreviewFrameViewTest, TheCornerBetweenTheBarsShowsNoCaptureAndAFitLeavesNoBar)
{
    Open(QGuiApplication::primaryScreen()->size());
    ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_ZOOM_100));
    ASSERT_TRUE(m_view->IsHorzShown());
    ASSERT_TRUE(m_view->IsVertShown());
    const QRect corner(m_view->GetVertBar()->x(), m_view->GetHorzBar()->y(), m_view->GetVertBar()->width(),
        m_view->GetHorzBar()->height());
    ASSERT_FALSE(corner.isEmpty());
    // One plain colour, not the capture under it.
    EXPECT_TRUE(testsupport::processEventsUntil([&] {
        const QImage shown = Shown().copy(corner);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != shown.pixel(0, 0))
                    return false;
        QPoint under = corner.center();
        m_view->DPtoLPPoints(&under, 1);
        return m_capture.rect().contains(under)
            && (shown.pixel(0, 0) & 0xFFFFFF) != (m_capture.pixel(under) & 0xFFFFFF);
    })) << "the corner shows the capture";

    // After a fit nothing is left to scroll, on either axis.
    ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_FIT_TO_WINDOW));
    EXPECT_FALSE(m_view->IsHorzShown());
    EXPECT_FALSE(m_view->IsVertShown());
    EXPECT_FALSE(m_view->GetHorzBar()->isVisible());
    EXPECT_FALSE(m_view->GetVertBar()->isVisible());
}

} // namespace
