#include "tests/program/PreviewRoad.h"

#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

#include <array>

namespace previewroad {

using testsupport::RootPattern;

QString windowName(const QString& window)
{
    return xdotest::xdotool({ QStringLiteral("getwindowname"), window }).trimmed();
}

QRect geometry(const QString& window)
{
    // xwininfo: xdotool's position counts the frame's offset twice under a reparenting
    // window manager.
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
    EXPECT_TRUE(xwininfo.waitForFinished(programtest::kDeadlineMs));
    QRect area;
    for (const QString& line : QString::fromLatin1(xwininfo.readAllStandardOutput()).split(u'\n')) {
        const QString value = line.section(u':', 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X")))
            area.moveLeft(value.toInt());
        else if (line.contains(QLatin1String("Absolute upper-left Y")))
            area.moveTop(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Width:")))
            area.setWidth(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Height:")))
            area.setHeight(value.toInt());
    }
    return area;
}

QImage grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString waitForPreview(qint64 pid)
{
    QString preview;
    (void)programtest::waitFor([&] {
        for (const QString& window : programtest::visibleOtherWindows(pid))
            if (windowName(window).endsWith(kTitleEnd))
                preview = window;
        return !preview.isEmpty();
    });
    return preview;
}

QString waitForNewWindow(qint64 pid, const QStringList& before)
{
    QString found;
    (void)programtest::waitFor([&] {
        for (const QString& window : programtest::visibleWindows(pid))
            if (!before.contains(window))
                found = window;
        return !found.isEmpty();
    });
    return found;
}

QImage patternImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, RootPattern::patternPixel(x, y));
    return image;
}

namespace {

bool same(QRgb a, QRgb b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// The pattern position shown at `at` in `image`: the one whose square around it matches.
std::optional<QPoint> patternPositionAt(const QImage& image, QPoint at, QSize screen)
{
    constexpr int kHalf = 4;
    const QRgb wanted = image.pixel(at);
    for (int y = kHalf; y < screen.height() - kHalf; ++y)
        for (int x = kHalf; x < screen.width() - kHalf; ++x) {
            if (!same(RootPattern::patternPixel(x, y), wanted))
                continue;
            bool all = true;
            for (int dy = -kHalf; all && dy <= kHalf; ++dy)
                for (int dx = -kHalf; all && dx <= kHalf; ++dx)
                    all = image.rect().contains(at + QPoint(dx, dy))
                        && same(image.pixel(at + QPoint(dx, dy)), RootPattern::patternPixel(x + dx, y + dy));
            if (all)
                return QPoint(x, y);
        }
    return std::nullopt;
}

} // namespace

std::optional<ShownPattern> patternShownIn(const QRect& window)
{
    const QImage image = grab(window);
    const QPoint middle(image.width() / 2, image.height() / 2);
    const std::optional<QPoint> position
        = patternPositionAt(image, middle, QGuiApplication::primaryScreen()->geometry().size());
    if (!position)
        return std::nullopt;
    const QPoint shift = middle - *position; // image pixel of the pattern's (0, 0)
    const auto shows = [&](int x, int y) {
        return image.rect().contains(x, y)
            && same(image.pixel(x, y), RootPattern::patternPixel(x - shift.x(), y - shift.y()));
    };
    // The run along the middle row, then as many rows above and below as match over it.
    int left = middle.x();
    int right = middle.x();
    while (shows(left - 1, middle.y()))
        --left;
    while (shows(right + 1, middle.y()))
        ++right;
    const auto rowShows = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (!shows(x, y))
                return false;
        return true;
    };
    int top = middle.y();
    int bottom = middle.y();
    while (rowShows(top - 1))
        --top;
    while (rowShows(bottom + 1))
        ++bottom;
    return ShownPattern { window.topLeft() + shift,
        QRect(QPoint(left, top), QPoint(right, bottom)).translated(window.topLeft()) };
}

int pixelsOffPattern(const QRect& area, QPoint origin)
{
    const QImage image = grab(area);
    int off = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint pattern = area.topLeft() + QPoint(x, y) - origin;
            if (!same(image.pixel(x, y), RootPattern::patternPixel(pattern.x(), pattern.y())))
                ++off;
        }
    return off;
}

namespace {

// The window manager's frame around the window: left, right, top, bottom.
std::array<int, 4> frameExtents(const QString& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS") });
    EXPECT_TRUE(xprop.waitForFinished(programtest::kDeadlineMs));
    const QStringList values
        = QString::fromLatin1(xprop.readAllStandardOutput()).section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    std::array<int, 4> extents {};
    for (std::size_t i = 0; i < extents.size() && i < std::size_t(values.size()); ++i)
        extents[i] = values.at(int(i)).trimmed().toInt();
    return extents;
}

void clickCloseButton(const QString& preview)
{
    (void)xdotest::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), preview });
    // The rightmost button of the title bar, about as wide as the bar is high.
    const QRect window = geometry(preview);
    const auto [left, right, top, bottom] = frameExtents(preview);
    xdotest::moveMouse(QPoint(window.right() + right - top / 2, window.top() - top / 2));
    (void)xdotest::xdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

} // namespace

const CancelWay kCancelWays[3] = {
    { "F3", [](const QString& preview) { programtest::typeKeyInto(preview, QStringLiteral("F3")); } },
    { "Alt+F4", [](const QString& preview) { programtest::typeKeyInto(preview, QStringLiteral("alt+F4")); } },
    { "close button", clickCloseButton },
};

void PreviewRoadE2ETest::SetUp()
{
    ProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    MakeFirstStart();
}

QString PreviewRoadE2ETest::StartWithPreview()
{
    m_last = m_home.start({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
        QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no"),
        QStringLiteral("-preview"), QStringLiteral("yes") });
    return waitForPreview(m_last->processId());
}

int PreviewRoadE2ETest::EndStatus()
{
    EXPECT_TRUE(programtest::waitForEnd(*m_last));
    return m_last->exitStatus() == QProcess::NormalExit ? m_last->exitCode() : -1;
}

void PreviewRoadE2ETest::ApplyAndExpectThePatternSaved(const QString& preview)
{
    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    ASSERT_EQ(EndStatus(), 0) << m_last->readAllStandardError().data();
    const QStringList captures = m_home.captures();
    ASSERT_EQ(captures.size(), 1);
    EXPECT_EQ(QImage(m_home.captureFolder() + u'/' + captures.first()).convertToFormat(QImage::Format_RGB32),
        patternImage(QGuiApplication::primaryScreen()->size()))
        << "the saved file is not the capture as taken";
}

} // namespace previewroad
