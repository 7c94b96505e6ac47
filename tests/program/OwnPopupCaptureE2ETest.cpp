#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"
#include "tests/program/ResidentProgramTest.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;

// The resident program's captures of the screen while its own notification popup is up:
// the file holds the screen as the user sees it without the popup.
class OwnPopupCaptureE2ETest : public programtest::ResidentProgramTest
{
protected:
    void SetUp() override
    {
        ResidentProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_pattern.paint());
        // A home's first start shows the widget; the resident instance is a later start.
        ASSERT_EQ(runToEnd({ QStringLiteral("-exit"), QStringLiteral("-nosplash") }), 0);
    }

    // The resident instance with notifications, capturing the screen alone (no shadow, no
    // pointer), with the preview as asked.
    void StartResident(bool preview)
    {
        startResident({ QStringLiteral("-nosplash"), QStringLiteral("-showmsg"), QStringLiteral("yes"),
            QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no"),
            QStringLiteral("-preview"), preview ? QStringLiteral("yes") : QStringLiteral("no") });
        ASSERT_TRUE(waitFor([&] { return !programtest::visibleDocks(m_resident->processId()).isEmpty(); }));
    }

    [[nodiscard]] bool NotificationShown() const
    {
        return !programtest::visibleWindowsOfType(m_resident->processId(), "_NET_WM_WINDOW_TYPE_UTILITY").isEmpty();
    }

    // The `n`th capture file's picture, once it is there and whole.
    QImage WaitForCapture(int n)
    {
        QImage image;
        (void)waitFor([&] {
            const QStringList captures = m_home.captures();
            if (captures.size() < n)
                return false;
            image = QImage(m_home.captureFolder() + u'/' + captures.at(n - 1));
            return image.size() == m_screen;
        });
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Print; with the preview on, F2 in the preview that opens for it.
    void CaptureWithPrint(bool preview)
    {
        (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("Print") });
        if (!preview)
            return;
        const QString window = previewroad::waitForPreview(m_resident->processId());
        ASSERT_FALSE(window.isEmpty()) << "no preview window";
        programtest::typeKeyInto(window, QStringLiteral("F2"));
        ASSERT_TRUE(waitFor([&] { return !programtest::visibleWindows(m_resident->processId()).contains(window); }));
    }

    testsupport::RootPattern m_pattern;
    const QSize m_screen = QGuiApplication::primaryScreen()->size();
};

TEST_F(OwnPopupCaptureE2ETest, PrintWhileTheLastCapturesNotificationIsUpHoldsTheScreenWithoutIt)
{
    for (const bool preview : { false, true }) {
        SCOPED_TRACE(preview ? "with the preview" : "without the preview");
        StartResident(preview);
        const QImage pattern = previewroad::patternImage(m_screen);

        CaptureWithPrint(preview);
        ASSERT_EQ(WaitForCapture(1), pattern);
        // "The capturing has been finished" stays up for three seconds.
        ASSERT_TRUE(waitFor([&] { return NotificationShown(); })) << "no notification";
        CaptureWithPrint(preview);
        EXPECT_EQ(WaitForCapture(2), pattern) << "the capture holds more than the screen";

        TearDown();
        for (const QString& name : m_home.captures())
            ASSERT_TRUE(QFile::remove(m_home.captureFolder() + u'/' + name));
    }
}

} // namespace
