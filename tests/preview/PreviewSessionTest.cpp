#include "preview/PreviewSession.h"
#include "preview/CSwPreviewWnd.h"

#include "app/RegisteredMessages.h"

#include "capture/CCaptureSession.h"
#include "capture/image/CGDib.h"

#include "tests/capture/CaptureTestWindow.h"
#include "tests/capture/RootPattern.h"
#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QRect kArea(40, 30, 120, 90);

// The preview frame of a real capture session, made as the main window makes it: what
// becomes of the capture when the frame goes away.
class PreviewSessionTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_pattern.paint());
        ASSERT_TRUE(m_folder.isValid());
        m_window.m_options.captureCursor = false;
        m_window.m_options.copyToClipboard = false;
        m_window.m_options.previewCapture = true;
        m_window.m_keepSessionPath = true;
    }

    // Starts a capture of kArea into `path`.
    void StartCapture(const QString& path)
    {
        testsupport::RecordingEngine& engine = *m_window.m_engine;
        engine.SetCaptureRect(kArea.left(), kArea.top(), kArea.right() + 1, kArea.bottom() + 1, 1);
        engine.SetOutputPath(path);
        ASSERT_TRUE(engine.Start());
    }
    // Runs the event loop until the session has reported done and been destroyed.
    [[nodiscard]] bool WaitForTheSession()
    {
        return testsupport::processEventsUntil(
            [&] { return m_window.count(WM_CAPTURE_SESSION_DONE) == 1 && m_window.m_engine->GetSessionCount() == 0; });
    }

    testsupport::FixedDisplayMetrics m_metrics;
    testsupport::RootPattern m_pattern;
    QTemporaryDir m_folder;
    testsupport::CaptureTestWindow m_window;
};

TEST_F(PreviewSessionTest, AFrameThatCannotBeCreatedLetsItsCaptureGoOnAndBeSaved)
{
    m_window.m_previewMaker = [](CCaptureSession& session) {
        PreviewSession link = PreviewSession::Of(session);
        // A capture without pixels gives the frame no view to make.
        Common::CGDib noPixels;
        link.image = &noPixels;
        CSwPreviewWnd frame(link, [](CBasePreviewWnd*) {});
        EXPECT_FALSE(frame.IsReady() && frame.CreatePreview());
        return platform::WindowHandle::Null; // dropped, as the main window drops it
    };
    const QString path = m_folder.filePath(QStringLiteral("no preview.png"));
    StartCapture(path);
    ASSERT_TRUE(WaitForTheSession());
    EXPECT_EQ(m_window.count(WM_CAPTURE_CANCELLED), 0);
    EXPECT_EQ(m_window.count(WM_CAPTURE_FINISHED), 1);
    EXPECT_EQ(QImage(path).size(), kArea.size());
}

TEST_F(PreviewSessionTest, AFrameRemovedWhileItsSessionWaitsCancelsTheCapture)
{
    std::unique_ptr<CSwPreviewWnd> frame;
    m_window.m_previewMaker = [&frame](CCaptureSession& session) {
        frame = std::make_unique<CSwPreviewWnd>(PreviewSession::Of(session), [](CBasePreviewWnd*) {});
        EXPECT_TRUE(frame->IsReady() && frame->CreatePreview());
        return frame->Handle();
    };
    const QString path = m_folder.filePath(QStringLiteral("removed.png"));
    StartCapture(path);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return frame != nullptr; }));
    // The owner's close-all at exit removes the frame without closing it.
    frame.reset();
    ASSERT_TRUE(WaitForTheSession());
    EXPECT_EQ(m_window.count(WM_CAPTURE_CANCELLED), 1);
    EXPECT_EQ(m_window.count(WM_CAPTURE_FINISHED), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
