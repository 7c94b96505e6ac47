#include "diagram/editor/CDController.h"

#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/DrawingStream.h"

#include "capture/printing/CDMeasure.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/WinMessages.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDLinkComponent.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Common;
using editortest::EditorTest;
using editortest::TrackedRect;

namespace {

class EditorMoveDragTest : public EditorTest
{
protected:
    // Rectangles a and b far from the canvas edges; the grid off; moves through the
    // controller's own tracker unless a test turns drag and drop on.
    EditorMoveDragTest()
    {
        view->SetSnapToGrid(0);
        editor->SetOleEnabled(false);
        editor->SetStartDragDistance(10);
        a = Add(100, 100, 40, 30);
        b = Add(200, 100, 40, 30);
    }
    // Edit blocks are shared between components: the component gets a changed copy.
    static void SetEditFlag(CDComponent* component, int subId, int value)
    {
        const SmartPtr<CDProperty> copy(component->FindProperty(PROP_EDIT, false)->Clone());
        dynamic_cast<CDEditProperties&>(*copy).SetFlag(subId, value);
        component->SetProperty(*copy);
    }
    static std::vector<CDComponent*> Items(const CDController::Collection& collection) { return collection.Items(); }
    void Select(const std::vector<CDComponent*>& components)
    {
        editor->EmptySelection();
        CDController::Collection changed;
        for (CDComponent* component : components) {
            const_cast<CDController::Collection&>(editor->GetSelection()).Add(component);
            changed.Add(component);
        }
        editor->NotifySelectionChanged(changed);
    }

    // `keys` are held once the button is down: Shift on the press would change the
    // selection instead.
    void Drag(QPoint from, QPoint to, WParam keys = 0)
    {
        Mouse(WM_LBUTTONDOWN, from.x(), from.y(), MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, to.x(), to.y(), MK_LBUTTON | keys);
        Mouse(WM_LBUTTONUP, to.x(), to.y(), keys);
    }
    static QPoint TopLeft(const CDComponent* component)
    {
        const Rect bounds = component->GetBounds();
        return { bounds.left, bounds.top };
    }
    static QPoint CentreOf(const CDComponent* component)
    {
        const Rect bounds = component->GetBounds();
        return { (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2 };
    }
    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }

    // A rectangle in a symbol, as the rectangle tool makes it, with snap points added.
    CDSymbolComponent* AddSymbol(const Rect& rect, std::initializer_list<QPoint> snapPoints)
    {
        const SmartPtr<CDComponent> made = editor->CreateRectangle(rect.left, rect.top, rect.right, rect.bottom);
        auto* symbol = dynamic_cast<CDSymbolComponent*>(made.Get());
        EXPECT_NE(symbol, nullptr);
        for (const QPoint at : snapPoints) {
            auto* port = new CDCirclePort();
            symbol->AddPort(port);
            port->SetLocation(at);
        }
        EXPECT_TRUE(model->AppendChild(symbol));
        return symbol;
    }
    // The snap point added at `at`.
    static CDPortComponent* PortAt(const CDSymbolComponent* symbol, QPoint at)
    {
        for (const auto& port : symbol->GetOwnPorts().Items()) {
            if (port->GetLocation() == at)
                return port.Get();
        }
        return nullptr;
    }
    static std::vector<CDPortComponent*> PartnersOf(CDPortComponent* port)
    {
        CCArray_T<CDConnection*> connections;
        port->GetOwner()->GetPortConnections(port, &connections);
        std::vector<CDPortComponent*> partners;
        for (CDConnection* connection : connections.Items())
            partners.push_back(connection->GetSource() == port ? connection->GetTarget() : connection->GetSource());
        return partners;
    }
    std::vector<CDLinkComponent*> Links() const
    {
        std::vector<CDLinkComponent*> links;
        for (const auto& child : model->GetChildren().Items()) {
            if (auto* link = dynamic_cast<CDLinkComponent*>(child.Get()))
                links.push_back(link);
        }
        return links;
    }

    CDComponent* a = nullptr;
    CDComponent* b = nullptr;
};

// The drag distance is a Manhattan length from the press point, reached or passed.
TEST_F(EditorMoveDragTest, DragBeginsAtTheDragDistanceFromThePressPoint)
{
    struct Row
    {
        int distance;
        QPoint to;
        bool begun;
    };
    const Row rows[] = {
        { 10, { 100, 100 }, false },
        { 10, { 109, 100 }, false },
        { 10, { 105, 104 }, false },
        { 10, { 105, 95 }, true },
        { 10, { 110, 100 }, true },
        { 10, { 100, 90 }, true },
        { 4, { 102, 102 }, true },
        { 0, { 100, 100 }, false },
        { 0, { 101, 100 }, true },
    };
    Mouse(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.distance << " to " << row.to.x() << "," << row.to.y());
        editor->SetStartDragDistance(row.distance);
        EXPECT_EQ(editor->DragHasBegun(row.to.x(), row.to.y()), row.begun);
    }
}

// Outside edit mode only what its Edit block lets move or rotate, on an unlocked layer,
// belongs to the drag; in edit mode the whole selection does.
TEST_F(EditorMoveDragTest, MovableAndRotatableSubsetsFollowEditModeAndPermissions)
{
    CDComponent* plain = Add(10, 10, 20, 20);
    CDComponent* noMove = Add(40, 10, 20, 20);
    CDComponent* noRotate = Add(70, 10, 20, 20);
    CDComponent* readOnly = Add(100, 10, 20, 20);
    CDComponent* locked = Add(130, 10, 20, 20);
    SetEditFlag(noMove, 3, 0); // CanMove
    SetEditFlag(noRotate, 4, 0); // CanRotate
    SetEditFlag(readOnly, 1, 1); // ReadOnly
    locked->SetIntValue(PROP_LAYER_FLAGS, 4);
    Select({ locked, readOnly, noRotate, noMove, plain });

    const std::vector<CDComponent*> all { locked, readOnly, noRotate, noMove, plain };
    EXPECT_EQ(Items(editor->GetMovableSubset()), all);
    EXPECT_EQ(Items(editor->GetRotatableSubset()), all);

    model->SetEditMode(0);
    EXPECT_EQ(Items(editor->GetMovableSubset()), (std::vector<CDComponent*> { noRotate, plain }));
    EXPECT_EQ(Items(editor->GetRotatableSubset()), (std::vector<CDComponent*> { noMove, plain }));
}

// Under the drag distance nothing is dragged: the release is the click that keeps only
// the component pressed, with drag and drop on or off.
TEST_F(EditorMoveDragTest, AReleaseBeforeTheDragDistanceIsAClick)
{
    int drags = 0;
    editor->SetDragExecutor([&](std::unique_ptr<QMimeData>, Qt::DropActions) {
        ++drags;
        return Qt::IgnoreAction;
    });
    for (const bool ole : { false, true }) {
        SCOPED_TRACE(ole);
        editor->SetOleEnabled(ole);
        Select({ a, b });
        Mouse(WM_LBUTTONDOWN, 120, 115, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, 125, 119, MK_LBUTTON);
        EXPECT_EQ(editor->GetState(), STATE_MOVE_PENDING);
        Mouse(WM_LBUTTONUP, 125, 119, 0);

        EXPECT_EQ(Items(editor->GetSelection()), std::vector<CDComponent*> { a });
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        EXPECT_EQ(TopLeft(a), QPoint(100, 100));
        EXPECT_EQ(TopLeft(b), QPoint(200, 100));
        EXPECT_EQ(UndoCount(), 0);
    }
    EXPECT_EQ(drags, 0);
}

// The whole selection moves by the mouse's offset as one undoable Move.
TEST_F(EditorMoveDragTest, ADragMovesTheSelectionInOneUndoableStep)
{
    Select({ a, b });
    Mouse(WM_LBUTTONDOWN, 120, 115, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 140, 120, MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_MOVING);
    EXPECT_EQ(editor->GetCursorId(), 11000);
    Mouse(WM_MOUSEMOVE, 157, 136, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 157, 136, 0);

    EXPECT_EQ(TopLeft(a), QPoint(137, 121));
    EXPECT_EQ(TopLeft(b), QPoint(237, 121));
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(editor->GetCursorId(), CDController::IDC_ARROW);
    EXPECT_EQ(UndoCount(), 1);
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(TopLeft(a), QPoint(100, 100));
    EXPECT_EQ(TopLeft(b), QPoint(200, 100));
}

TEST_F(EditorMoveDragTest, ShiftKeepsTheLongerAxisAndATieGoesVertical)
{
    struct Row
    {
        QPoint mouse;
        WParam keys;
        QPoint moved;
    };
    const Row rows[] = {
        { { 30, 10 }, MK_SHIFT, { 30, 0 } },
        { { 10, -30 }, MK_SHIFT, { 0, -30 } },
        { { 20, 20 }, MK_SHIFT, { 0, 20 } },
        { { -25, 25 }, MK_SHIFT, { 0, 25 } },
        { { -31, 30 }, MK_SHIFT, { -31, 0 } },
        { { 30, 10 }, 0, { 30, 10 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mouse.x() << "," << row.mouse.y() << " keys " << row.keys);
        Select({ a });
        const QPoint from = CentreOf(a);
        Drag(from, from + row.mouse, row.keys);
        EXPECT_EQ(TopLeft(a), QPoint(100, 100) + row.moved);
        ASSERT_TRUE(editor->UndoCommand());
    }
}

// The top-left corner of what is dragged lands on the grid: a quarter inch, 24 units.
TEST_F(EditorMoveDragTest, GridSnapPutsTheTrackPointOnTheGrid)
{
    view->SetSnapToGrid(1);
    view->SetSnapSpacing(CDMeasure(CDMeasureUnit::Inches, 0.25f), CDMeasure(CDMeasureUnit::Inches, 0.25f));
    CDComponent* c = Add(23, 37, 40, 30);
    Select({ c });
    // (23, 37) + (30, 10) = (53, 47), nearest grid point (48, 48).
    Drag({ 43, 52 }, { 73, 62 });
    EXPECT_EQ(TopLeft(c), QPoint(48, 48));
}

// A move that would leave the canvas makes no command and glues nothing, though its snap
// point lands on a free one.
TEST_F(EditorMoveDragTest, ARefusedMoveMakesNoCommandAndNoGlue)
{
    CDSymbolComponent* left = AddSymbol({ 0, 40, 30, 70 }, { { 30, 70 } });
    CDSymbolComponent* moved = AddSymbol({ 60, 100, 100, 130 }, { { 100, 115 } });
    Select({ moved });
    // (100, 115) onto (30, 70) takes the symbol's left edge to -10.
    Drag({ 80, 115 }, { 10, 70 });

    EXPECT_EQ(TopLeft(moved), QPoint(60, 100));
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(PartnersOf(PortAt(left, { 30, 70 })).empty());
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// A free snap point dropped on another symbol's free snap point gets a new link; one
// Undo takes the link and the move back, Redo does both again.
TEST_F(EditorMoveDragTest, GlueLinksTwoFreeSnapPointsAndOneUndoTakesBothBack)
{
    CDSymbolComponent* moved = AddSymbol({ 200, 150, 240, 180 }, { { 240, 165 } });
    CDSymbolComponent* still = AddSymbol({ 300, 150, 340, 180 }, { { 300, 165 } });
    CDPortComponent* movedPort = PortAt(moved, { 240, 165 });
    CDPortComponent* stillPort = PortAt(still, { 300, 165 });
    Select({ moved });
    // The snap point lands 2 units below the other one, within the hit radius.
    Drag({ 220, 165 }, { 280, 167 });

    ASSERT_EQ(Links().size(), 1u);
    CDLinkComponent* link = Links()[0];
    EXPECT_EQ(TopLeft(moved), QPoint(260, 152));
    EXPECT_EQ(PartnersOf(movedPort), std::vector<CDPortComponent*> { link->GetEndPort(0) });
    EXPECT_EQ(PartnersOf(stillPort), std::vector<CDPortComponent*> { link->GetEndPort(1) });
    EXPECT_EQ(UndoCount(), 1);

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(TopLeft(moved), QPoint(200, 150));
    EXPECT_TRUE(PartnersOf(movedPort).empty());
    EXPECT_TRUE(PartnersOf(stillPort).empty());

    ASSERT_TRUE(editor->RedoCommand());
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_EQ(TopLeft(moved), QPoint(260, 152));
    EXPECT_EQ(PartnersOf(movedPort).size(), 1u);
    EXPECT_EQ(PartnersOf(stillPort).size(), 1u);
}

// A free snap point dropped on a link's free end takes that end; Undo puts the end back
// where it was, unconnected.
TEST_F(EditorMoveDragTest, GlueConnectsALinksFreeEndAndUndoLeavesItAsItWas)
{
    CDSymbolComponent* moved = AddSymbol({ 200, 150, 240, 180 }, { { 240, 165 } });
    CDPortComponent* movedPort = PortAt(moved, { 240, 165 });
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent);
    const std::vector<QPoint> route { { 300, 165 }, { 380, 165 } };
    ASSERT_TRUE(link->CreateWithPoints(&route, nullptr, nullptr));
    ASSERT_TRUE(model->AppendChild(link.Get()));
    CDPortComponent* end = link->GetEndPort(0);
    Select({ moved });
    Drag({ 220, 165 }, { 280, 167 });

    EXPECT_EQ(Links().size(), 1u);
    EXPECT_EQ(PartnersOf(movedPort), std::vector<CDPortComponent*> { end });
    EXPECT_EQ(end->GetLocation(), QPoint(300, 167));
    EXPECT_EQ(link->GetEndPort(1)->GetLocation(), QPoint(380, 165));

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_TRUE(PartnersOf(movedPort).empty());
    EXPECT_TRUE(PartnersOf(end).empty());
    EXPECT_EQ(end->GetLocation(), QPoint(300, 165));
    EXPECT_EQ(TopLeft(moved), QPoint(200, 150));

    ASSERT_TRUE(editor->RedoCommand());
    EXPECT_EQ(PartnersOf(movedPort), std::vector<CDPortComponent*> { end });
    EXPECT_EQ(end->GetLocation(), QPoint(300, 167));
}

// A component whose control rectangle is being edited: the drag moves the rectangle's
// tracker, even with drag and drop on, and the new rectangle is set at once, outside the
// undo history.
TEST_F(EditorMoveDragTest, ControlRectangleModeMovesTheTrackerDirectly)
{
    const SmartPtr<CDComponent> framed(new TrackedRect);
    framed->Create({ 100, 150, 200, 230 });
    framed->SetControlRect(120, 160, 160, 200);
    ASSERT_TRUE(model->AppendChild(framed.Get()));
    ASSERT_EQ(editor->BeginControlRectEdit(framed.Get()), 1);
    editor->SetOleEnabled(true);
    editor->SetDragExecutor([](std::unique_ptr<QMimeData>, Qt::DropActions) {
        ADD_FAILURE() << "no drag and drop of a control rectangle";
        return Qt::IgnoreAction;
    });

    Mouse(WM_LBUTTONDOWN, 140, 180, MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_MOVE_PENDING);
    Mouse(WM_MOUSEMOVE, 165, 190, MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_MOVING);
    Mouse(WM_LBUTTONUP, 165, 190, 0);

    EXPECT_EQ(framed->GetControlRect(), (Rect { 145, 170, 185, 210 }));
    EXPECT_EQ(framed->GetBounds(), (Rect { 100, 150, 200, 230 }));
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// With drag and drop the movable selection is dragged out once the drag has begun; a drag
// that went nowhere is the click it started as.
TEST_F(EditorMoveDragTest, WithDragAndDropTheSelectionIsDraggedOut)
{
    struct Row
    {
        Qt::DropAction taken;
        std::vector<CDComponent*> selectedAfter;
    };
    const Row rows[] = {
        { Qt::CopyAction, { a, b } },
        { Qt::IgnoreAction, { a } },
    };
    editor->SetOleEnabled(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taken);
        int dragged = -1;
        int drags = 0;
        editor->SetDragExecutor([&](std::unique_ptr<QMimeData> data, Qt::DropActions) {
            ++drags;
            dragged = ReadDrawingStream(data->data(kDrawingMimeType)).components.GetSize();
            return row.taken;
        });
        Select({ a, b });
        Drag({ 120, 115 }, { 150, 115 });

        EXPECT_EQ(drags, 1);
        EXPECT_EQ(dragged, 2);
        EXPECT_EQ(Items(editor->GetSelection()), row.selectedAfter);
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        EXPECT_EQ(TopLeft(a), QPoint(100, 100));
        EXPECT_EQ(UndoCount(), 0);
    }
}

} // namespace
