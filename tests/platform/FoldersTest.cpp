#include "platform/Folders.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(FoldersTest, FoldersFollowTheXdgVariables)
{
    const QString home = testsupport::homeFolder();
    EXPECT_EQ(platform::folders::applicationData(), home + QStringLiteral("/.config/Veltor/Snapwright"));
    EXPECT_EQ(platform::folders::localApplicationData(), home + QStringLiteral("/.local/share/Veltor/Snapwright"));
    EXPECT_EQ(platform::folders::pictures(), home + QStringLiteral("/Pictures"));
    EXPECT_EQ(platform::folders::runtime(), home + QStringLiteral("/runtime"));
}
