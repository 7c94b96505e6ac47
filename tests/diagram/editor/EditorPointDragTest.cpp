#include "diagram/editor/CDController.h"
#include "diagram/editor/SnapPointSlide.h"

#include "diagram/commands/CDLinkCommand.h"
#include "diagram/commands/CDMovePortCommand.h"
#include "diagram/commands/CDMoveVertexCommand.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDPolyLineComponent.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/diagram/editor/SymbolFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Common;
using componenttest::PortOf;
using editortest::EditorTest;

namespace {

// The drags start after 4 pixels; device and logical units are the same in these views.
constexpr int kDragDistance = 4;

// Shows the port highlighted as the link end's target.
class PointProbe : public editortest::ProbeController
{
public:
    using ProbeController::ProbeController;
    [[nodiscard]] CDPortComponent* LinkTarget() const { return m_linkTarget; }
};

class EditorPointDragTest : public EditorTest
{
protected:
    EditorPointDragTest()
        : EditorTest(QSize(816, 1056), [](CDViewport& view) { return new PointProbe(view); })
    {
        Prepare();
    }

    void Prepare()
    {
        editor->SetStartDragDistance(kDragDistance);
        view->SetSnapToGrid(0);
        points = static_cast<PointProbe*>(editor);
    }

    void Select(CDComponent* component)
    {
        CDController::Collection none;
        probe->SetSelection({ component });
        editor->NotifySelectionChanged(none);
    }

    // A press, moves through the points and a release at the last one.
    void Drag(QPoint from, const std::vector<QPoint>& through, WParam flags = 0)
    {
        Mouse(WM_LBUTTONDOWN, from.x(), from.y(), flags | MK_LBUTTON);
        for (const QPoint point : through)
            Mouse(WM_MOUSEMOVE, point.x(), point.y(), flags | MK_LBUTTON);
        const QPoint last = through.empty() ? from : through.back();
        Mouse(WM_LBUTTONUP, last.x(), last.y(), flags);
    }

    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    CMvcCommand* UndoTop() const { return model->GetTransactionModel()->GetUndoCommand(); }

    // A selected polyline through (100, 100), (200, 100), (200, 200).
    CDPolyLineComponent* AddPolyline()
    {
        SmartPtr<CDPolyLineComponent> line(new CDPolyLineComponent);
        line->SetPoints({ { 100, 100 }, { 200, 100 }, { 200, 200 } });
        EXPECT_TRUE(model->AppendChild(line.Get()));
        Select(line.Get());
        return line.Get();
    }

    CDSymbolComponent* AddSymbol(const Rect& box, QPoint port) { return editortest::AddRectSymbol(*model, box, port); }

    PointProbe* points = nullptr;
};

// The view's answer to a vertex step decides what of it is kept: 0 all of it, 1 the
// vertical part, 2 the horizontal part, anything else none.
class AnsweringView : public CDViewport
{
public:
    int answer = 0;
    std::vector<QPoint> drawn;

    int DrawVertexFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy) override
    {
        drawn.emplace_back(dx, dy);
        CDViewport::DrawVertexFeedback(tracker, index, dx, dy);
        return dx == 0 && dy == 0 ? 0 : answer;
    }
};

class EditorPointDragAnswerTest : public EditorPointDragTest
{
protected:
    EditorPointDragAnswerTest()
    {
        // The same view as the fixture's, of a class that answers as told.
        view.reset();
        auto* answering = new AnsweringView;
        ShowView(std::unique_ptr<CDViewport>(answering));
        editor = dynamic_cast<CDController*>(view->GetController());
        probe = dynamic_cast<editortest::ProbeController*>(editor);
        Prepare();
        answeringView = answering;
    }

    AnsweringView* answeringView = nullptr;
};

// Shift keeps the larger part of the offset; the vertex moves by what is left, in one
// Move Vertex command that undoes.
TEST_F(EditorPointDragTest, ShiftVertexDragKeepsOneAxisInOneMoveVertexThatUndoes)
{
    struct Row
    {
        const char* name;
        QPoint to;
        QPoint vertex;
    };
    // Vertex 1 starts at (200, 100).
    const Row rows[] = {
        { "mostly right", { 230, 110 }, { 230, 100 } },
        { "mostly down", { 205, 140 }, { 200, 140 } },
        { "a tie moves vertically", { 220, 120 }, { 200, 120 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDPolyLineComponent* line = AddPolyline();
        const int before = UndoCount();
        Drag({ 200, 100 }, { { 210, 105 }, row.to }, MK_SHIFT);

        EXPECT_EQ(line->GetVertex(1), row.vertex);
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        ASSERT_EQ(UndoCount(), before + 1);
        EXPECT_NE(dynamic_cast<CDMoveVertexCommand*>(UndoTop()), nullptr);
        ASSERT_TRUE(editor->UndoCommand());
        EXPECT_EQ(line->GetVertex(1), QPoint(200, 100));
        EXPECT_EQ(line->GetVertex(0), QPoint(100, 100));
        model->RemoveChildComponent(line);
    }
}

// A vertex pulled beyond the canvas stops at its edge; with the grid on it lands on it.
TEST_F(EditorPointDragTest, VertexDragIsClampedToTheCanvasAndSnapped)
{
    CDPolyLineComponent* line = AddPolyline();
    // The canvas starts at the origin: the view shows it from (0, 0).
    Drag({ 100, 100 }, { { 90, 90 }, { -40, 60 } });
    EXPECT_EQ(line->GetVertex(0), QPoint(0, 60));

    view->SetSnapToGrid(1);
    const QPoint snapped = view->SnapToGrid(163, 147);
    ASSERT_NE(snapped, QPoint(163, 147)) << "the grid must move the point for this row to mean anything";
    Drag({ 200, 100 }, { { 190, 110 }, { 163, 147 } });
    EXPECT_EQ(line->GetVertex(1), snapped);
}

// A control handle is not held in the canvas: it goes where the pointer goes, in one
// Modify Control command that undoes.
TEST_F(EditorPointDragTest, ControlHandleDragIsNotClampedAndUndoes)
{
    CDPolyLineComponent* line = AddPolyline();
    line->SetCtrlHandles({ { 150, 150 } });
    const int before = UndoCount();
    Drag({ 150, 150 }, { { 140, 155 }, { -30, 170 } });

    std::vector<QPoint> handles;
    line->GetCtrlHandles(&handles);
    ASSERT_EQ(handles.size(), 1u);
    EXPECT_EQ(handles[0], QPoint(-30, 170));
    ASSERT_EQ(UndoCount(), before + 1);
    EXPECT_NE(dynamic_cast<CDMoveCtrlHandlesCommand*>(UndoTop()), nullptr);
    EXPECT_EQ(line->GetVertex(1), QPoint(200, 100)) << "no vertex moved";
    ASSERT_TRUE(editor->UndoCommand());
    line->GetCtrlHandles(&handles);
    EXPECT_EQ(handles[0], QPoint(150, 150));
}

// Moves and a release within the drag distance make a click: nothing moves, no command.
TEST_F(EditorPointDragTest, APressReleasedWithinTheDragDistanceIsAClick)
{
    CDPolyLineComponent* line = AddPolyline();
    const int before = UndoCount();
    Drag({ 200, 100 }, { { 201, 101 }, { 202, 101 } });
    EXPECT_EQ(line->GetVertex(1), QPoint(200, 100));
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// The view may keep only the vertical (1) or horizontal (2) part of a step, or none of
// it; the part it refuses stays as it was.
TEST_F(EditorPointDragAnswerTest, TheViewsAnswerKeepsThePartItAllows)
{
    struct Row
    {
        const char* name;
        int answer;
        QPoint vertex;
    };
    // From (200, 100) by (+20, +10), then by (+40, +30) under the answer.
    const Row rows[] = {
        { "only vertical", 1, { 220, 130 } },
        { "only horizontal", 2, { 240, 110 } },
        { "neither", 3, { 220, 110 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDPolyLineComponent* line = AddPolyline();
        answeringView->answer = 0;
        Mouse(WM_LBUTTONDOWN, 200, 100, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, 220, 110, MK_LBUTTON);
        answeringView->answer = row.answer;
        answeringView->drawn.clear();
        Mouse(WM_MOUSEMOVE, 240, 130, MK_LBUTTON);
        // The refused step is drawn again with what is kept.
        ASSERT_EQ(answeringView->drawn.size(), 2u);
        EXPECT_EQ(answeringView->drawn[1], row.vertex - QPoint(200, 100));
        Mouse(WM_LBUTTONUP, 240, 130);
        EXPECT_EQ(line->GetVertex(1), row.vertex);
        model->RemoveChildComponent(line);
    }
}

class EditorPointDragLinkEndTest : public EditorPointDragTest
{
protected:
    EditorPointDragLinkEndTest()
    {
        a = AddSymbol({ 20, 20, 60, 60 }, { 60, 40 });
        b = AddSymbol({ 200, 20, 240, 60 }, { 200, 40 });
        c = AddSymbol({ 200, 150, 240, 190 }, { 220, 150 });
        link = editortest::AddLinkBetween(*model, *a, *b);
        Select(link);
    }

    [[nodiscard]] CDPortComponent* TargetEnd() const { return link->GetEndPort(1); }
    // The port the link's end is joined to, or null.
    [[nodiscard]] CDPortComponent* JoinedTo(int end) const
    {
        CCArray_T<CDConnection*> connections;
        link->GetPortConnections(link->GetEndPort(end), &connections);
        return connections.GetSize() > 0 ? link->GetRemoteEnd(connections[0]) : nullptr;
    }

    CDSymbolComponent* a = nullptr;
    CDSymbolComponent* b = nullptr;
    CDSymbolComponent* c = nullptr;
    CDLinkComponent* link = nullptr;
};

// Released over nothing, the end moves by the offset and is joined to nothing; the other
// end stays where it was joined.
TEST_F(EditorPointDragLinkEndTest, ReleasedOverNothingTheEndMovesAndIsUnconnected)
{
    ASSERT_EQ(JoinedTo(1), PortOf(*b, 0));
    const int before = UndoCount();
    Drag({ 200, 40 }, { { 190, 60 }, { 150, 100 } });

    EXPECT_EQ(TargetEnd()->GetLocation(), QPoint(150, 100));
    EXPECT_EQ(JoinedTo(1), nullptr);
    EXPECT_EQ(JoinedTo(0), PortOf(*a, 0));
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_NE(dynamic_cast<CDMoveLinksPortCommand*>(UndoTop()), nullptr);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// Over a port that accepts it the end snaps to that port, shows it as the target, and the
// release joins it there; Undo joins it back to where it was.
TEST_F(EditorPointDragLinkEndTest, OverAPortTheEndSnapsToItAndIsJoinedThere)
{
    Mouse(WM_LBUTTONDOWN, 200, 40, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 210, 100, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 223, 153, MK_LBUTTON);
    EXPECT_EQ(probe->DragOffset(), QPoint(20, 110)) << "snapped to the port at (220, 150)";
    EXPECT_EQ(editor->GetCursorId(), 11001);
    EXPECT_EQ(points->LinkTarget(), PortOf(*c, 0));
    Mouse(WM_MOUSEMOVE, 150, 100, MK_LBUTTON);
    EXPECT_EQ(points->LinkTarget(), nullptr);
    EXPECT_EQ(editor->GetCursorId(), 11015);
    Mouse(WM_MOUSEMOVE, 223, 153, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 223, 153);

    EXPECT_EQ(points->LinkTarget(), nullptr);
    EXPECT_EQ(TargetEnd()->GetLocation(), QPoint(220, 150));
    EXPECT_EQ(JoinedTo(1), PortOf(*c, 0));
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(JoinedTo(1), PortOf(*b, 0));
    EXPECT_EQ(TargetEnd()->GetLocation(), QPoint(200, 40));
}

// A gesture that fails midway (as a handler that throws ends it) leaves the link joined
// as before and nothing moved.
TEST_F(EditorPointDragLinkEndTest, AFailedDragGivesTheEndItsConnectionBack)
{
    Mouse(WM_LBUTTONDOWN, 200, 40, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 223, 153, MK_LBUTTON);
    ASSERT_EQ(points->LinkTarget(), PortOf(*c, 0));
    editor->CancelGesture();

    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(points->LinkTarget(), nullptr);
    EXPECT_EQ(JoinedTo(1), PortOf(*b, 0));
    CCArray_T<CDConnection*> atB;
    b->GetPortConnections(PortOf(*b, 0), &atB);
    EXPECT_EQ(atB.GetSize(), 1) << "the far symbol lists the connection again";
    EXPECT_EQ(TargetEnd()->GetLocation(), QPoint(200, 40));
}

// A press and release on a link end without a drag selects as a click does and leaves
// the link joined as it was.
TEST_F(EditorPointDragLinkEndTest, AClickOnALinkEndSelects)
{
    CDController::Collection none;
    probe->SetSelection({ link, a });
    editor->NotifySelectionChanged(none);
    const int before = UndoCount();
    Mouse(WM_LBUTTONDOWN, 200, 40, MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_LINK_END_PENDING);
    Mouse(WM_MOUSEMOVE, 201, 41, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 201, 41);

    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(JoinedTo(1), PortOf(*b, 0));
    EXPECT_EQ(TargetEnd()->GetLocation(), QPoint(200, 40));
}

class EditorPointDragSnapPointTest : public EditorPointDragTest
{
protected:
    EditorPointDragSnapPointTest()
    {
        // The snap point sits inside the box, 10 units from its right edge.
        symbol = AddSymbol({ 100, 100, 200, 160 }, { 190, 130 });
        port = PortOf(*symbol, 0);
        editor->SetState(STATE_SNAP_POINT_TOOL);
    }

    CDSymbolComponent* symbol = nullptr;
    CDPortComponent* port = nullptr;
};

// Pulled past the right edge, the point stops on it and slides along it as the mouse
// goes down; the release moves it in one command and the tool stays on.
TEST_F(EditorPointDragSnapPointTest, ASnapPointDraggedBeyondTheEdgeStopsThereAndSlides)
{
    const int before = UndoCount();
    Mouse(WM_LBUTTONDOWN, 190, 130, MK_LBUTTON);
    ASSERT_EQ(editor->GetState(), STATE_SNAP_POINT_PENDING);
    Mouse(WM_MOUSEMOVE, 195, 130, MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_SNAP_POINT_DRAGGING);
    EXPECT_EQ(editor->GetCursorId(), 11023);
    Mouse(WM_MOUSEMOVE, 240, 130, MK_LBUTTON);
    EXPECT_EQ(probe->DragOffset(), QPoint(10, 0)) << "stopped at the edge x = 200";
    Mouse(WM_MOUSEMOVE, 250, 150, MK_LBUTTON);
    EXPECT_EQ(probe->DragOffset(), QPoint(10, 20)) << "slides down the edge";
    Mouse(WM_LBUTTONUP, 250, 150);

    EXPECT_EQ(port->GetLocation(), QPoint(200, 150));
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_NE(dynamic_cast<CDMovePortCommand*>(UndoTop()), nullptr);
    EXPECT_EQ(editor->GetState(), STATE_SNAP_POINT_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11020);
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(port->GetLocation(), QPoint(190, 130));
}

// A press on a snap point released within the drag distance moves nothing and goes back
// to the tool.
TEST_F(EditorPointDragSnapPointTest, APressWithoutADragGoesBackToTheTool)
{
    const int before = UndoCount();
    Drag({ 190, 130 }, { { 191, 131 } });
    EXPECT_EQ(port->GetLocation(), QPoint(190, 130));
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(editor->GetState(), STATE_SNAP_POINT_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11020);
}

// The offsets a point at (190, 130) in the box (100, 100)-(200, 160) takes, from the
// previous offset toward the wanted one.
TEST(EditorPointDragSlideTest, APointStaysInItsBoxAndSlidesAlongTheEdge)
{
    const Rect box { 100, 100, 200, 160 };
    const QPoint location { 190, 130 };
    struct Row
    {
        const char* name;
        QPoint previous;
        QPoint wanted;
        QPoint result;
    };
    const Row rows[] = {
        { "inside: as wanted", { 0, 0 }, { -50, 20 }, { -50, 20 } },
        { "on the edge: as wanted", { 0, 0 }, { 10, 30 }, { 10, 30 } },
        { "past the right edge: x stops there", { 0, 0 }, { 40, 5 }, { 10, 5 } },
        { "past the bottom: y stops there", { 0, 0 }, { -20, 90 }, { -20, 30 } },
        { "past the left edge from the right one", { 10, 0 }, { -200, 10 }, { -90, 10 } },
        // Neither part alone keeps it inside: both go one unit a step until one leaves.
        { "past a corner: together", { 0, 0 }, { 40, 40 }, { 10, 10 } },
        { "past a corner, one part short", { 0, 25 }, { 40, 60 }, { 5, 30 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SlideInside(location, box, row.previous, row.wanted), row.result);
    }
}

} // namespace
