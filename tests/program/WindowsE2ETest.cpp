#include "tests/mainwnd/XdoTool.h"
#include "tests/program/ProgramRun.h"
#include "tests/program/ResidentProgramTest.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// The program's windows as the user sees them: where its boxes open, and whether its
// controls are drawn whole. The same tests run with the program at Qt's scale 2.
namespace {

using programtest::visibleDocks;
using programtest::visibleOtherWindows;
using programtest::waitFor;

// The client area once the window manager has stopped moving it.
QRect settledRect(const QString& window)
{
    QRect last;
    QRect now;
    (void)waitFor([&] {
        now = programtest::clientRect(window);
        const bool settled = now.isValid() && now == last;
        last = now;
        return settled;
    });
    return now;
}

QImage grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// A check box as drawn: an outline in the text colour of the light scheme around the
// window colour (and a tick, away from the corners).
struct CheckBoxOutline
{
    QRect outline;
    bool whole = false; // the bottom edge closes it
};

std::vector<CheckBoxOutline> findCheckBoxes(const QImage& image)
{
    const auto border = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            return false;
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - 30) <= 8 && std::abs(c.green() - 30) <= 8 && std::abs(c.blue() - 30) <= 8;
    };
    const auto light = [&](int x, int y) { return qGray(image.pixel(x, y)) > 200; };
    const auto run = [&](int x, int y, int dx, int dy) {
        int length = 0;
        while (border(x + length * dx, y + length * dy))
            ++length;
        return length;
    };
    std::vector<CheckBoxOutline> boxes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!border(x, y) || border(x, y - 1) || border(x - 1, y))
                continue;
            const int width = run(x, y, 1, 0);
            if (width < 8)
                continue;
            const int height = run(x, y, 0, 1);
            // Letters have no second upright under the end of their top stroke; icons
            // are not light inside near their left corners.
            if (height < width / 2 || run(x + width - 1, y, 0, 1) < width / 2 || !light(x + width / 6, y + height / 6)
                || !light(x + width / 6, y + height * 5 / 6))
                continue;
            // Where the left side ends, the bottom edge runs across.
            const int bottom = y + height - 1;
            int across = 0;
            for (int i = 0; i < width; ++i)
                across += border(x + i, bottom) ? 1 : 0;
            boxes.push_back({ QRect(x, y, width, height), across * 10 >= width * 9 });
        }
    return boxes;
}

class WindowsE2ETest : public programtest::ResidentProgramTest
{
protected:
    // The resident instance with its widget kept in place, and the window that
    // `switchName` opens.
    QString openWindow(const QString& switchName)
    {
        startResidentWithWidget();
        const QStringList before = visibleOtherWindows(m_resident->processId());
        handOver({ switchName });
        return programtest::waitForNewOtherWindow(m_resident->processId(), before);
    }
};

TEST_F(WindowsE2ETest, BoxesOpenCentredOnTheWindowThatAskedAndClearOfTheWidget)
{
    settleFirstStartWithOptionOff("Auto-Hide Capture Widget");
    startResidentWithWidget();
    const qint64 pid = m_resident->processId();
    const QRect widget = settledRect(visibleDocks(pid).first());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // The main window asks, none of the program's windows is active: the box opens on
    // the screen, not on the widget.
    handOver({ QStringLiteral("-profile"), QStringLiteral("Nope") });
    QString box = programtest::waitForNewOtherWindow(pid, {});
    ASSERT_FALSE(box.isEmpty());
    QRect boxRect = settledRect(box);
    EXPECT_FALSE(boxRect.intersects(widget)) << "the box opens on the widget";
    EXPECT_TRUE(screen.contains(boxRect)) << "the box leaves the screen";
    programtest::typeKeyInto(box, QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return visibleOtherWindows(pid).isEmpty(); }));

    // With the history window active, away from the screen's centre, the box opens
    // centred on it.
    handOver({ QStringLiteral("-history") });
    const QString history = programtest::waitForNewOtherWindow(pid, {});
    ASSERT_FALSE(history.isEmpty());
    (void)xdotest::xdotool({ QStringLiteral("windowmove"), history, QStringLiteral("40"), QStringLiteral("60") });
    (void)xdotest::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), history });
    ASSERT_TRUE(waitFor([&] {
        return xdotest::xdotool({ QStringLiteral("getactivewindow") }).trimmed().toULongLong() == history.toULongLong();
    }));
    const QRect historyRect = settledRect(history);
    handOver({ QStringLiteral("-profile"), QStringLiteral("Nope") });
    box = programtest::waitForNewOtherWindow(pid, { history });
    ASSERT_FALSE(box.isEmpty());
    boxRect = settledRect(box);
    EXPECT_LE((boxRect.center() - historyRect.center()).manhattanLength(), 6)
        << "box " << boxRect.center().x() << "," << boxRect.center().y() << ", history window "
        << historyRect.center().x() << "," << historyRect.center().y();
    programtest::typeKeyInto(box, QStringLiteral("Return"));
}

TEST_F(WindowsE2ETest, EveryCheckBoxOfTheOptionsWindowIsWhole)
{
    const QString options = openWindow(QStringLiteral("-options"));
    ASSERT_FALSE(options.isEmpty());
    const QRect area = settledRect(options);
    std::vector<CheckBoxOutline> boxes;
    // The first page has several yes-or-no options; wait until they are drawn.
    ASSERT_TRUE(waitFor([&] {
        boxes = findCheckBoxes(grab(area));
        return boxes.size() >= 3;
    }));
    for (const CheckBoxOutline& box : boxes)
        EXPECT_TRUE(box.whole) << "the check box at " << box.outline.x() << "," << box.outline.y() << " ("
                               << box.outline.width() << " wide) has lost its bottom edge";
}

TEST_F(WindowsE2ETest, TheInfoWindowsTilesKeepTheSameMarginLeftAndRight)
{
    const QString info = openWindow(QStringLiteral("-info"));
    ASSERT_FALSE(info.isEmpty());
    const QRect area = settledRect(info);
    QImage image;
    int tilesRow = -1;
    int left = 0;
    int right = 0;
    // The row that crosses the most tiles: the one where least of the background shows.
    ASSERT_TRUE(waitFor([&] {
        image = grab(area);
        const QColor background = image.pixelColor(1, image.height() - 2);
        const auto differs = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                + std::abs(c.blue() - background.blue())
                > 30;
        };
        int most = 0;
        for (int y = 0; y < image.height(); ++y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += differs(x, y) ? 1 : 0;
            if (count > most) {
                most = count;
                tilesRow = y;
            }
        }
        if (most < image.width() / 2)
            return false;
        left = 0;
        while (!differs(left, tilesRow))
            ++left;
        right = 0;
        while (!differs(image.width() - 1 - right, tilesRow))
            ++right;
        return true;
    }));
    EXPECT_GT(left, 0);
    EXPECT_LE(std::abs(left - right), 2) << "left margin " << left << ", right margin " << right;
}

} // namespace
