#include "tests/mainwnd/XdoTool.h"
#include "tests/program/ProgramRun.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;
using programtest::waitForEnd;

// One-shot captures with the preview on: the program waits in its preview window until
// the user applies or cancels.
class PreviewRoadE2ETest : public programtest::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A home's first start shows the widget; the captures below are later starts.
        ASSERT_EQ(runToEnd({ QStringLiteral("-exit"), QStringLiteral("-nosplash") }), 0);
    }

    // Starts a one-shot capture of the screen with the preview, and waits for the
    // preview window; its id, empty when none came.
    QString StartWithPreview()
    {
        m_last = m_home.start({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
            QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-preview"), QStringLiteral("yes") });
        QString preview;
        (void)waitFor([&] {
            for (const QString& window : programtest::visibleOtherWindows(m_last->processId()))
                if (WindowName(window).endsWith(QStringLiteral(" - Veltor Snapwright")))
                    preview = window;
            return !preview.isEmpty();
        });
        return preview;
    }

    static QString WindowName(const QString& window)
    {
        return xdotest::xdotool({ QStringLiteral("getwindowname"), window }).trimmed();
    }

    int EndStatus()
    {
        EXPECT_TRUE(waitForEnd(*m_last));
        return m_last->exitStatus() == QProcess::NormalExit ? m_last->exitCode() : -1;
    }
};

TEST_F(PreviewRoadE2ETest, ApplyWithF2SavesTheCapture)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    // Titled after the reserved output file.
    const QString name = WindowName(preview).section(QStringLiteral(" - Veltor Snapwright"), 0, 0);
    EXPECT_FALSE(name.isEmpty());

    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    ASSERT_EQ(EndStatus(), 0) << m_last->readAllStandardError().data();
    const QStringList captures = m_home.captures();
    ASSERT_EQ(captures.size(), 1);
    EXPECT_TRUE(captures.first().startsWith(name)) << captures.first().toStdString();
    const QImage saved(m_home.captureFolder() + u'/' + captures.first());
    EXPECT_EQ(saved.size(), QSize(1920, 1080));
}

TEST_F(PreviewRoadE2ETest, CancelWithF3SavesNothing)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    programtest::typeKeyInto(preview, QStringLiteral("F3"));
    // A cancelled one-shot capture ends with status 1 and no file.
    EXPECT_EQ(EndStatus(), 1);
    EXPECT_TRUE(m_home.captures().isEmpty());
    EXPECT_TRUE(m_last->readAllStandardOutput().trimmed().isEmpty());
}

TEST_F(PreviewRoadE2ETest, FullScreenEndsOnAKeyAndTheWindowManagerCloseCancels)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    const qint64 pid = m_last->processId();
    const QStringList before = programtest::visibleWindows(pid);
    programtest::typeKeyInto(preview, QStringLiteral("F11"));
    QString full;
    ASSERT_TRUE(waitFor([&] {
        for (const QString& window : programtest::visibleWindows(pid))
            if (!before.contains(window))
                full = window;
        return !full.isEmpty();
    }));
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("space") });
    EXPECT_TRUE(waitFor([&] { return !programtest::visibleWindows(pid).contains(full); }));

    // The window manager's close, as its caption button or Alt+F4 give it.
    programtest::typeKeyInto(preview, QStringLiteral("alt+F4"));
    EXPECT_EQ(EndStatus(), 1);
    EXPECT_TRUE(m_home.captures().isEmpty());
}

} // namespace
