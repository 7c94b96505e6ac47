#include "tests/diagram/editor/EditorFixtures.h"

#include "capture/printing/CDMeasure.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/MvcTransactionModel.h"

using namespace Common;
using namespace editortest;

namespace {

CDMeasure Inches(float value)
{
    return CDMeasure(CDMeasureUnit::Inches, value);
}

// A canvas of 100 x 300 units at (0, 0); a logical unit is a pixel at 100 %, 96 to the inch.
class CanvasRulesTest : public EditorTest
{
public:
    CanvasRulesTest()
        : EditorTest(QSize(100, 300))
    { }
};

TEST_F(CanvasRulesTest, KeepInsideCanvasMovesRightAndBottomFirstThenScales)
{
    struct Case
    {
        const char* name;
        Rect before;
        Rect after;
    };
    const Case cases[] = {
        { "inside stays", { 10, 20, 60, 70 }, { 10, 20, 60, 70 } },
        { "left and top brought in", { -5, -8, 15, 2 }, { 0, 0, 20, 10 } },
        { "right and bottom brought in", { 90, 295, 110, 305 }, { 80, 290, 100, 300 } },
        // Moved right to 0, then back by the right edge's 50: not moved at all, then
        // scaled by 2 about its top-left corner.
        { "wider than the canvas", { -50, 10, 150, 110 }, { -50, 10, 50, 60 } },
        // The bottom edge pulls it up by 310, then the height halves about the top-left.
        { "taller than the canvas", { 10, 10, 60, 610 }, { 10, -300, 35, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> component
            = MakeRect(c.before.left, c.before.top, c.before.Width(), c.before.Height());
        editor->KeepInsideCanvas(component.Get());
        EXPECT_EQ(component->GetBounds(), c.after);
    }
}

TEST_F(CanvasRulesTest, SnapToGridRoundsTheHandlePointHalfAwayFromZero)
{
    view->SetSnapSpacing(Inches(0.125f), Inches(0.125f)); // 12 units
    struct Case
    {
        const char* name;
        Rect before;
        int handle;
        Rect after;
    };
    const Case cases[] = {
        // The centre (-2.5, 2.5) counts as (-3, 3), whose grid point is (0, 0).
        { "centre on a half unit", { -5, 0, 0, 5 }, 8, { -2, -3, 3, 2 } },
        { "top-left to the nearest point", { 17, 31, 27, 41 }, 0, { 12, 36, 22, 46 } },
        { "bottom-right to the nearest point", { 0, 0, 31, 17 }, 4, { 5, -5, 36, 12 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> component
            = MakeRect(c.before.left, c.before.top, c.before.Width(), c.before.Height());
        editor->SnapToGrid(component.Get(), c.handle);
        EXPECT_EQ(component->GetBounds(), c.after);
    }
}

// Placing a prepared component keeps it in the canvas and on the grid, makes it one
// Insert, and leaves the paste anchor a grid step past its top-left corner.
class CanvasRulesPlacementTest : public EditorTest
{
public:
    CanvasRulesPlacementTest()
        : EditorTest(QSize(400, 300))
    {
        // 9.6 and 4.8 units: the anchor step rounds them to 10 and 5.
        view->SetSnapSpacing(Inches(0.1f), Inches(0.05f));
        view->SetSnapToGrid(0);
    }

    void Press(QPoint at) { Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON); }
    void MoveTo(QPoint at) { Mouse(WM_MOUSEMOVE, at.x(), at.y(), MK_LBUTTON); }
    void Release(QPoint at) { Mouse(WM_LBUTTONUP, at.x(), at.y()); }

    // The one component placed, after checking that it came as one Insert that undoes
    // and redoes; it is undone again afterwards.
    Rect PlacedBounds()
    {
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 1);
        auto* insert = dynamic_cast<CDCommand*>(model->GetTransactionModel()->GetUndoCommand());
        EXPECT_TRUE(insert != nullptr && insert->GetTypeId() == CMDTYPE_INSERT);
        if (model->GetChildCount() != 1) {
            ADD_FAILURE() << "placed " << model->GetChildCount() << " components";
            return {};
        }
        CDComponent* placed = model->GetChild(0);
        const Rect bounds = placed->GetBounds();
        EXPECT_TRUE(editor->UndoCommand());
        EXPECT_EQ(model->GetChildCount(), 0);
        EXPECT_TRUE(editor->RedoCommand());
        EXPECT_EQ(model->GetChildCount() == 1 ? model->GetChild(0) : nullptr, placed);
        EXPECT_TRUE(editor->UndoCommand());
        return bounds;
    }
};

TEST_F(CanvasRulesPlacementTest, ClickPlacementKeepsInsideSnapsAndMovesThePasteAnchor)
{
    struct Case
    {
        const char* name;
        int snap;
        QPoint release;
        Rect placed;
    };
    const Case cases[] = {
        { "centred", 0, { 200, 150 }, { 180, 140, 220, 160 } },
        { "centred past the top-left corner", 0, { 5, 5 }, { 0, 0, 40, 20 } },
        { "centred past the bottom-right corner", 0, { 398, 299 }, { 360, 280, 400, 300 } },
        // The top-left corner (183, 141) goes to the nearest grid point (182.4, 139.2).
        { "snapped top-left", 1, { 203, 151 }, { 182, 139, 222, 159 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetSnapToGrid(c.snap);
        const SmartPtr<CDComponent> waiting = MakeRect(0, 0, 40, 20);
        ASSERT_EQ(editor->BeginPlaceComponent(waiting.Get()), 1);
        Release(c.release);
        EXPECT_EQ(PlacedBounds(), c.placed);
        EXPECT_EQ(view->GetPasteAnchor(), QPoint(c.placed.left + 10, c.placed.top + 5));
    }
}

TEST_F(CanvasRulesPlacementTest, DragSizingMovesThePasteAnchorAndKeepsAShortDragInside)
{
    struct Case
    {
        const char* name;
        QPoint press;
        QPoint release;
        Rect placed;
    };
    const Case cases[] = {
        { "sized by the drag", { 100, 80 }, { 180, 140 }, { 100, 80, 180, 140 } },
        // A click places the made size at the release, brought back into the canvas.
        { "click at the bottom-right corner", { 390, 295 }, { 390, 295 }, { 360, 280, 400, 300 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor->InsertComponentOfClass(&CDRectComponent::s_runtimeClass, 40, 20, 0, 1);
        ASSERT_EQ(editor->GetState(), STATE_INSERT_DRAW);
        Press(c.press);
        if (c.release != c.press)
            MoveTo(c.release);
        Release(c.release);
        EXPECT_EQ(PlacedBounds(), c.placed);
        EXPECT_EQ(view->GetPasteAnchor(), QPoint(c.placed.left + 10, c.placed.top + 5));
    }
}

TEST_F(CanvasRulesPlacementTest, ClickedTextBoxIsKeptInsideTheCanvas)
{
    editor->SetState(STATE_TEXTBOX_TOOL);
    Press({ 395, 295 });
    Release({ 395, 295 });
    editor->EndTextEdit();
    ASSERT_EQ(model->GetChildCount(), 1);
    const Rect bounds = model->GetChild(0)->GetBounds();
    EXPECT_GT(bounds.Width(), 5);
    EXPECT_GT(bounds.Height(), 5);
    EXPECT_EQ(bounds.right, 400);
    EXPECT_EQ(bounds.bottom, 300);
}

} // namespace
