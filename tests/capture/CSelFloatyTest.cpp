#include "capture/selection/CSelFloaty.h"

#include "capture/selection/AreaCommands.h"
#include "tests/capture/SelectionFakes.h"

#include <gtest/gtest.h>

namespace {

using capture::TrackRect;

QImage strip(int iconSize)
{
    QImage image(3 * iconSize, iconSize, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image;
}

TEST(CSelFloatyTest, PanelSizeFollowsTheIconStrip)
{
    // s icons, margin g = s / 4, cell c = s + 2g: 3c + 4g wide, c + 2g high.
    struct Case
    {
        int smallIconWidth;
        int resource;
        int icon;
        QSize panel;
    };
    const Case cases[] = { { 16, 238, 16, { 88, 32 } }, { 20, 239, 20, { 110, 40 } }, { 24, 240, 24, { 132, 48 } },
        { 32, 240, 24, { 132, 48 } } };
    testsupport::FakeTrackerHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smallIconWidth);
        EXPECT_EQ(CSelFloaty::StripResource(c.smallIconWidth), c.resource);
        CSelFloaty panel(host, c.smallIconWidth, 32, strip(c.icon));
        EXPECT_EQ(panel.PanelSize(), c.panel);
    }
}

TEST(CSelFloatyTest, PanelSitsAboveTheReleasePointInsideTheScreen)
{
    struct Case
    {
        const char* name;
        QPoint point;
        TrackRect expected;
    };
    const Case cases[] = {
        { "a cursor height above, centred", { 500, 400 }, { 456, 336, 544, 368 } },
        { "below when there is no room above", { 500, 40 }, { 456, 72, 544, 104 } },
        { "kept off the left edge", { 10, 400 }, { 0, 336, 88, 368 } },
        { "kept off the right edge", { 990, 400 }, { 912, 336, 1000, 368 } },
    };
    testsupport::FakeTrackerHost host;
    CSelFloaty panel(host, 16, 32, strip(16));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.Place(c.point);
        EXPECT_EQ(panel.GetRect(), c.expected);
    }
}

class PlacedPanel : public ::testing::Test
{
protected:
    void SetUp() override { m_panel.Place({ 500, 400 }); } // (456, 336, 544, 368)

    testsupport::FakeTrackerHost m_host;
    CSelFloaty m_panel { m_host, 16, 32, strip(16) };
};

TEST_F(PlacedPanel, ButtonsCoverTheirCellsBoundsIncluded)
{
    // Cells of 24 with 4 between them: x 460..484, 488..512, 516..540; y 340..364.
    const std::pair<QPoint, int> cases[] = { { { 460, 340 }, 0 }, { { 484, 364 }, 0 }, { { 486, 350 }, -1 },
        { { 488, 350 }, 1 }, { { 540, 350 }, 2 }, { { 542, 350 }, -1 }, { { 470, 338 }, -1 }, { { 470, 366 }, -1 } };
    for (const auto& [point, button] : cases) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        EXPECT_EQ(m_panel.ButtonAt(point), button);
    }
}

TEST_F(PlacedPanel, ClickGivesTheButtonsCommandAndResetBetweenButtons)
{
    struct Case
    {
        const char* name;
        QPoint point;
        bool inside;
        int command;
    };
    const Case cases[] = {
        { "Apply", { 470, 350 }, true, ID_AREA_APPLY },
        { "Reset", { 500, 350 }, true, ID_AREA_RESET },
        { "Cancel", { 530, 350 }, true, ID_AREA_CANCEL },
        { "between two buttons", { 486, 350 }, true, ID_AREA_RESET },
        { "in the margin", { 458, 337 }, true, ID_AREA_RESET },
        { "outside", { 600, 350 }, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int command = 0;
        EXPECT_EQ(m_panel.OnClick(c.point, command), c.inside);
        EXPECT_EQ(command, c.command);
    }
}

TEST_F(PlacedPanel, ToolTipsNameEachButton)
{
    struct Case
    {
        QPoint point;
        QString text;
        QString description;
    };
    const Case cases[] = {
        { { 470, 350 }, "Apply (Enter)", "Apply the selected area" },
        { { 500, 350 }, "Reset (F5)", "Reset the selected area" },
        { { 530, 350 }, "Cancel (Esc)", "Cancel the area selection" },
        { { 486, 350 }, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString text = QStringLiteral("old");
        QString description = QStringLiteral("old");
        EXPECT_EQ(m_panel.GetButtonToolTip(c.point, text, description), !c.text.isEmpty());
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(description, c.description);
    }
}

TEST(CSelFloatyTest, OpacityFadesInStepsOfTheCursorHeight)
{
    const std::pair<int, double> cases[] = { { 0, 0.75 }, { 31, 0.75 }, { 32, 0.5 }, { 63, 0.5 }, { 64, 0.35 },
        { 96, 0.25 }, { 128, 0.2 }, { 160, 0.2 }, { 191, 0.2 }, { 192, 0.1 }, { 383, 0.1 }, { 384, 0.0 },
        { 5000, 0.0 } };
    for (const auto& [distance, opacity] : cases) {
        SCOPED_TRACE(distance);
        EXPECT_DOUBLE_EQ(CSelFloaty::FadeOpacity(distance, 32), opacity);
    }
}

TEST_F(PlacedPanel, HoverMakesButtonsHotAndFadesWithTheLargerDistance)
{
    m_panel.UpdateHover({ 470, 350 });
    EXPECT_EQ(m_panel.GetHot(), 0);
    EXPECT_DOUBLE_EQ(m_panel.GetOpacity(), 1.0);
    m_panel.UpdateHover({ 486, 350 }); // between buttons the hot one stays
    EXPECT_EQ(m_panel.GetHot(), 0);
    m_panel.UpdateHover({ 530, 350 });
    EXPECT_EQ(m_panel.GetHot(), 2);

    // Five cursor heights below, and a little to the side: the larger distance counts.
    m_panel.UpdateHover({ 550, 368 + 160 });
    EXPECT_EQ(m_panel.GetHot(), -1);
    EXPECT_DOUBLE_EQ(m_panel.GetOpacity(), 0.2);
    m_panel.UpdateHover({ 500, 368 + 12 * 32 });
    EXPECT_DOUBLE_EQ(m_panel.GetOpacity(), 0.0);
    m_panel.UpdateHover({ 456 - 40, 350 });
    EXPECT_DOUBLE_EQ(m_panel.GetOpacity(), 0.5);
}

TEST_F(PlacedPanel, HoverChangesRedrawOnlyAVisiblePanel)
{
    m_host.m_redrawn.clear();
    m_panel.UpdateHover({ 470, 350 });
    EXPECT_EQ(m_host.m_redrawn.size(), 1u);
    m_panel.UpdateHover({ 472, 350 });
    EXPECT_EQ(m_host.m_redrawn.size(), 1u) << "nothing changed";

    m_panel.SetVisible(false);
    m_host.m_redrawn.clear();
    m_panel.UpdateHover({ 530, 350 });
    EXPECT_TRUE(m_host.m_redrawn.empty());
    EXPECT_EQ(m_panel.GetHot(), 2);
}

} // namespace
