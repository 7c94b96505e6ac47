// exit() called while other threads wait ends the process with the status asked for.
#include "tests/support/TestPaths.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(ExitWithWaitersTest, TheProcessEndsWithTheStatusAskedFor)
{
    const struct
    {
        const char* mode;
        int status;
        QByteArray printed;
    } cases[] = {
        { "hub", 1, {} }, // the events' shared state outlives the exit handlers
        // No exit handler runs behind a MidRunExit; its action runs first.
        { "guard", 3, "released\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QProcess child;
        child.start(QString::fromUtf8(testsupport::kExitWithWaitersChild), { QString::fromLatin1(c.mode) });
        ASSERT_TRUE(child.waitForStarted(30000));
        // Generous for a sanitised build on a busy machine; it ends at once when it ends.
        const bool ended = child.waitForFinished(30000);
        if (!ended)
            child.kill();
        ASSERT_TRUE(ended) << "still running";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), c.status) << child.readAllStandardError().toStdString();
        EXPECT_EQ(child.readAllStandardOutput(), c.printed);
    }
}

} // namespace
