#include "tests/capture/PatternImages.h"
#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"
#include "tests/program/ResidentProgramTest.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;

// The resident program with the preview on, captures started with Print as a user does:
// what the preview shows, and what Apply and Cancel hand on.
class PreviewRoadOutputE2ETest : public programtest::ResidentProgramTest
{
protected:
    void SetUp() override
    {
        ResidentProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_pattern.paint());
        MakeFirstStart();
    }

    // Starts the resident instance that saves and copies every capture of the screen
    // alone (no shadow, no pointer).
    void StartResident(bool notifications)
    {
        startResident({ QStringLiteral("-nosplash"), QStringLiteral("-showmsg"),
            notifications ? QStringLiteral("yes") : QStringLiteral("no"), QStringLiteral("-shadow"),
            QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no"), QStringLiteral("-clipboard"),
            QStringLiteral("yes") });
        ASSERT_TRUE(waitFor([&] { return !programtest::visibleDocks(m_resident->processId()).isEmpty(); }));
    }

    // Print, and the preview that opens for it.
    QString PressPrint()
    {
        (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("Print") });
        return previewroad::waitForPreview(m_resident->processId());
    }

    // The path of the `n`th capture file, once it is there and whole.
    QString WaitForCapture(int n)
    {
        QString path;
        (void)waitFor([&] {
            const QStringList captures = m_home.captures();
            if (captures.size() < n)
                return false;
            path = m_home.captureFolder() + u'/' + captures.at(n - 1);
            return QImage(path).size() == m_screen;
        });
        return path;
    }

    // Waits for the clipboard's PNG, after this process took the clipboard from the program.
    static QByteArray WaitForClipboardPng()
    {
        QByteArray png;
        (void)waitFor([&] {
            png = programtest::clipboardPng();
            return !png.isEmpty();
        });
        return png;
    }

    static void TakeTheClipboard() { QGuiApplication::clipboard()->setText(QStringLiteral("not a capture")); }

    testsupport::RootPattern m_pattern;
    const QSize m_screen = QGuiApplication::primaryScreen()->size();
};

TEST_F(PreviewRoadOutputE2ETest, PrintShowsTheCaptureAtFullSizeAndApplyHandsOnTheSameBytesAsWithoutThePreview)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    StartResident(false);
    const QImage pattern = previewroad::patternImage(m_screen);

    // Without the preview first: what the outputs hold when nothing can come between.
    TakeTheClipboard();
    handOver({ QStringLiteral("-screen"), QStringLiteral("-preview"), QStringLiteral("no") });
    const QString withoutPath = WaitForCapture(1);
    ASSERT_FALSE(withoutPath.isEmpty());
    const QByteArray withoutFile = testsupport::readFile(withoutPath);
    const QByteArray withoutClipboard = WaitForClipboardPng();
    ASSERT_TRUE(testsupport::samePixels(QImage::fromData(withoutFile), pattern));
    ASSERT_TRUE(testsupport::samePixels(QImage::fromData(withoutClipboard), pattern));

    TakeTheClipboard();
    handOver({ QStringLiteral("-preview"), QStringLiteral("yes") });
    const QString preview = PressPrint();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    // The screen is larger than the window, so it opens fitted; Ctrl+keypad * is 100 %:
    // the view then shows the capture pixel for pixel, wherever it shows it.
    programtest::typeKeyInto(preview, QStringLiteral("ctrl+KP_Multiply"));
    const QRect window = previewroad::geometry(preview);
    std::optional<previewroad::ShownPattern> shown;
    ASSERT_TRUE(waitFor([&] {
        shown = previewroad::patternShownIn(window);
        return shown && shown->area.width() > window.width() * 3 / 4 && shown->area.height() > window.height() / 2;
    })) << "the view does not show the capture at 100 %";
    EXPECT_TRUE(window.contains(shown->area));

    // Ctrl with the other keyboard's minus is no accelerator: once the full screen that
    // F11 asks after it has come and gone, the view is as it was.
    const qint64 pid = m_resident->processId();
    const QStringList before = programtest::visibleWindows(pid);
    programtest::typeKeyInto(preview, QStringLiteral("ctrl+minus"));
    programtest::typeKeyInto(preview, QStringLiteral("F11"));
    const QString full = previewroad::waitForNewWindow(pid, before);
    ASSERT_FALSE(full.isEmpty()) << "no full screen";
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("space") });
    ASSERT_TRUE(waitFor([&] { return !programtest::visibleWindows(pid).contains(full); }));
    EXPECT_TRUE(waitFor([&] { return previewroad::pixelsOffPattern(shown->area, shown->origin) == 0; }));

    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    const QString withPath = WaitForCapture(2);
    ASSERT_FALSE(withPath.isEmpty());
    const QByteArray withFile = testsupport::readFile(withPath);
    EXPECT_EQ(QImage::fromData(withFile).convertToFormat(QImage::Format_RGB32), pattern);
    EXPECT_TRUE(withFile == withoutFile) << "the saved file differs from the one saved without the preview";
    const QByteArray withClipboard = WaitForClipboardPng();
    EXPECT_EQ(QImage::fromData(withClipboard).convertToFormat(QImage::Format_RGB32), pattern);
    EXPECT_TRUE(withClipboard == withoutClipboard) << "the clipboard differs from the one without the preview";
    EXPECT_TRUE(waitFor([&] { return !programtest::visibleWindows(m_resident->processId()).contains(preview); }));
}

TEST_F(PreviewRoadOutputE2ETest, EveryWayToCancelSavesNothingAndNotifiesTheCancel)
{
    StartResident(true);
    const qint64 pid = m_resident->processId();
    for (const previewroad::CancelWay& way : previewroad::kCancelWays) {
        SCOPED_TRACE(way.name);
        const QString preview = PressPrint();
        ASSERT_FALSE(preview.isEmpty()) << "no preview window";
        const QStringList before = programtest::visibleWindowsOfType(pid, "_NET_WM_WINDOW_TYPE_UTILITY");
        way.cancel(preview);
        EXPECT_TRUE(waitFor([&] {
            const QStringList now = programtest::visibleWindowsOfType(pid, "_NET_WM_WINDOW_TYPE_UTILITY");
            return std::any_of(now.begin(), now.end(), [&](const QString& w) { return !before.contains(w); });
        })) << "no notification";
        EXPECT_TRUE(waitFor([&] { return !programtest::visibleWindows(pid).contains(preview); }));
        EXPECT_TRUE(m_home.captures().isEmpty());
    }
}

TEST_F(PreviewRoadOutputE2ETest, PrintWhileTheLastCapturesNotificationIsUpSavesTheScreenWithoutIt)
{
    StartResident(true);
    const qint64 pid = m_resident->processId();
    const QImage pattern = previewroad::patternImage(m_screen);
    int captures = 0;
    for (const bool preview : { false, true }) {
        SCOPED_TRACE(preview ? "with the preview" : "without the preview");
        handOver({ QStringLiteral("-preview"), preview ? QStringLiteral("yes") : QStringLiteral("no") });
        for (int round = 0; round < 2; ++round) {
            // "The capturing has been finished" of the round before stays up for three
            // seconds (the hand-over between the two series may take longer).
            if (round > 0) {
                ASSERT_TRUE(waitFor([&] {
                    return !programtest::visibleWindowsOfType(pid, "_NET_WM_WINDOW_TYPE_UTILITY").isEmpty();
                })) << "no notification";
            }
            if (preview) {
                const QString window = PressPrint();
                ASSERT_FALSE(window.isEmpty()) << "no preview window";
                programtest::typeKeyInto(window, QStringLiteral("F2"));
            } else {
                (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("Print") });
            }
            ASSERT_FALSE(WaitForCapture(++captures).isEmpty());
            for (const QString& name : m_home.captures())
                EXPECT_EQ(QImage(m_home.captureFolder() + u'/' + name).convertToFormat(QImage::Format_RGB32), pattern)
                    << name.toStdString() << " holds more than the screen";
        }
    }
}

} // namespace
