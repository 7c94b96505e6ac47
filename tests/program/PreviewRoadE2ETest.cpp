#include "platform/x11/RootGrab.h"
#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"
#include "tests/program/ProgramRun.h"
#include "tests/program/SlowRepaintWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <optional>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;
using programtest::waitForEnd;

using previewroad::PreviewRoadE2ETest;

TEST_F(PreviewRoadE2ETest, ApplyWithF2SavesTheCapture)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    // Titled after the reserved output file.
    const QString name = previewroad::windowName(preview).section(previewroad::kTitleEnd, 0, 0);
    EXPECT_FALSE(name.isEmpty());

    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    ASSERT_EQ(EndStatus(), 0) << m_last->readAllStandardError().data();
    const QStringList captures = m_home.captures();
    ASSERT_EQ(captures.size(), 1);
    EXPECT_TRUE(captures.first().startsWith(name)) << captures.first().toStdString();
    const QImage saved(m_home.captureFolder() + u'/' + captures.first());
    EXPECT_EQ(saved.size(), QSize(1920, 1080));
}

TEST_F(PreviewRoadE2ETest, EveryWayToCancelEndsAOneShotStartWithStatus1AndNoFile)
{
    for (const previewroad::CancelWay& way : previewroad::kCancelWays) {
        SCOPED_TRACE(way.name);
        const QString preview = StartWithPreview();
        ASSERT_FALSE(preview.isEmpty()) << "no preview window";
        way.cancel(preview);
        EXPECT_EQ(EndStatus(), 1);
        EXPECT_TRUE(m_home.captures().isEmpty());
        EXPECT_TRUE(m_last->readAllStandardOutput().trimmed().isEmpty());
    }
}

TEST_F(PreviewRoadE2ETest, FullScreenEndsOnAKeyAndTheWindowManagerCloseCancels)
{
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    const qint64 pid = m_last->processId();
    const QStringList before = programtest::visibleWindows(pid);
    programtest::typeKeyInto(preview, QStringLiteral("F11"));
    const QString full = previewroad::waitForNewWindow(pid, before);
    ASSERT_FALSE(full.isEmpty()) << "no full screen";
    // The whole screen, over the frame and everything else.
    EXPECT_TRUE(waitFor([&] { return previewroad::geometry(full) == QGuiApplication::primaryScreen()->geometry(); }))
        << "shown at " << previewroad::geometry(full).width() << "x" << previewroad::geometry(full).height();
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("space") });
    EXPECT_TRUE(waitFor([&] { return !programtest::visibleWindows(pid).contains(full); }));

    // The window manager's close, as its caption button or Alt+F4 give it.
    programtest::typeKeyInto(preview, QStringLiteral("alt+F4"));
    EXPECT_EQ(EndStatus(), 1);
    EXPECT_TRUE(m_home.captures().isEmpty());
}

// The capture is the root pattern with a blue rectangle on it; where the preview
// shows the rectangle tells its zoom and scroll position.
class PreviewRoadToolsE2ETest : public PreviewRoadE2ETest
{
protected:
    static constexpr QRect kBlue { 1200, 640, 400, 300 };
    static constexpr QRgb kBlueColour = qRgb(51, 102, 204);

    // The bounding box, in root coordinates, of the pixels inside `area` that are
    // exactly the rectangle's colour, and how many they are. A pixel counts with a
    // blue neighbour across and one up or down, so that a smoothed pixel of the pattern
    // that happens to be blue does not.
    static std::pair<QRect, int> BlueOnScreen(const QRect& area)
    {
        const QImage image = previewroad::grab(area);
        const auto blue = [&](int x, int y) {
            return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (kBlueColour & 0xFFFFFF);
        };
        QRect box;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (blue(x, y) && (blue(x - 1, y) || blue(x + 1, y)) && (blue(x, y - 1) || blue(x, y + 1))) {
                    box |= QRect(x, y, 1, 1);
                    ++count;
                }
        return { box.translated(area.topLeft()), count };
    }

    // Whether the screen left of and above the rectangle shows the capture pixel for
    // pixel, the capture's origin at `origin` on the root window.
    static bool ShowsCaptureAtFullSize(const QRect& blue, QPoint origin)
    {
        const QRect band(blue.left() - 60, blue.top() - 40, blue.width() + 60, 40);
        const QImage image = previewroad::grab(band);
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) {
                const QPoint capture = band.topLeft() + QPoint(x, y) - origin;
                if ((image.pixel(x, y) & 0xFFFFFF)
                    != (testsupport::RootPattern::patternPixel(capture.x(), capture.y()) & 0xFFFFFF))
                    return false;
            }
        return true;
    }

    static QImage CursorShape()
    {
        const std::optional<platform::CursorImage> cursor = platform::x11::currentCursor();
        return cursor ? cursor->image : QImage();
    }
};

TEST_F(PreviewRoadToolsE2ETest, AZoomClickThenAPanDragMoveTheCapture)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    std::optional<programtest::SlowRepaintWindow> blue(std::in_place, kBlue, kBlueColour, 0);
    ASSERT_TRUE(waitFor([&] { return blue->painted(); }));
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    // Captured: only the preview's picture of it is blue from now on.
    blue.reset();
    const QRect window = previewroad::geometry(preview);
    ASSERT_FALSE(window.isEmpty());

    // The whole screen is larger than the window: it opens fitted, smaller than 100 %.
    QRect fitted;
    ASSERT_TRUE(waitFor([&] {
        fitted = BlueOnScreen(window).first;
        return fitted.width() > 100;
    })) << "the rectangle is not in the preview";
    ASSERT_LT(fitted.width(), kBlue.width() - 20);

    // A click with the zoom tool zooms one step about the rectangle's middle; from a
    // fitted zoom between 50 and 75 % that step is past 75 %, to 100 %: the rectangle
    // whole at its own size. About the view's middle, its lower part would be out of view.
    programtest::typeKeyInto(preview, QStringLiteral("ctrl+3"));
    const QPoint click = fitted.center();
    (void)xdotest::xdotool({ QStringLiteral("mousemove"), QString::number(click.x()), QString::number(click.y()) });
    (void)xdotest::xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    std::pair<QRect, int> zoomed;
    ASSERT_TRUE(waitFor([&] {
        zoomed = BlueOnScreen(window);
        return zoomed.first.size() == kBlue.size();
    })) << "shown as "
        << zoomed.first.width() << "x" << zoomed.first.height();
    EXPECT_EQ(zoomed.second, kBlue.width() * kBlue.height());
    EXPECT_TRUE(ShowsCaptureAtFullSize(zoomed.first, zoomed.first.topLeft() - kBlue.topLeft()));

    // The pan tool: its cursor replaces the zoom tool's over the view.
    (void)xdotest::xdotool({ QStringLiteral("mousemove"), QString::number(zoomed.first.center().x()),
        QString::number(zoomed.first.center().y()) });
    const QImage zoomCursor = CursorShape();
    programtest::typeKeyInto(preview, QStringLiteral("ctrl+4"));
    ASSERT_TRUE(waitFor([&] {
        const QImage shape = CursorShape();
        return !shape.isNull() && shape != zoomCursor;
    })) << "the pan tool's cursor did not come";

    // A drag right and down: the capture follows the mouse by as many pixels.
    const QPoint drag(90, 50);
    const QPoint to = zoomed.first.center() + drag;
    (void)xdotest::xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    (void)xdotest::xdotool({ QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()) });
    (void)xdotest::xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
    QRect panned;
    EXPECT_TRUE(waitFor([&] {
        panned = BlueOnScreen(window).first;
        return panned.topLeft() == zoomed.first.topLeft() + drag;
    })) << "moved by "
        << (panned.left() - zoomed.first.left()) << "," << (panned.top() - zoomed.first.top());
    EXPECT_TRUE(ShowsCaptureAtFullSize(panned, panned.topLeft() - kBlue.topLeft()));

    programtest::typeKeyInto(preview, QStringLiteral("F3"));
    EXPECT_EQ(EndStatus(), 1);
}

} // namespace
