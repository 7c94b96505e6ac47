#include "capture/NameReservation.h"

#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(NameReservationTest, AHeldNameIsTakenForEveryOtherCaptureWithNothingInItsFolder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Shot.PNG"));
    {
        capture::NameReservation first;
        ASSERT_TRUE(first.Take(path));
        EXPECT_TRUE(first.IsHeld());
        EXPECT_TRUE(capture::IsCaptureNameTaken(path));
        EXPECT_EQ(everythingIn(folder.path()), QStringList {});

        // Another session of the same program is kept off it as another program is.
        capture::NameReservation second;
        EXPECT_FALSE(second.Take(path));
        EXPECT_FALSE(second.IsHeld());
        ASSERT_TRUE(second.Take(folder.filePath(QStringLiteral("Other.PNG"))));

        first.Release();
        EXPECT_FALSE(capture::IsCaptureNameTaken(path));
        EXPECT_TRUE(second.Take(path)) << "free once let go";
    }
    // Letting go leaves nothing behind, in the runtime folder either.
    EXPECT_EQ(everythingIn(testsupport::homeFolder() + QStringLiteral("/runtime/capture-names")), QStringList {});
}

TEST(NameReservationTest, AHolderThatDiesLetsTheNameGo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Shot.PNG"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        capture::NameReservation held;
        const char taken = held.Take(path) && held.IsHeld() ? 1 : 0;
        (void)::write(ready[1], &taken, 1);
        for (;;)
            ::pause();
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(capture::IsCaptureNameTaken(path));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_FALSE(capture::IsCaptureNameTaken(path));
    capture::NameReservation next;
    EXPECT_TRUE(next.Take(path));
    EXPECT_TRUE(next.IsHeld());
    EXPECT_EQ(everythingIn(folder.path()), QStringList {});
}

} // namespace
