#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;

// A text dragged from another program onto the preview of the root pattern, shown at
// 100 %, and then moved on the canvas: the view shows the pattern pixel for pixel except
// where the drawing has more.
class PreviewRoadDropE2ETest : public previewroad::PreviewRoadE2ETest
{
protected:
    // At the screen's top left, clear of the preview window, which opens centred.
    static constexpr QRect kSource { 20, 20, 160, 60 };

    void TearDown() override
    {
        if (m_source) {
            m_source->terminate();
            if (!m_source->waitForFinished(programtest::kDeadlineMs))
                m_source->kill();
        }
        PreviewRoadE2ETest::TearDown();
    }

    // The preview of the pattern at 100 %, and where it shows the pattern.
    std::optional<previewroad::ShownPattern> OpenAtFullSize()
    {
        m_preview = StartWithPreview();
        if (m_preview.isEmpty())
            return std::nullopt;
        programtest::typeKeyInto(m_preview, QStringLiteral("ctrl+KP_Multiply"));
        const QRect window = previewroad::geometry(m_preview);
        std::optional<previewroad::ShownPattern> shown;
        (void)waitFor([&] {
            shown = previewroad::patternShownIn(window);
            return shown && shown->area.width() > window.width() * 3 / 4 && shown->area.height() > window.height() / 2;
        });
        return shown;
    }

    // Starts the drag source of `text` (offered as `type` when one is given) once the
    // capture is taken, so that the capture does not hold it.
    bool StartSource(const QString& text, const QString& type = {})
    {
        m_source = std::make_unique<QProcess>();
        QStringList arguments { QString::number(kSource.x()), QString::number(kSource.y()),
            QString::number(kSource.width()), QString::number(kSource.height()), text };
        if (!type.isEmpty())
            arguments << type;
        m_source->start(QString::fromUtf8(testsupport::kTextDragSource), arguments);
        return WaitForLine(QByteArrayLiteral("window "));
    }

    // Waits until the source has said a line that starts with `start`.
    bool WaitForLine(const QByteArray& start)
    {
        return waitFor([&] {
            m_said += m_source->readAllStandardOutput();
            for (const QByteArray& line : m_said.split('\n'))
                if (line.startsWith(start))
                    return true;
            return false;
        });
    }

    // Drags from the source to `to` and drops there once the target has taken the copy.
    void DragTo(QPoint to)
    {
        const QPoint from = kSource.center();
        xdotest::moveMouse(from);
        (void)xdotest::xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
        xdotest::moveMouse(from + QPoint(30, 0));
        ASSERT_TRUE(WaitForLine(QByteArrayLiteral("dragging")));
        xdotest::moveMouse(to - QPoint(1, 0));
        xdotest::moveMouse(to);
        EXPECT_TRUE(WaitForLine(QByteArrayLiteral("action 1"))) << "the view did not take the text: " << m_said.data();
        (void)xdotest::xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        EXPECT_TRUE(WaitForLine(QByteArrayLiteral("dropped 1"))) << m_said.data();
    }

    // The pixels inside `area` darker than a glyph's edge that are not the pattern's.
    static int DarkPixelsOffPattern(const QRect& area, QPoint origin)
    {
        const QImage image = previewroad::grab(area);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const QPoint at = area.topLeft() + QPoint(x, y) - origin;
                if (std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 80
                    && (pixel & 0xFFFFFF) != (testsupport::RootPattern::patternPixel(at.x(), at.y()) & 0xFFFFFF))
                    ++dark;
            }
        return dark;
    }

    // Whether the view shows the text's block inside `around` and nothing changed
    // anywhere else: the glyphs are dark, and the outline shown while a drag is over the
    // view is gone once the block is drawn.
    static ::testing::AssertionResult ShowsTheBlockOnlyIn(const QRect& around, const previewroad::ShownPattern& shown)
    {
        int glyphs = 0;
        int near = 0;
        int all = 0;
        if (waitFor([&] {
                glyphs = DarkPixelsOffPattern(around, shown.origin);
                near = previewroad::pixelsOffPattern(around, shown.origin);
                all = previewroad::pixelsOffPattern(shown.area, shown.origin);
                return glyphs >= 40 && all == near;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "dark pixels there: " << glyphs << "; changed there " << near << ", in the view " << all;
    }

    QString m_preview;
    std::unique_ptr<QProcess> m_source;
    QByteArray m_said;
};

TEST_F(PreviewRoadDropE2ETest, ADroppedTextShowsWhereItLandsMovesWithThePointerAndApplySavesTheCaptureAlone)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    const std::optional<previewroad::ShownPattern> shown = OpenAtFullSize();
    ASSERT_TRUE(shown) << "the view does not show the capture at 100 %";
    ASSERT_TRUE(StartSource(QStringLiteral("Dropped here")));

    // Left of and above the view's middle, so the block lies whole in the view.
    const QPoint drop = shown->area.center() - QPoint(shown->area.width() / 4, shown->area.height() / 4);
    const QRect around(drop - QPoint(150, 60), QSize(300, 120));
    DragTo(drop);
    ASSERT_TRUE(ShowsTheBlockOnlyIn(around, *shown));
    const int dropped = previewroad::pixelsOffPattern(around, shown->origin);

    // Esc leaves the zoom tool for the pointer, whose drag moves the block; it is dropped
    // once its outline follows the mouse.
    programtest::typeKeyInto(m_preview, QStringLiteral("Escape"));
    const QPoint by(200, 180);
    xdotest::moveMouse(drop);
    (void)xdotest::xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    xdotest::moveMouse(drop + QPoint(30, 0));
    xdotest::moveMouse(drop + by - QPoint(1, 0));
    xdotest::moveMouse(drop + by);
    EXPECT_TRUE(waitFor([&] { return previewroad::pixelsOffPattern(around.translated(by), shown->origin) > 0; }))
        << "no outline where the block is dragged to";
    (void)xdotest::xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
    // Drawn whole at its new place, text and handles, and the old place shows the capture
    // again, handles included.
    const QRect to = around.translated(by);
    int moved = 0;
    int left = 0;
    EXPECT_TRUE(waitFor([&] {
        moved = previewroad::pixelsOffPattern(to, shown->origin);
        left = previewroad::pixelsOffPattern(around, shown->origin);
        return DarkPixelsOffPattern(to, shown->origin) >= 40 && moved >= dropped * 9 / 10 && left == 0;
    })) << "changed at the new place: "
        << moved << " of " << dropped << ", left at the old place " << left;

    ApplyAndExpectThePatternSaved(m_preview);
}

// An SVG whose picture names a named pipe: reading the pipe would hold the program's
// thread until someone writes to it. The drag is refused without a look at the pipe, the
// preview goes on answering, and Apply saves the capture alone.
TEST_F(PreviewRoadDropE2ETest, AnSvgNamingAPipeIsRefusedAndTheCaptureIsSavedAlone)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    const std::optional<previewroad::ShownPattern> shown = OpenAtFullSize();
    ASSERT_TRUE(shown) << "the view does not show the capture at 100 %";
    const QString svg = QStringLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">)svg"
                                       R"svg(<image width="60" height="40" href="%1"/></svg>)svg")
                            .arg(pipe);
    ASSERT_TRUE(StartSource(svg, QStringLiteral("image/svg+xml")));

    const QPoint from = kSource.center();
    xdotest::moveMouse(from);
    (void)xdotest::xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    xdotest::moveMouse(from + QPoint(30, 0));
    ASSERT_TRUE(WaitForLine(QByteArrayLiteral("dragging")));
    const QPoint over = shown->area.center();
    xdotest::moveMouse(over - QPoint(1, 0));
    xdotest::moveMouse(over);
    (void)xdotest::xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
    EXPECT_TRUE(WaitForLine(QByteArrayLiteral("dropped 0"))) << m_said.data();
    EXPECT_FALSE(m_said.contains("action 1")) << m_said.data();

    ApplyAndExpectThePatternSaved(m_preview);
}

} // namespace
