#include "tests/program/PreviewRoad.h"
#include "tests/program/ProgramRun.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

// The name a previewed capture will be saved under is held for it while the preview is
// open, with nothing in the capture folder until the picture is written.
namespace {

using previewroad::PreviewRoadE2ETest;

class ReservedNameE2ETest : public PreviewRoadE2ETest
{
protected:
    void SetUp() override
    {
        PreviewRoadE2ETest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One name for every capture, whatever the minute.
        ASSERT_EQ(runToEnd({ QStringLiteral("-nosplash"), QStringLiteral("-file"), QStringLiteral("Shot"),
                      QStringLiteral("-exit") }),
            0);
    }

    // Every entry of the capture folder, hidden ones included.
    QStringList everythingInTheCaptureFolder() const
    {
        return QDir(m_home.captureFolder())
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_F(ReservedNameE2ETest, ThePreviewedCapturesNameIsHeldWithoutAFileAndTheNextCaptureTakesAnother)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    std::unique_ptr<QProcess> first = std::move(m_last);
    EXPECT_EQ(everythingInTheCaptureFolder(), QStringList {}) << "an empty file stands in the capture folder";

    // A capture made meanwhile does not take the held name.
    EXPECT_EQ(runToEnd({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash") }), 0)
        << m_last->readAllStandardError().data();
    EXPECT_EQ(everythingInTheCaptureFolder(), QStringList { QStringLiteral("Shot 001.PNG") });

    m_last = std::move(first);
    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    EXPECT_EQ(EndStatus(), 0) << m_last->readAllStandardError().data();
    EXPECT_EQ(everythingInTheCaptureFolder(), (QStringList { QStringLiteral("Shot 001.PNG"), QStringLiteral("Shot.PNG") }));
}

TEST_F(ReservedNameE2ETest, AProgramKilledWhileItsPreviewIsOpenLeavesNothingInTheCaptureFolder)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    ::kill(pid_t(m_last->processId()), SIGKILL);
    EXPECT_EQ(EndStatus(), -1);
    EXPECT_EQ(everythingInTheCaptureFolder(), QStringList {});
    // The name is free again.
    EXPECT_EQ(runToEnd({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash") }), 0)
        << m_last->readAllStandardError().data();
    EXPECT_EQ(everythingInTheCaptureFolder(), QStringList { QStringLiteral("Shot.PNG") });
}

} // namespace
