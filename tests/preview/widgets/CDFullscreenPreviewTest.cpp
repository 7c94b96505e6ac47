#include "preview/widgets/CDFullscreenPreview.h"

#include "tests/diagram/view/ViewFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(FullscreenPreviewLayoutTest, DrawingIsFittedDownAndCentredNeverEnlarged)
{
    struct Case
    {
        const char* name;
        QRect client;
        QSize image;
        QRect placed;
    };
    const Case cases[] = {
        { "smaller: own size, centred", { 0, 0, 1920, 1080 }, { 800, 600 }, { 560, 240, 800, 600 } },
        { "exactly the monitor", { 0, 0, 1920, 1080 }, { 1920, 1080 }, { 0, 0, 1920, 1080 } },
        { "twice as large: halved", { 0, 0, 1920, 1080 }, { 3840, 2160 }, { 0, 0, 1920, 1080 } },
        { "tall: height fits", { 0, 0, 1920, 1080 }, { 1920, 2160 }, { 480, 0, 960, 1080 } },
        { "wide: width fits", { 0, 0, 1920, 1080 }, { 3840, 960 }, { 0, 300, 1920, 480 } },
        // (101 - 50) / 2 = 25.5 truncates to 25.
        { "odd room truncates", { 0, 0, 101, 100 }, { 50, 50 }, { 25, 25, 50, 50 } },
        { "client offset", { 10, 20, 100, 100 }, { 40, 20 }, { 40, 60, 40, 20 } },
        // s = 0.5: 50.5 x 100, left 74.75 -> 74, right 74 + 50.5 -> 124.
        { "fractional size truncates", { 0, 0, 200, 100 }, { 101, 200 }, { 74, 0, 50, 100 } },
        // s = 0.375: 150 x 75, top 12.5 -> 12.
        { "three eighths", { 0, 0, 150, 100 }, { 400, 200 }, { 0, 12, 150, 75 } },
        { "empty image", { 0, 0, 100, 100 }, { 0, 0 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitCentred(c.client, c.image), c.placed);
    }
}

} // namespace

namespace {

class FullscreenPreviewCreateTest : public viewtest::ViewTest
{
};

TEST_F(FullscreenPreviewCreateTest, FailsWithoutViewFrameOrGrabAndMakesNoWindow)
{
    {
        CDFullscreenPreview preview;
        EXPECT_EQ(preview.Create(nullptr), 0);
        EXPECT_EQ(preview.windowHandle(), nullptr);
    }
    {
        // The view is a window of its own: there is no frame above it.
        CDFullscreenPreview preview;
        EXPECT_EQ(preview.Create(view.get()), 0);
        EXPECT_EQ(preview.GetFrame(), nullptr);
        EXPECT_EQ(preview.windowHandle(), nullptr);
    }
    {
        // Inside a frame, but without an X display the monitor cannot be grabbed.
        QWidget frame;
        view->setParent(&frame);
        CDFullscreenPreview preview;
        EXPECT_EQ(preview.Create(view.get()), 0);
        EXPECT_EQ(preview.GetFrame(), &frame);
        EXPECT_EQ(preview.GetDrawingImage(), nullptr);
        EXPECT_EQ(preview.windowHandle(), nullptr);
        view->setParent(nullptr);
    }
}

} // namespace
