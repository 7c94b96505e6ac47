#include "mainwnd/CSwMainWnd.h"

#include "app/RegisteredMessages.h"
#include "app/StaticGlobals.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "capture/CCaptureSession.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/uikit/UiKitFixtures.h"

#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using mainwndtest::TestMainWnd;

// A preview frame that is as ready, creatable and willing to close as told.
class FakePreview : public CBasePreviewWnd, public platform::MessageTarget
{
public:
    bool ready = true;
    bool creates = true;
    bool closes = true;
    QPointer<QWidget> frame;

    ~FakePreview() override { delete frame; }
    [[nodiscard]] bool IsReady() const override { return ready; }
    bool CreatePreview() override
    {
        if (creates)
            frame = new QWidget;
        return creates;
    }
    [[nodiscard]] bool CanClose() override { return closes; }
    [[nodiscard]] QWidget* Frame() const override { return frame; }
    [[nodiscard]] platform::WindowHandle Handle() const override { return handle(); }
    platform::LResult handleMessage(platform::MessageId, platform::WParam, platform::LParam) override { return 0; }
};

class CSwMainWndPreviewTest : public mainwndtest::MainWndTest
{
protected:
    // Previews made as `configure` says; every one made is kept in `made`.
    TestMainWnd& createPreviewWindow(std::function<void(FakePreview&)> configure = {})
    {
        TestMainWnd& window = createWindow();
        window.previewFactory = [this, configure](CCaptureSession&) -> std::unique_ptr<CBasePreviewWnd> {
            auto preview = std::make_unique<FakePreview>();
            if (configure)
                configure(*preview);
            made.push_back(preview.get());
            return preview;
        };
        return window;
    }
    platform::WindowHandle askForPreview(CCaptureSession& session)
    {
        return platform::WindowHandle(
            quintptr(platform::sendMessage(m_window->handle(), WM_CREATE_PREVIEW, 0, platform::LParam(&session)).result));
    }
    std::vector<FakePreview*> made;
};

TEST_F(CSwMainWndPreviewTest, WithoutAPreviewFrameTheSessionGetsNoWindow)
{
    TestMainWnd& window = createWindow();
    CCaptureSession session;
    EXPECT_EQ(askForPreview(session), platform::WindowHandle::Null);
    EXPECT_EQ(window.CreatePreviewWindow(0, nullptr), platform::WindowHandle::Null);
    EXPECT_TRUE(window.PreviewWindows().empty());
}

TEST_F(CSwMainWndPreviewTest, PreviewsAreShownListedInOrderAndClosedOneByOne)
{
    TestMainWnd& window = createPreviewWindow();
    CCaptureSession first;
    CCaptureSession second;
    const platform::WindowHandle firstHandle = askForPreview(first);
    const platform::WindowHandle secondHandle = askForPreview(second);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(firstHandle, made[0]->handle());
    EXPECT_EQ(secondHandle, made[1]->handle());
    ASSERT_EQ(window.PreviewWindows().size(), 2u);
    EXPECT_EQ(window.PreviewWindows()[0].get(), made[0]);
    EXPECT_EQ(window.PreviewWindows()[1].get(), made[1]);
    EXPECT_TRUE(made[0]->frame->isVisible());
    EXPECT_TRUE(made[0]->frame->testAttribute(Qt::WA_ShowWithoutActivating));

    const QPointer<QWidget> firstFrame = made[0]->frame;
    window.ClosePreviewWindow(made[0]);
    EXPECT_TRUE(firstFrame.isNull()) << "the frame goes with its preview";
    ASSERT_EQ(window.PreviewWindows().size(), 1u);
    EXPECT_EQ(window.PreviewWindows()[0].get(), made[1]);
    EXPECT_FALSE(platform::isWindow(firstHandle));
    EXPECT_FALSE(window.RemovePreviewWindow(nullptr));

    // A stopped session takes its preview with it; an unknown handle removes nothing.
    window.destroyPreviewWindow(firstHandle);
    EXPECT_EQ(window.PreviewWindows().size(), 1u);
    window.destroyPreviewWindow(secondHandle);
    EXPECT_TRUE(window.PreviewWindows().empty());
}

TEST_F(CSwMainWndPreviewTest, APreviewThatIsNotReadyOrCannotBeCreatedIsNotKept)
{
    for (const bool ready : { false, true }) {
        TestMainWnd& window = createPreviewWindow([ready](FakePreview& preview) {
            preview.ready = ready;
            preview.creates = false;
        });
        CCaptureSession session;
        EXPECT_EQ(askForPreview(session), platform::WindowHandle::Null);
        EXPECT_TRUE(window.PreviewWindows().empty());
        ASSERT_EQ(made.size(), 1u);
        made.clear();
    }
}

TEST_F(CSwMainWndPreviewTest, ClosingAllStopsAtARefusalUnlessForced)
{
    TestMainWnd& window = createPreviewWindow([this](FakePreview& preview) { preview.closes = made.size() != 1; });
    CCaptureSession sessions[3];
    for (CCaptureSession& session : sessions)
        ASSERT_NE(askForPreview(session), platform::WindowHandle::Null);

    EXPECT_FALSE(window.CloseAllPreviews(false));
    ASSERT_EQ(window.PreviewWindows().size(), 2u) << "the first agreed, the second refused";
    EXPECT_EQ(window.PreviewWindows()[0].get(), made[1]);

    EXPECT_TRUE(window.CloseAllPreviews(true));
    EXPECT_TRUE(window.PreviewWindows().empty());
}

TEST_F(CSwMainWndPreviewTest, ExitWhileTheSessionEndsClosesPreviewsWithoutAsking)
{
    TestMainWnd& window = createPreviewWindow([](FakePreview& preview) { preview.closes = false; });
    CCaptureSession session;
    ASSERT_NE(askForPreview(session), platform::WindowHandle::Null);
    EXPECT_FALSE(window.ExitApplication()) << "a preview that refuses keeps the program";
    EXPECT_EQ(window.PreviewWindows().size(), 1u);
    EXPECT_TRUE(window.OnQueryEndSession());
    EXPECT_TRUE(window.PreviewWindows().empty());
}

class CSwMainWndOutputQueryTest : public CSwMainWndPreviewTest
{
protected:
    void SetUp() override
    {
        CSwMainWndPreviewTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        PropRef(m_capture.FindProp(OPT_CAPTURE_FOLDER))->SetText(m_folder.path());
    }
    platform::LResult query(CCaptureSession& session)
    {
        return platform::sendMessage(m_window->handle(), WM_QUERY_OUTPUT_FILE, 0, platform::LParam(&session)).result;
    }
    QTemporaryDir m_folder;
};

TEST_F(CSwMainWndOutputQueryTest, AutomaticNameGoesToTheCaptureFolderInTheChosenFormat)
{
    createWindow();
    PropRef(m_capture.FindProp(OPT_FILE_NAME_TEMPLATE))->SetText(QStringLiteral("Shot"));
    // The extension is the one the image-format choice names, as it is spelt there.
    CCaptureSession session;
    EXPECT_EQ(query(session), 1);
    EXPECT_EQ(session.GetOutputPath(), m_folder.filePath(QStringLiteral("Shot.PNG")));
    EXPECT_EQ(session.GetImageFormat(), capture::ImageFormat::PNG);
    EXPECT_FALSE(session.IsCancelled());

    // The first session holds its name, so the next one numbers its own.
    CCaptureSession next;
    EXPECT_EQ(query(next), 1);
    EXPECT_EQ(QFileInfo(next.GetOutputPath()).fileName(), QStringLiteral("Shot 001.PNG"));

    CCaptureSession jpeg;
    PropRef(m_capture.FindProp(OPT_IMAGE_FORMAT))->SetText(QStringLiteral("JPEG Bitmap (JPG)"));
    EXPECT_EQ(query(jpeg), 1);
    EXPECT_EQ(QFileInfo(jpeg.GetOutputPath()).fileName(), QStringLiteral("Shot.JPG"));
    EXPECT_EQ(jpeg.GetImageFormat(), capture::ImageFormat::JPEG);
}

TEST_F(CSwMainWndOutputQueryTest, CancelledSaveAsCancelsTheSession)
{
    createWindow();
    PropRef(m_capture.FindProp(OPT_FILE_NAMING))->SetText(AppStrings::AskForFileName);
    CCaptureSession session;
    QString title;
    uikittest::onNextModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(query(session), 0);
    EXPECT_EQ(title, QStringLiteral("Save Scrennshot As"));
    EXPECT_TRUE(session.IsCancelled());
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty()) << "nothing is written";
}

} // namespace
