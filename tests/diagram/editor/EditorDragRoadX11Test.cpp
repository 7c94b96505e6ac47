// Real drags of a component, with the mouse under xdotool, on the editor host's two views
// (under the test display's window manager): within one view the drag moves it, from one
// view to the other it goes across.
#include "tests/diagram/editor/EditorRoadDrawing.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPaths.h"

#include "diagram/core/CommandTypes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <functional>

namespace {

using editorroad::Component;
using editorroad::Drawing;
using xdotest::xdotool;

constexpr std::chrono::seconds kDeadline(30);
const QString kSymbol = QStringLiteral("CDSymbolComponent");

enum View
{
    A,
    B
};

class EditorDragRoadX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_folder.isValid());
        // View A starts at the rectangle tool, to draw what is dragged.
        const QStringList windows = editorroad::StartHost(m_host, QString::fromUtf8(testsupport::kEditorRoadHost),
            { QStringLiteral("rectangle"), Output(A), QStringLiteral("--second"), Output(B) }, 2, kDeadline);
        ASSERT_EQ(windows.size(), 2) << m_host.readAllStandardError().data();
        m_windows = { windows[A], windows[B] };
        (void)xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_windows[A] });
    }

    void TearDown() override { editorroad::StopHost(m_host, kDeadline); }

    QString Output(View view) const
    {
        return m_folder.filePath(view == A ? QStringLiteral("a.txt") : QStringLiteral("b.txt"));
    }

    // Asks the host for both drawings until `done` holds for them or the deadline passes.
    std::array<Drawing, 2> DrawingsWhen(const std::function<bool(const Drawing&, const Drawing&)>& done)
    {
        std::array<Drawing, 2> last;
        testsupport::processEventsUntil(
            [&] {
                for (const View view : { A, B })
                    QFile::remove(Output(view));
                ::kill(static_cast<pid_t>(m_host.processId()), SIGUSR1);
                // The host writes A, then B.
                if (!testsupport::processEventsUntil([&] { return QFile::exists(Output(B)); }, kDeadline))
                    return true;
                for (const View view : { A, B }) {
                    QFile file(Output(view));
                    if (!file.open(QIODevice::ReadOnly))
                        return false;
                    if (const std::optional<Drawing> drawing = editorroad::ParseDrawing(file.readAll()))
                        last[view] = *drawing;
                }
                return done(last[A], last[B]);
            },
            kDeadline);
        return last;
    }

    void MoveTo(View view, QPoint at)
    {
        (void)xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), m_windows[view],
            QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()) });
    }
    void Button(const char* action)
    {
        (void)xdotool({ QString::fromLatin1(action), QStringLiteral("1") });
    }

    // A rectangle drawn in view A, grabbed at its centre.
    struct Grab
    {
        std::array<Drawing, 2> before; // once it was drawn
        QPoint centre; // device, in A
        QRect drawn;
    };

    // Draws a rectangle in view A, presses at its centre and moves a few pixels at a time
    // until the editor has started its drag (Qt's drag loop then owns the mouse).
    void GrabNewRectangle(Grab* grab)
    {
        MoveTo(A, { 120, 100 });
        Button("mousedown");
        MoveTo(A, { 180, 140 });
        MoveTo(A, { 240, 180 });
        Button("mouseup");
        grab->before
            = DrawingsWhen([](const Drawing& a, const Drawing&) { return a.state == 0 && a.Count(kSymbol) == 1; });
        const std::optional<Component> drawn = grab->before[A].First(kSymbol);
        ASSERT_TRUE(drawn.has_value()) << "no rectangle drawn";
        grab->drawn = drawn->bounds;
        grab->centre = grab->before[A].ToDevice(drawn->bounds.center());

        MoveTo(A, grab->centre);
        Button("mousedown");
        for (int step = 1; step <= 4; ++step)
            MoveTo(A, grab->centre + QPoint(6 * step, 3 * step));
        const std::array<Drawing, 2> dragging
            = DrawingsWhen([](const Drawing& a, const Drawing&) { return a.state == 7; });
        ASSERT_EQ(dragging[A].state, 7) << "the drag did not start";
    }

    // Moves over `view` to `to` in small steps.
    void DragTo(View view, QPoint to)
    {
        for (const QPoint step : { QPoint(-12, -8), QPoint(-6, -4), QPoint(0, 0) })
            MoveTo(view, to + step);
    }
    void DropAt(View view, QPoint to)
    {
        DragTo(view, to);
        Button("mouseup");
    }

    QTemporaryDir m_folder;
    QProcess m_host;
    std::array<QString, 2> m_windows;
};

TEST_F(EditorDragRoadX11Test, ADragWithinAViewIsOneMove)
{
    Grab grab;
    ASSERT_NO_FATAL_FAILURE(GrabNewRectangle(&grab));
    const QPoint to = grab.centre + QPoint(150, 120);
    DropAt(A, to);

    const int undone = grab.before[A].undoCount;
    const std::array<Drawing, 2> after = DrawingsWhen([&](const Drawing& a, const Drawing&) {
        return a.state == 0 && a.undoCount == undone + 1;
    });
    ASSERT_EQ(after[A].Count(kSymbol), 1);
    EXPECT_EQ(after[A].lastCommandType, CMDTYPE_MOVE);
    // The drag's offset is where the mouse let go against where it pressed.
    const QPoint moved = after[A].ToLogical(to) - after[A].ToLogical(grab.centre);
    EXPECT_EQ(after[A].First(kSymbol)->bounds, grab.drawn.translated(moved));
    EXPECT_TRUE(after[B].components.empty());
    EXPECT_EQ(after[B].undoCount, 0);
}

TEST_F(EditorDragRoadX11Test, ADragToTheOtherViewInsertsItThereAndDeletesItHere)
{
    Grab grab;
    ASSERT_NO_FATAL_FAILURE(GrabNewRectangle(&grab));
    const QPoint to(320, 240);
    DropAt(B, to);

    const int undone = grab.before[A].undoCount;
    const std::array<Drawing, 2> after = DrawingsWhen([&](const Drawing& a, const Drawing& b) {
        return a.state == 0 && a.undoCount == undone + 1 && b.undoCount == 1;
    });
    EXPECT_EQ(after[A].Count(kSymbol), 0);
    EXPECT_EQ(after[A].lastCommandType, CMDTYPE_DELETE);
    ASSERT_EQ(after[B].Count(kSymbol), 1);
    EXPECT_EQ(after[B].lastCommandType, CMDTYPE_INSERT);
    EXPECT_EQ(after[B].Count(QStringLiteral("CDRectComponent")), 1);
    // The point pressed in A lands under the point let go in B.
    EXPECT_EQ(after[B].First(kSymbol)->bounds,
        grab.drawn.translated(after[B].ToLogical(to) - grab.before[A].ToLogical(grab.centre)));
}

// Held in the other view's right band, the drag scrolls that view; the drop lands under
// the mouse in the drawing as it has scrolled.
TEST_F(EditorDragRoadX11Test, ADragHeldAtTheOtherViewsEdgeScrollsItThere)
{
    Grab grab;
    ASSERT_NO_FATAL_FAILURE(GrabNewRectangle(&grab));
    const QPoint unscrolled = grab.before[B].origin;
    const QPoint to(630, 240);
    DragTo(B, to);
    const std::array<Drawing, 2> scrolled
        = DrawingsWhen([&](const Drawing&, const Drawing& b) { return b.origin.x() >= unscrolled.x() + 30; });
    ASSERT_GE(scrolled[B].origin.x(), unscrolled.x() + 30) << "the view did not scroll";
    EXPECT_EQ(scrolled[B].origin.y(), unscrolled.y());
    Button("mouseup");

    const std::array<Drawing, 2> after
        = DrawingsWhen([&](const Drawing& a, const Drawing& b) { return a.state == 0 && b.undoCount == 1; });
    ASSERT_EQ(after[B].Count(kSymbol), 1);
    EXPECT_EQ(after[B].First(kSymbol)->bounds,
        grab.drawn.translated(after[B].ToLogical(to) - grab.before[A].ToLogical(grab.centre)));
    EXPECT_EQ(after[A].Count(kSymbol), 0);
}

} // namespace
