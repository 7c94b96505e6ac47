#include "preview/CSwController.h"
#include "preview/CSwPreviewWnd.h"
#include "preview/CSwViewport.h"

#include "diagram/editor/EditorStates.h"

#include "capture/image/CGDib.h"

#include "platform/SyncEvent.h"

#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Common::Rect;

// The outline and handles of a control rectangle.
constexpr QRgb kControlRectColour = qRgb(0xDA, 0x29, 0x28);
constexpr QRgb kCaptureColour = qRgb(0x33, 0x66, 0xAA);

// The real preview frame over a 160 x 100 capture, which its view shows at 100 %.
class CSwPreviewScreenshotEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage pixels(160, 100, QImage::Format_ARGB32);
        pixels.fill(kCaptureColour);
        pixels.setPixel(7, 5, qRgb(0xFF, 0xFF, 0xFF));
        m_image.SetBitmap(pixels);
        m_taken = m_image.GetBitmap().copy();
        m_frame = std::make_unique<CSwPreviewWnd>(
            PreviewSession { &m_image, &m_continue, &m_cancel, QStringLiteral("Shot") }, PreviewWindowClose {});
        ASSERT_TRUE(m_frame->CreatePreview());
        m_frame->show();
        m_view = m_frame->GetViewport();
        m_controller = m_frame->GetController();
        ASSERT_TRUE(testsupport::processEventsUntil(
            [this] { return m_view->isVisible() && m_controller->GetState() == STATE_ZOOM_TOOL; }));
        ASSERT_EQ(m_view->GetZoom().x, 100);
    }

    [[nodiscard]] QPoint Device(QPoint logical) const
    {
        m_view->LPtoDPPoints(&logical, 1);
        return logical;
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), QPointF(m_view->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view, &event);
    }
    // What Qt delivers for a double-click: press, release, double-click, release.
    void DoubleClick(QPoint logical)
    {
        const QPoint at = Device(logical);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Drag(QPoint fromLogical, QPoint toLogical)
    {
        const QPoint from = Device(fromLogical);
        const QPoint to = Device(toLogical);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void Escape()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view, &press);
    }
    // Whether the view shows the control rectangle's colour within two pixels of the
    // logical point.
    [[nodiscard]] bool ShowsControlRectAt(QPoint logical) const
    {
        const QImage shown = m_view->grab().toImage();
        const QPoint at = Device(logical);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (shown.rect().contains(at + QPoint(dx, dy))
                    && (shown.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == (kControlRectColour & 0xFFFFFF))
                    return true;
        return false;
    }
    [[nodiscard]] CDComponent* Screenshot() const { return m_frame->GetModel()->GetBackground(); }

    testsupport::FixedDisplayMetrics m_metrics;
    Common::CGDib m_image;
    QImage m_taken;
    platform::SyncEvent m_continue { platform::SyncEvent::Reset::Manual };
    platform::SyncEvent m_cancel { platform::SyncEvent::Reset::Manual };
    std::unique_ptr<CSwPreviewWnd> m_frame;
    CSwViewport* m_view = nullptr;
    CSwController* m_controller = nullptr;
};

TEST_F(CSwPreviewScreenshotEditTest, ADoubleClickInTheZoomToolZoomsAndEditsNothing)
{
    DoubleClick({ 80, 50 });
    EXPECT_GT(m_view->GetZoom().x, 100);
    EXPECT_EQ(m_controller->GetCtrlRectComponent(), nullptr);
    EXPECT_FALSE(Screenshot()->IsControlHandleMode());
}

TEST_F(CSwPreviewScreenshotEditTest, AfterEscADoubleClickEditsTheScreenshotsControlRectangle)
{
    Escape();
    ASSERT_EQ(m_controller->GetState(), STATE_POINTER);
    ASSERT_FALSE(ShowsControlRectAt({ 0, 0 }));

    DoubleClick({ 80, 50 });
    ASSERT_EQ(m_controller->GetCtrlRectComponent(), Screenshot());
    EXPECT_TRUE(Screenshot()->IsControlHandleMode());
    EXPECT_EQ(m_controller->GetState(), STATE_POINTER);
    EXPECT_EQ(m_view->GetZoom().x, 100);
    // The rectangle starts as the whole screenshot, its handles on the corners.
    EXPECT_EQ(Screenshot()->GetControlRect(), (Rect { 0, 0, 160, 100 }));
    ASSERT_TRUE(testsupport::processEventsUntil([this] { return ShowsControlRectAt({ 0, 0 }); }));
    EXPECT_TRUE(ShowsControlRectAt({ 160, 100 }));

    // A rectangle drawn on the screenshot becomes the control rectangle, clamped to it.
    Drag({ 40, 30 }, { 220, 80 });
    EXPECT_EQ(Screenshot()->GetControlRect(), (Rect { 40, 30, 160, 80 }));
    ASSERT_TRUE(testsupport::processEventsUntil([this] { return ShowsControlRectAt({ 40, 30 }); }));
    EXPECT_FALSE(ShowsControlRectAt({ 0, 0 }));

    // A second double-click on the screenshot ends the editing.
    DoubleClick({ 100, 50 });
    EXPECT_EQ(m_controller->GetCtrlRectComponent(), nullptr);
    EXPECT_FALSE(Screenshot()->IsControlHandleMode());
    ASSERT_TRUE(testsupport::processEventsUntil([this] { return !ShowsControlRectAt({ 40, 30 }); }));

    // Apply hands on the capture as it was taken.
    EXPECT_EQ(m_frame->OnApply(), 1);
    EXPECT_EQ(m_frame->GetResultImage(), &m_image);
    EXPECT_EQ(m_image.GetBitmap(), m_taken);
}

} // namespace
