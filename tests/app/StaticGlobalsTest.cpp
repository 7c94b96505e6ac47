#include "app/StaticGlobals.h"

#include "platform/Message.h"

#include <gtest/gtest.h>

TEST(StaticGlobalsTest, SharedTextsAndIds)
{
    EXPECT_EQ(MAIN_WND_CLASS_NAME, QStringLiteral("624E7838-66B2-4D53-8C2E-FD8E82ABE106"));
    EXPECT_EQ(CF_PREFERRED_DROPEFFECT, platform::registerClipboardFormat(QStringLiteral("Preferred DropEffect")));
    EXPECT_EQ(AppStrings::DefaultFileNameTemplate, QStringLiteral("ScreenShot %m-%d-%y at %I.%M.%S %p.png"));
    EXPECT_EQ(AppStrings::AreaSizePresets.size(), 8);
    EXPECT_TRUE(AppStrings::AreaSizePresets.contains(QStringLiteral("1024x762")));
    EXPECT_EQ(AppStrings::AccentColorNames.size(), 10);
    EXPECT_EQ(AppStrings::AccentColorNames.first(), QStringLiteral("Blue"));
    EXPECT_EQ(AppStrings::AccentColorNames.last(), QStringLiteral("Teal"));
}

TEST(StaticGlobalsTest, HandleSizesScaleWithTheSmallIconWidth)
{
    struct Case { int iconWidth; int handleSize; };
    for (const Case c : {Case{16, 4}, Case{20, 4}, Case{24, 4}, Case{32, 8}, Case{48, 12}}) {
        SCOPED_TRACE(c.iconWidth);
        UpdateDiagramMetrics(c.iconWidth);
        EXPECT_EQ(DiagramMetrics().smallIconWidth, c.iconWidth);
        EXPECT_EQ(DiagramMetrics().selectionHandleSize, c.handleSize);
        EXPECT_EQ(DiagramMetrics().trackerHandleSize, c.handleSize);
    }
    UpdateDiagramMetrics(16);
}
