#include "tests/capture/PatternImages.h"
#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"
#include "tests/program/ProgramRun.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using programtest::waitFor;

using previewroad::PreviewRoadE2ETest;

// Area and window captures that fit the preview open at 100 %: the view shows the
// capture itself as soon as the window is there, never a white canvas.
class PreviewRoadShownCaptureE2ETest : public PreviewRoadE2ETest
{
protected:
    void StartCapture(const QString& capture)
    {
        m_last = m_home.start({ capture, QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
            QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no"),
            QStringLiteral("-preview"), QStringLiteral("yes") });
        // The overlay that takes the selection or the pick.
        EXPECT_TRUE(waitFor([&] { return !programtest::visibleWindows(m_last->processId()).isEmpty(); }));
    }

    // F2 hands the capture on: a one-shot then ends with its file, which is read and
    // removed.
    QImage ApplyAndTake()
    {
        programtest::typeKeyInto(m_preview, QStringLiteral("F2"));
        EXPECT_EQ(EndStatus(), 0) << m_last->readAllStandardError().data();
        const QStringList captures = m_home.captures();
        EXPECT_EQ(captures.size(), 1);
        if (captures.size() != 1)
            return {};
        const QString path = m_home.captureFolder() + u'/' + captures.first();
        const QImage saved(path);
        QFile::remove(path);
        return saved;
    }

    QString m_preview;
};

// A framed window of this process in one flat colour.
class FlatWindow : public QWidget
{
public:
    static constexpr QRgb kColour = qRgb(0x33, 0x66, 0xCC);

    explicit FlatWindow(const QRect& area)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(area.size());
        move(area.topLeft());
        setWindowTitle(QStringLiteral("Flat"));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgb(kColour)); }
};

// The bounding box of the pixels of `colour` inside `area` (root coordinates), and their
// count.
std::pair<QRect, int> colourOnScreen(const QRect& area, QRgb colour)
{
    const QImage image = previewroad::grab(area);
    QRect box;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    return { box.translated(area.topLeft()), count };
}

TEST_F(PreviewRoadShownCaptureE2ETest, AnAreaThatFitsIsShownPixelForPixelAtOnce)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    // Small, and nearly as tall as the view.
    for (const QRect selection : { QRect(101, 201, 301, 151), QRect(300, 100, 900, 640) }) {
        SCOPED_TRACE(testing::Message() << selection.width() << "x" << selection.height());
        StartCapture(QStringLiteral("-rect"));
        const QPoint end = selection.bottomRight() + QPoint(1, 1);
        (void)xdotest::xdotool({ QStringLiteral("mousemove"), QString::number(selection.left()),
            QString::number(selection.top()), QStringLiteral("mousedown"), QStringLiteral("1"),
            QStringLiteral("mousemove"), QString::number(selection.center().x()), QString::number(selection.center().y()),
            QStringLiteral("mousemove"), QString::number(end.x()), QString::number(end.y()), QStringLiteral("mouseup"),
            QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("Return") });
        m_preview = previewroad::waitForPreview(m_last->processId());
        ASSERT_FALSE(m_preview.isEmpty()) << "no preview window";

        // The whole selection at full size, the pattern where the selection had it.
        std::optional<previewroad::ShownPattern> shown;
        const QRect window = previewroad::geometry(m_preview);
        EXPECT_TRUE(waitFor([&] {
            shown = previewroad::patternShownIn(window);
            return shown && shown->area.size() == selection.size();
        })) << "shown: "
            << (shown ? shown->area.width() : 0) << "x" << (shown ? shown->area.height() : 0);
        if (shown)
            EXPECT_EQ(shown->area.left() - shown->origin.x(), selection.left());

        EXPECT_TRUE(testsupport::samePixels(
            ApplyAndTake().convertToFormat(QImage::Format_RGB32), testsupport::expectedPattern(selection)));
    }
}

TEST_F(PreviewRoadShownCaptureE2ETest, APickedWindowIsShownPixelForPixelAtOnce)
{
    const QRect client(700, 300, 360, 240);
    FlatWindow target(client);
    target.show();
    ASSERT_TRUE(waitFor([&] { return colourOnScreen(client, FlatWindow::kColour).second == 360 * 240; }))
        << "the window is not shown";

    StartCapture(QStringLiteral("-window"));
    xdotest::moveMouse(client.center());
    (void)xdotest::xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    m_preview = previewroad::waitForPreview(m_last->processId());
    ASSERT_FALSE(m_preview.isEmpty()) << "no preview window";
    target.hide();

    const QRect window = previewroad::geometry(m_preview);
    std::pair<QRect, int> shown;
    EXPECT_TRUE(waitFor([&] {
        shown = colourOnScreen(window, FlatWindow::kColour);
        return shown.first.size() == client.size() && shown.second == 360 * 240;
    })) << "shown as "
        << shown.first.width() << "x" << shown.first.height() << ", " << shown.second << " pixels";

    const QImage saved = ApplyAndTake();
    EXPECT_EQ(saved.size(), client.size());
}

} // namespace
