#include "tests/program/PreviewRoad.h"

#include <gtest/gtest.h>

namespace {

using previewroad::PreviewRoadE2ETest;

// A one-shot start ended by SIGTERM (a logout, a script's timeout) while its preview waits
// for the user: no file was saved, and the status says so.
TEST_F(PreviewRoadE2ETest, AOneShotEndedBySigtermWhileItsPreviewIsOpenEndsWithStatusOneAndSavesNothing)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    m_last->terminate();
    EXPECT_EQ(EndStatus(), 1);
    EXPECT_TRUE(m_last->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(m_home.captures().isEmpty());
}

} // namespace
