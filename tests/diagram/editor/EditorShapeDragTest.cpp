#include "diagram/editor/CDController.h"

#include "diagram/commands/CDRotateCommand.h"
#include "diagram/commands/CDScaleCommand.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Common;
using editortest::EditorTest;
using editortest::TrackedRect;

namespace {

constexpr int kDragDistance = 10;

// Rectangle a spans (100, 100) to (180, 140): centre (140, 120), 80 x 40. The grid does
// not snap, so the pointer's points are the drag's.
class EditorShapeDragTest : public EditorTest
{
protected:
    EditorShapeDragTest()
    {
        view->SetSnapToGrid(0);
        editor->SetStartDragDistance(kDragDistance);
        a = Add(100, 100, 80, 40);
    }

    void Select(CDComponent* component)
    {
        editor->EmptySelection();
        const_cast<CDController::Collection&>(editor->GetSelection()).Add(component);
        CDController::Collection none;
        editor->NotifySelectionChanged(none);
    }

    // A plain press at `from` (Shift or Ctrl there would change the selection), then the
    // moves and the release at the last point with `flags`.
    void Drag(QPoint from, const std::vector<QPoint>& moves, WParam flags = 0)
    {
        Mouse(WM_LBUTTONDOWN, from.x(), from.y(), MK_LBUTTON);
        for (const QPoint& point : moves)
            Mouse(WM_MOUSEMOVE, point.x(), point.y(), flags | MK_LBUTTON);
        const QPoint last = moves.empty() ? from : moves.back();
        Mouse(WM_LBUTTONUP, last.x(), last.y(), flags);
    }

    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    template <class Command> Command* Last() const
    {
        return dynamic_cast<Command*>(model->GetTransactionModel()->GetUndoCommand());
    }

    CDComponent* a = nullptr;
};

// The start angle is taken where the drag begins, (175, 120), straight right of the centre,
// not at the press below that line; the release lies at the row's offset from the centre.
TEST_F(EditorShapeDragTest, RotationSnapsToFifteenDegreeStepsTruncatingTowardZero)
{
    struct Row
    {
        const char* name;
        QPoint offset;
        WParam flags;
        int angleSnap;
        int angle; // tenths of a degree
    };
    const Row rows[] = {
        { "free, 14.9 degrees back", { 203, -54 }, 0, 0, -149 },
        { "angle snap: -149 is 0", { 203, -54 }, 0, 1, 0 },
        { "Shift snaps without the view's flag", { 203, -54 }, MK_SHIFT, 0, 0 },
        { "free, 30.1 degrees", { 100, 58 }, 0, 0, 301 },
        { "snapped down to 30", { 100, 58 }, 0, 1, 300 },
        { "44.1 snaps to 30", { 100, 97 }, 0, 1, 300 },
        { "-45 stays", { 100, -100 }, 0, 1, -450 },
        { "a quarter turn", { 0, 100 }, MK_SHIFT, 0, 900 },
    };
    const QPoint centre(140, 120);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->SetAngleSnap(row.angleSnap);
        Select(a);
        editor->SetState(STATE_ROTATE_TOOL);
        const int before = UndoCount();
        Drag({ 160, 130 }, { { 175, 120 }, centre + row.offset }, row.flags);
        ASSERT_EQ(UndoCount(), before + 1);
        auto* rotate = Last<CDRotateCommand>();
        ASSERT_NE(rotate, nullptr);
        EXPECT_EQ(rotate->GetAngle(), row.angle);
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        ASSERT_TRUE(editor->UndoCommand());
        EXPECT_EQ(a->GetBounds(), (Rect { 100, 100, 180, 140 }));
    }
}

TEST_F(EditorShapeDragTest, ARotationIsOneCommandThatUndoes)
{
    view->SetAngleSnap(1);
    Select(a);
    editor->SetState(STATE_ROTATE_TOOL);
    const int before = UndoCount();
    Drag({ 160, 120 }, { { 175, 120 }, { 140, 200 } });
    EXPECT_EQ(UndoCount(), before + 1);
    // A quarter turn about the centre stands the 80 x 40 rectangle upright.
    EXPECT_EQ(a->GetBounds(), (Rect { 120, 80, 160, 160 }));
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(a->GetBounds(), (Rect { 100, 100, 180, 140 }));
    ASSERT_TRUE(editor->RedoCommand());
    EXPECT_EQ(a->GetBounds(), (Rect { 120, 80, 160, 160 }));
}

TEST_F(EditorShapeDragTest, ResizesFromTheHandleTable)
{
    struct Row
    {
        const char* name;
        QPoint handle;
        std::vector<QPoint> moves;
        WParam flags;
        float sx;
        float sy;
        int fixedPoint;
        Rect after;
    };
    const Row rows[] = {
        { "top-middle never changes sx", { 140, 100 }, { { 170, 80 } }, 0, 1.0f, 1.5f, 5, { 100, 80, 180, 140 } },
        { "bottom-right about the top-left", { 180, 140 }, { { 200, 150 } }, 0, 1.25f, 1.25f, 0,
            { 100, 100, 200, 150 } },
        { "Ctrl: a corner moved by half the size doubles it about the centre", { 180, 140 }, { { 220, 160 } },
            MK_CONTROL, 2.0f, 2.0f, 8, { 60, 80, 220, 160 } },
        { "Shift: a corner keeps the proportions", { 100, 140 }, { { 80, 145 } }, MK_SHIFT, 1.25f, 1.25f, 2,
            { 80, 100, 180, 150 } },
        { "a factor near 0 keeps the previous one", { 180, 140 }, { { 140, 160 }, { 100, 160 } }, 0, 0.5f, 1.5f, 0,
            { 100, 100, 140, 160 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Select(a);
        const int before = UndoCount();
        Drag(row.handle, row.moves, row.flags);
        ASSERT_EQ(UndoCount(), before + 1);
        auto* scale = Last<CDScaleCommand>();
        ASSERT_NE(scale, nullptr);
        EXPECT_FLOAT_EQ(scale->GetScaleX(), row.sx);
        EXPECT_FLOAT_EQ(scale->GetScaleY(), row.sy);
        EXPECT_EQ(scale->GetHandle(), row.fixedPoint);
        EXPECT_EQ(a->GetBounds(), row.after);
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        ASSERT_TRUE(editor->UndoCommand());
        EXPECT_EQ(a->GetBounds(), (Rect { 100, 100, 180, 140 }));
    }
}

// The middle-right handle moved by half the width asks for sx 1.5; a component that may
// not stretch takes sy 1.5 too, about its left edge's middle.
TEST_F(EditorShapeDragTest, AComponentThatMayNotStretchScalesProportionally)
{
    // Edit blocks are shared: a gets a changed copy of its own.
    const SmartPtr<CDProperty> edit(a->FindProperty(PROP_EDIT, false)->Clone());
    dynamic_cast<CDEditProperties&>(*edit).SetFlag(PROP_CAN_STRETCH - PROP_EDIT, 0);
    a->SetProperty(*edit);
    Select(a);
    Drag({ 180, 120 }, { { 220, 120 } });
    auto* scale = Last<CDScaleCommand>();
    ASSERT_NE(scale, nullptr);
    EXPECT_FLOAT_EQ(scale->GetScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(scale->GetScaleY(), 1.5f);
    EXPECT_EQ(a->GetBounds(), (Rect { 100, 90, 220, 150 }));
}

// Rectangle b (10, 200)-(90, 240) lies 10 units from the canvas' left edge. Ctrl scales it
// about its centre (50, 220): 1.25 keeps it on the canvas, 1.5 would take it 10 units past
// the edge, so the resize ends there with 1.25.
TEST_F(EditorShapeDragTest, ACentredResizeThatWouldLeaveTheCanvasEndsAtTheLastFactors)
{
    CDComponent* b = Add(10, 200, 80, 40);
    Select(b);
    const int before = UndoCount();
    Mouse(WM_LBUTTONDOWN, 90, 240, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 100, 245, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(editor->GetState(), STATE_RESIZING);
    Mouse(WM_MOUSEMOVE, 110, 250, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(UndoCount(), before + 1);
    auto* scale = Last<CDScaleCommand>();
    ASSERT_NE(scale, nullptr);
    EXPECT_FLOAT_EQ(scale->GetScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(scale->GetScaleY(), 1.25f);
    EXPECT_EQ(b->GetBounds(), (Rect { 0, 195, 100, 245 }));
    // The release that follows is no second resize.
    Mouse(WM_LBUTTONUP, 110, 250, 0);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(b->GetBounds(), (Rect { 0, 195, 100, 245 }));
}

// In control-rectangle mode the handles are the control rectangle's; the drag scales its
// tracker outside the undo history and the component takes the new rectangle.
TEST_F(EditorShapeDragTest, InControlRectangleModeTheControlRectangleIsScaledDirectly)
{
    SmartPtr<CDComponent> tracked(new TrackedRect);
    tracked->Create({ 200, 100, 300, 200 });
    ASSERT_TRUE(model->AppendChild(tracked.Get()));
    tracked->SetControlRect(220, 120, 260, 140);
    ASSERT_EQ(editor->BeginControlRectEdit(tracked.Get()), 1);
    const int before = UndoCount();
    // The bottom-right handle, 10 right and 5 down: 1.25 on both axes about the top-left.
    Drag({ 260, 140 }, { { 270, 145 } });
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(tracked->GetControlRect(), (Rect { 220, 120, 270, 145 }));
    EXPECT_EQ(tracked->GetBounds(), (Rect { 200, 100, 300, 200 }));
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// The resize starts the auto-scroll timer itself (the move dispatch then keeps it only in
// the band along the edges); without a margin it never runs.
TEST_F(EditorShapeDragTest, AResizeStartsTheAutoScrollTimerOnlyWithAMargin)
{
    for (const int margin : { 20, 0 }) {
        SCOPED_TRACE(margin);
        Select(a);
        editor->SetAutoScrollMargin(margin);
        Mouse(WM_LBUTTONDOWN, 180, 140, MK_LBUTTON);
        ASSERT_EQ(editor->GetState(), STATE_RESIZE_PENDING);
        editor->OnResizeStart(MK_LBUTTON, 200, 150);
        EXPECT_EQ(editor->GetState(), STATE_RESIZING);
        EXPECT_EQ(editor->IsAutoScrollTimerActive(), margin > 0);
        Mouse(WM_LBUTTONUP, 200, 150);
        EXPECT_FALSE(editor->IsAutoScrollTimerActive());
        ASSERT_TRUE(editor->UndoCommand());
    }
}

// Moves shorter than the drag distance leave a press a click: no drag, no command.
TEST_F(EditorShapeDragTest, APressAndReleaseUnderTheDragDistanceIsAClick)
{
    struct Row
    {
        const char* name;
        int state;
        QPoint press;
        int pendingState;
    };
    const Row rows[] = {
        { "rotation", STATE_ROTATE_TOOL, { 160, 120 }, STATE_ROTATE_PENDING },
        { "resize", STATE_POINTER, { 180, 140 }, STATE_RESIZE_PENDING },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Select(a);
        editor->SetState(row.state);
        const int before = UndoCount();
        Mouse(WM_LBUTTONDOWN, row.press.x(), row.press.y(), MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, row.press.x() + 4, row.press.y() + 5, MK_LBUTTON);
        EXPECT_EQ(editor->GetState(), row.pendingState);
        Mouse(WM_LBUTTONUP, row.press.x() + 4, row.press.y() + 5, 0);
        EXPECT_NE(editor->GetState(), row.pendingState);
        EXPECT_EQ(UndoCount(), before);
        EXPECT_EQ(a->GetBounds(), (Rect { 100, 100, 180, 140 }));
    }
}

} // namespace
