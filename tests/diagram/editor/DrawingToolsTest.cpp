#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/commands/CDLinkCommand.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDCommand.h"
#include "diagram/shapes/CDArrowLinkShape.h"
#include "diagram/shapes/CDClosedCurveComponent.h"
#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDEllipseComponent.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDPolyLineComponent.h"
#include "diagram/shapes/CDPolygonComponent.h"
#include "diagram/shapes/CDTextBlockComponent.h"

#include <functional>
#include <utility>
#include <vector>

using namespace Common;
using namespace editortest;

namespace {

// At 100 % on 96 dpi a logical unit is a device pixel. The canvas is smaller than the
// view to show the clamping; snapping starts off so points are exact.
class EditorToolsTest : public EditorTest
{
public:
    explicit EditorToolsTest(ViewControllerFactory factory = {})
        : EditorTest(QSize(300, 200), std::move(factory))
    {
        view->SetSnapToGrid(0);
    }

    void Drag(QPoint from, QPoint to, WParam flags = 0)
    {
        Mouse(WM_LBUTTONDOWN, from.x(), from.y(), flags | MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, flags | MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, to.x(), to.y(), flags | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, to.x(), to.y(), flags);
    }
    void Click(QPoint at)
    {
        Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON);
        Mouse(WM_LBUTTONUP, at.x(), at.y());
    }
    // Presses at each point in turn, moving there first, and double-clicks at the last
    // after a move there.
    void PlaceVertices(const std::vector<QPoint>& points)
    {
        for (const QPoint& point : points) {
            Mouse(WM_MOUSEMOVE, point.x(), point.y(), MK_LBUTTON);
            Click(point);
        }
        Mouse(WM_MOUSEMOVE, points.back().x(), points.back().y(), MK_LBUTTON);
        Mouse(WM_LBUTTONDBLCLK, points.back().x(), points.back().y(), MK_LBUTTON);
    }

    // The one top-level component the tools made; the symbol's child for a wrapped shape.
    CDComponent* Made()
    {
        EXPECT_EQ(model->GetChildCount(), 1);
        CDComponent* made = model->GetChildCount() == 1 ? model->GetChild(0) : nullptr;
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(made); symbol != nullptr && symbol->GetChildCount() == 1)
            return symbol->GetChild(0);
        return made;
    }
    std::vector<QPoint> VerticesOf(CDComponent* component)
    {
        std::vector<QPoint> points;
        if (auto* pointed = dynamic_cast<CDPointComponent*>(component))
            pointed->GetVertices(&points);
        return points;
    }
    bool FeedbackShown() { return !view->GetShapeFeedback().empty(); }
    // Closes a text box's editor, whose text is one more command, and takes back everything.
    void EndEditAndUndoAll()
    {
        editor->EndTextEdit();
        while (editor->UndoCommand()) { }
        ASSERT_EQ(model->GetChildCount(), 0);
    }
};

TEST_F(EditorToolsTest, RectangleClickMakesNothingAndWaitsAgain)
{
    editor->SetState(STATE_RECT_TOOL);
    Click({ 100, 100 });
    EXPECT_EQ(model->GetChildCount(), 0);
    EXPECT_EQ(editor->GetState(), STATE_RECT_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11024);
}

TEST_F(EditorToolsTest, RectangleDragMakesOneSymbolAndEndsAtThePointer)
{
    editor->SetState(STATE_RECT_TOOL);
    Drag({ 150, 100 }, { 110, 60 });
    CDComponent* made = Made();
    ASSERT_NE(dynamic_cast<CDRectComponent*>(made), nullptr);
    EXPECT_EQ(made->GetBounds(), (Rect { 110, 60, 150, 100 }));
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(editor->GetCursorId(), CDController::IDC_ARROW);
    EXPECT_FALSE(FeedbackShown());
}

TEST_F(EditorToolsTest, ShiftMakesTheRectangleSquare)
{
    struct SquareCase
    {
        const char* name;
        QPoint drag;
        Rect expected;
    };
    const SquareCase cases[] = {
        { "wide, up", { 30, -10 }, { 100, 70, 130, 100 } },
        { "no width goes left", { 0, 20 }, { 80, 100, 100, 120 } },
    };
    for (const SquareCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->SetState(STATE_RECT_TOOL);
        Drag({ 100, 100 }, QPoint(100, 100) + c.drag, MK_SHIFT);
        EXPECT_EQ(Made()->GetBounds(), c.expected);
        ASSERT_TRUE(editor->UndoCommand());
    }
}

TEST_F(EditorToolsTest, RectangleEndsInsideTheCanvas)
{
    editor->SetState(STATE_RECT_TOOL);
    Drag({ 250, 150 }, { 390, 290 });
    EXPECT_EQ(Made()->GetBounds(), (Rect { 250, 150, 300, 200 }));
}

TEST_F(EditorToolsTest, SnappingMovesBothCornersOnlyWhenOn)
{
    editor->SetState(STATE_RECT_TOOL);
    Drag({ 103, 101 }, { 157, 133 });
    EXPECT_EQ(Made()->GetBounds(), (Rect { 103, 101, 157, 133 }));
    ASSERT_TRUE(editor->UndoCommand());

    view->SetSnapToGrid(1);
    const QPoint a = view->SnapToGrid(103, 101);
    const QPoint b = view->SnapToGrid(157, 133);
    ASSERT_NE(a, QPoint(103, 101));
    editor->SetState(STATE_RECT_TOOL);
    Drag({ 103, 101 }, { 157, 133 });
    EXPECT_EQ(Made()->GetBounds(), (Rect { a.x(), a.y(), b.x(), b.y() }));
}

TEST_F(EditorToolsTest, TextBoxClickAndThinDragMakeAnAutoSizedBoxAtThePoint)
{
    editor->SetState(STATE_TEXTBOX_TOOL);
    Click({ 60, 40 });
    auto* block = dynamic_cast<CDTextBlockComponent*>(Made());
    ASSERT_NE(block, nullptr);
    const Rect clicked = block->GetBounds();
    EXPECT_EQ(QPoint(clicked.left, clicked.top), QPoint(60, 40));
    EXPECT_GT(clicked.Width(), 0);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EndEditAndUndoAll();

    // Under 5 units high: a click at the end point, sized by its text, not by the drag.
    editor->SetState(STATE_TEXTBOX_TOOL);
    Drag({ 60, 40 }, { 100, 43 });
    const Rect thin = Made()->GetBounds();
    EXPECT_EQ(QPoint(thin.left, thin.top), QPoint(100, 43));
    EXPECT_EQ(QSize(thin.Width(), thin.Height()), QSize(clicked.Width(), clicked.Height()));
    EndEditAndUndoAll();

    editor->SetState(STATE_TEXTBOX_TOOL);
    Drag({ 60, 40 }, { 160, 90 });
    // The open editor fits the empty text's height inside the dragged frame.
    const Rect dragged = Made()->GetBounds();
    EXPECT_EQ(dragged.left, 60);
    EXPECT_GE(dragged.top, 40);
    EXPECT_LE(dragged.bottom, 90);
}

// Between the clicks of a vertex tool no button is held: the view must still pass the moves on.
TEST_F(EditorToolsTest, ViewTracksThePointerWithNoButtonHeld)
{
    EXPECT_TRUE(view->hasMouseTracking());
}

TEST_F(EditorToolsTest, PolylineTakesEachPressAndTheDoubleClickAddsNothing)
{
    editor->SetState(STATE_POLYLINE_TOOL);
    PlaceVertices({ { 20, 20 }, { 120, 30 }, { 140, 110 } });
    auto* polyline = dynamic_cast<CDPolyLineComponent*>(Made());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(VerticesOf(polyline), (std::vector<QPoint> { { 20, 20 }, { 120, 30 }, { 140, 110 } }));
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_FALSE(FeedbackShown());
}

TEST_F(EditorToolsTest, RightReleaseOrTooFewVerticesCancelToTheReadyState)
{
    struct CancelCase
    {
        const char* name;
        int ready;
        std::vector<QPoint> vertices;
        bool rightRelease;
    };
    const CancelCase cases[] = {
        { "polyline, right release", STATE_POLYLINE_TOOL, { { 20, 20 }, { 120, 30 } }, true },
        { "polygon of two", STATE_POLYGON_TOOL, { { 20, 20 }, { 120, 30 } }, false },
        { "curve of one", STATE_CURVE_TOOL, { { 20, 20 } }, false },
        { "closed curve, right release", STATE_CLOSED_CURVE_TOOL, { { 20, 20 }, { 120, 30 } }, true },
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->SetState(c.ready);
        if (c.rightRelease) {
            for (const QPoint& point : c.vertices) {
                Mouse(WM_MOUSEMOVE, point.x(), point.y(), MK_LBUTTON);
                Click(point);
            }
            Mouse(WM_MOUSEMOVE, 60, 90);
            Mouse(WM_RBUTTONDOWN, 60, 90, MK_RBUTTON);
            Mouse(WM_RBUTTONUP, 60, 90);
        } else {
            PlaceVertices(c.vertices);
        }
        EXPECT_EQ(model->GetChildCount(), 0);
        EXPECT_EQ(editor->GetState(), c.ready);
        EXPECT_FALSE(FeedbackShown());
    }
}

TEST_F(EditorToolsTest, EveryShapeIsOneInsertThatUndoesAndRedoes)
{
    struct ToolCase
    {
        const char* name;
        int ready;
        std::function<void(EditorToolsTest&)> draw;
        std::function<bool(CDComponent*)> isShape;
    };
    const auto drag = [](EditorToolsTest& t) { t.Drag({ 40, 30 }, { 120, 90 }); };
    // Four, since a closed curve takes whole Bezier segments only.
    const auto vertices = [](EditorToolsTest& t) {
        t.PlaceVertices({ { 40, 30 }, { 120, 40 }, { 90, 100 }, { 50, 90 } });
    };
    const ToolCase cases[] = {
        { "rectangle", STATE_RECT_TOOL, drag, [](CDComponent* c) { return dynamic_cast<CDRectComponent*>(c); } },
        { "ellipse", STATE_ELLIPSE_TOOL, drag, [](CDComponent* c) { return dynamic_cast<CDEllipseComponent*>(c); } },
        { "text box", STATE_TEXTBOX_TOOL, drag, [](CDComponent* c) { return dynamic_cast<CDTextBlockComponent*>(c); } },
        { "line", STATE_LINE_TOOL, drag, [](CDComponent* c) { return dynamic_cast<CDLineComponent*>(c); } },
        { "polyline", STATE_POLYLINE_TOOL, vertices,
            [](CDComponent* c) { return dynamic_cast<CDPolyLineComponent*>(c); } },
        { "polygon", STATE_POLYGON_TOOL, vertices,
            [](CDComponent* c) { return dynamic_cast<CDPolygonComponent*>(c); } },
        { "curve", STATE_CURVE_TOOL, vertices, [](CDComponent* c) { return dynamic_cast<CDCurveComponent*>(c); } },
        { "closed curve", STATE_CLOSED_CURVE_TOOL, vertices,
            [](CDComponent* c) { return dynamic_cast<CDClosedCurveComponent*>(c); } },
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int commands = model->GetTransactionModel()->GetUndoCount();
        editor->SetState(c.ready);
        c.draw(*this);
        EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), commands + 1);
        ASSERT_TRUE(c.isShape(Made()));
        const SmartPtr<CDComponent> top(model->GetChild(0));
        EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { top.Get() });
        EXPECT_FALSE(FeedbackShown());
        // A text box's editor is open: closing it stores its text, which is taken back first.
        if (editor->IsEditingText()) {
            editor->EndTextEdit();
            ASSERT_TRUE(editor->UndoCommand());
        }

        ASSERT_TRUE(editor->UndoCommand());
        EXPECT_EQ(model->GetChildCount(), 0);
        ASSERT_TRUE(editor->RedoCommand());
        ASSERT_EQ(model->GetChildCount(), 1);
        EXPECT_EQ(model->GetChild(0), top.Get());
        ASSERT_TRUE(editor->UndoCommand());
    }
}

TEST_F(EditorToolsTest, LineOfAPendingArrowLinkShapeIsALinkCommand)
{
    editor->SetPendingClass(&CDArrowLinkShape::s_runtimeClass, 0);
    editor->SetState(STATE_LINE_TOOL);
    Drag({ 40, 30 }, { 140, 30 });
    auto* command = dynamic_cast<CDLinkCommand*>(model->GetTransactionModel()->GetUndoCommand());
    ASSERT_NE(command, nullptr);
    auto* link = dynamic_cast<CDLinkComponent*>(model->GetChild(0));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(dynamic_cast<CDArrowLinkShape*>(link->GetShapeComponent()), nullptr);
    // The caption names the shape as it was made, before it became the link's.
    const SmartPtr<CDArrowLinkShape> made(new CDArrowLinkShape);
    made->SetPoints({ { 40, 30 }, { 140, 30 } });
    EXPECT_EQ(command->GetDescription(), QStringLiteral("Insert %1").arg(made->GetTypeName()));
    // The pending class is used once.
    editor->SetState(STATE_LINE_TOOL);
    Drag({ 40, 80 }, { 140, 80 });
    EXPECT_NE(dynamic_cast<CDLineComponent*>(model->GetChild(1)), nullptr);
}

// The new box's text opens in the in-place editor: after a click over the click's own
// small square, after a drag over the middle of the box.
TEST_F(EditorToolsTest, TextBoxOpensTheEditorOnTheNewBox)
{
    struct EditCase
    {
        const char* name;
        QPoint from;
        QPoint to;
    };
    const EditCase cases[] = {
        { "click", { 60, 40 }, { 60, 40 } },
        { "drag", { 60, 40 }, { 160, 90 } },
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->SetState(STATE_TEXTBOX_TOOL);
        if (c.from == c.to)
            Click(c.from);
        else
            Drag(c.from, c.to);
        CDComponent* box = Made();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(editor->GetTextEditComponent(), box);
        EXPECT_NE(box->GetEditWindow(), nullptr);
        editor->EndTextEdit();
        EXPECT_EQ(box->GetEditWindow(), nullptr);
        EndEditAndUndoAll();
    }
}

// Drawing shapes other than text opens no editor.
TEST_F(EditorToolsTest, OtherShapesOpenNoEditor)
{
    for (const int ready : { STATE_RECT_TOOL, STATE_ELLIPSE_TOOL, STATE_LINE_TOOL }) {
        SCOPED_TRACE(ready);
        editor->SetState(ready);
        Drag({ 40, 30 }, { 120, 90 });
        ASSERT_NE(Made(), nullptr);
        EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
        ASSERT_TRUE(editor->UndoCommand());
    }
}

class RefusingController : public CDController
{
public:
    using CDController::CDController;
    int CanInsert(CDCommand*) override { return 0; }
};

class EditorRefusedToolsTest : public EditorToolsTest
{
public:
    EditorRefusedToolsTest()
        : EditorToolsTest([](CDViewport& view) { return new RefusingController(view); })
    { }
};

// Every tool inserts through the one insert factory, so a controller that refuses inserts
// gets nothing from any of them: no component, no command, no editor, and the tool ends.
TEST_F(EditorRefusedToolsTest, RefusedInsertMakesNothing)
{
    struct RefusedCase
    {
        const char* name;
        int ready;
        std::function<void(EditorToolsTest&)> draw;
    };
    const auto drag = [](EditorToolsTest& t) { t.Drag({ 40, 30 }, { 120, 90 }); };
    const RefusedCase cases[] = {
        { "rectangle", STATE_RECT_TOOL, drag },
        { "ellipse", STATE_ELLIPSE_TOOL, drag },
        { "text box drag", STATE_TEXTBOX_TOOL, drag },
        { "text box click", STATE_TEXTBOX_TOOL, [](EditorToolsTest& t) { t.Click({ 60, 40 }); } },
        { "line", STATE_LINE_TOOL, drag },
        { "polygon", STATE_POLYGON_TOOL,
            [](EditorToolsTest& t) { t.PlaceVertices({ { 40, 30 }, { 120, 40 }, { 90, 100 } }); } },
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->SetState(c.ready);
        c.draw(*this);
        EXPECT_EQ(model->GetChildCount(), 0);
        EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 0);
        EXPECT_TRUE(editor->GetSelection().Items().empty());
        EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        EXPECT_FALSE(FeedbackShown());
    }
}

} // namespace
