#include "app/CVersionInfo.h"

#include "platform/VersionBlock.h"

#include <gtest/gtest.h>

TEST(CVersionInfoTest, ReadsTheProgramsIdentity)
{
    CVersionInfo info;
    ASSERT_TRUE(info.Read());
    EXPECT_EQ(info.m_valid, 1);
    EXPECT_EQ(info.m_productName, QStringLiteral("Veltor Snapwright"));
    EXPECT_EQ(info.m_internalName, QStringLiteral("Snapwright"));
    EXPECT_EQ(info.m_productVersion, QString::fromLatin1(platform::kProductVersion));
    EXPECT_EQ(info.m_productVersion.split(u'.').size(), 3);
    EXPECT_EQ(info.m_fileVersion, info.m_productVersion);
    EXPECT_EQ(info.m_translation, 0x040904B0u);
    EXPECT_EQ(info.m_languageName, QStringLiteral("English (United States)"));
    EXPECT_EQ(info.m_fixedInfo[0], 0xFEEF04BDu);
    EXPECT_EQ(info.m_fixedInfo[2], platform::kVersionMajor << 16 | platform::kVersionMinor);
    EXPECT_TRUE(info.m_comments.isEmpty()); // not in the block
}

TEST(CVersionInfoTest, BlockWithoutTranslationReadsTheLatin1Table)
{
    platform::VersionBlock block;
    block.strings[QStringLiteral("\\StringFileInfo\\040904E4\\ProductName")] = QStringLiteral("Latin");
    block.strings[QStringLiteral("\\StringFileInfo\\040904B0\\ProductName")] = QStringLiteral("Unicode");
    CVersionInfo info;
    ASSERT_TRUE(info.Read(&block));
    EXPECT_EQ(info.m_translation, 0u);
    EXPECT_TRUE(info.m_languageName.isEmpty());
    EXPECT_EQ(info.m_productName, QStringLiteral("Latin"));
    EXPECT_TRUE(info.m_internalName.isEmpty()); // a missing key leaves its text empty
}

TEST(CVersionInfoTest, ProgramWithoutABlockFailsWithEverythingEmpty)
{
    CVersionInfo info;
    ASSERT_TRUE(info.Read());
    EXPECT_FALSE(info.Read(nullptr));
    EXPECT_EQ(info.m_valid, 0);
    EXPECT_TRUE(info.m_productName.isEmpty());
    EXPECT_EQ(info.m_translation, 0u);
    EXPECT_EQ(info.m_fixedInfo[0], 0u);
}
