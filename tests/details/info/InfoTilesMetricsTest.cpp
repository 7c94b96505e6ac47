#include "details/info/InfoTilesMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoTilesMetricsTest, SmallIconWidthPicksIconsAndMargin)
{
    struct Case
    {
        int smallIconWidth;
        int margin;
        int icons[4];
    };
    const Case cases[] = {
        { 16, 16, { 489, 492, 495, 498 } },
        { 19, 16, { 489, 492, 495, 498 } },
        { 20, 20, { 490, 493, 496, 499 } },
        { 23, 20, { 490, 493, 496, 499 } },
        { 24, 24, { 491, 494, 497, 500 } },
        { 32, 24, { 491, 494, 497, 500 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smallIconWidth);
        const InfoTilesMetrics metrics = ComputeInfoTilesMetrics(c.smallIconWidth, 13);
        EXPECT_EQ(metrics.margin, c.margin);
        const auto specs = InfoTileSpecs(QStringLiteral("P"), metrics);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(specs[size_t(i)].iconId, c.icons[i]);
    }
}

TEST(InfoTilesMetricsTest, SquareAndFrameFollowTheFontHeight)
{
    // h = 13: 10 * 13 + 10 by 9 * 13 + 10; the frame holds four squares with a margin of 16
    // on either side and between them (5 * 16), by 3.5 * 127.
    const InfoTilesMetrics metrics = ComputeInfoTilesMetrics(16, -13);
    EXPECT_EQ(metrics.square, QSize(140, 127));
    EXPECT_EQ(InfoFrameClientSize(metrics), QSize(640, 444));
    const InfoTilesMetrics large = ComputeInfoTilesMetrics(24, 20);
    EXPECT_EQ(large.square, QSize(210, 190));
    EXPECT_EQ(InfoFrameClientSize(large), QSize(960, 665));
}

TEST(InfoTilesMetricsTest, TilesAreAboutUpdatesContactAndHelp)
{
    const auto specs = InfoTileSpecs(QStringLiteral("Veltor Snapwright"), ComputeInfoTilesMetrics(16, 13));
    EXPECT_EQ(specs[0].text, QStringLiteral("About"));
    EXPECT_EQ(specs[0].commandId, 25025);
    EXPECT_EQ(specs[0].description, QStringLiteral("About Veltor Snapwright"));
    EXPECT_EQ(specs[1].text, QStringLiteral("Check For Updates"));
    EXPECT_EQ(specs[1].commandId, 25026);
    EXPECT_EQ(specs[1].description, QStringLiteral("Check the latest updates available for Veltor Snapwright."));
    EXPECT_EQ(specs[2].text, QStringLiteral("Contact Us"));
    EXPECT_EQ(specs[2].commandId, 25027);
    EXPECT_EQ(specs[2].description,
        QStringLiteral("Lets us know if you need help, or how we can make Veltor Snapwright better."));
    EXPECT_EQ(specs[3].text, QStringLiteral("Help"));
    EXPECT_EQ(specs[3].commandId, 25023);
    EXPECT_EQ(specs[3].description, QStringLiteral("Get help using Veltor Snapwright"));
}

} // namespace
