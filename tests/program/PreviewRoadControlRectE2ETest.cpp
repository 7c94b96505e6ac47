#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;

// The outline and handles of a control rectangle.
constexpr QRgb kControlRectColour = qRgb(0xDA, 0x29, 0x28);

// Whether the screen shows a handle near `at`: a 3 x 3 block of the control rectangle's
// colour within four pixels, which no smoothed pixel of the pattern makes.
bool ShowsHandleNear(QPoint at)
{
    constexpr int kReach = 4;
    const QImage image
        = previewroad::grab(QRect(at - QPoint(kReach + 1, kReach + 1), QSize(2 * kReach + 3, 2 * kReach + 3)));
    const auto control = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == (kControlRectColour & 0xFFFFFF); };
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            bool block = true;
            for (int dy = -1; block && dy <= 1; ++dy)
                for (int dx = -1; block && dx <= 1; ++dx)
                    block = control(x + dx, y + dy);
            if (block)
                return true;
        }
    return false;
}

bool ShowsHandlesAtCorners(const QRect& rect)
{
    return ShowsHandleNear(rect.topLeft()) && ShowsHandleNear(rect.topRight()) && ShowsHandleNear(rect.bottomLeft())
        && ShowsHandleNear(rect.bottomRight());
}

using PreviewRoadControlRectE2ETest = previewroad::PreviewRoadE2ETest;

TEST_F(PreviewRoadControlRectE2ETest, ADoubleClickOnTheScreenshotEditsItsControlRectangleAndApplySavesTheCapture)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    const QRect window = previewroad::geometry(preview);
    ASSERT_FALSE(window.isEmpty());
    // Well inside the fitted screenshot, which fills the view's middle.
    const QRect band(window.center() - QPoint(window.width() / 6, window.height() / 6),
        QSize(window.width() / 3, window.height() / 3));

    // Esc leaves the zoom tool for the pointer; a double-click on the screenshot shows
    // its control rectangle, and a rectangle drawn on it becomes the control rectangle.
    programtest::typeKeyInto(preview, QStringLiteral("Escape"));
    xdotest::moveMouse(window.center());
    (void)xdotest::xdotool(
        { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
            QStringLiteral("80"), QStringLiteral("1") });
    xdotest::drag(band.topLeft(), band.bottomRight());
    EXPECT_TRUE(waitFor([&] { return ShowsHandlesAtCorners(band); })) << "no control rectangle where it was drawn";

    // A second double-click ends the editing.
    xdotest::moveMouse(band.center());
    (void)xdotest::xdotool(
        { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
            QStringLiteral("80"), QStringLiteral("1") });
    EXPECT_TRUE(waitFor([&] {
        return !ShowsHandleNear(band.topLeft()) && !ShowsHandleNear(band.bottomRight());
    })) << "the control rectangle stays";

    ApplyAndExpectThePatternSaved(preview);
}

} // namespace
