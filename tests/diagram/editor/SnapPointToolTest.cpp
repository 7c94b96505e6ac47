#include "diagram/editor/CDController.h"

#include "diagram/commands/CDInsertPortCommand.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/shapes/CDLinkComponent.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/diagram/editor/SymbolFixtures.h"

#include <gtest/gtest.h>

using namespace Common;
using componenttest::PortOf;
using editortest::EditorTest;

namespace {

// The snap-point tool over a symbol around (100, 100)-(200, 160) with a snap point at
// (190, 130), and a link from it to a symbol further right.
class SnapPointToolTest : public EditorTest
{
protected:
    SnapPointToolTest()
    {
        view->SetSnapToGrid(0);
        symbol = AddSymbol({ 100, 100, 200, 160 }, { 190, 130 });
        far = AddSymbol({ 300, 100, 340, 160 }, { 300, 130 });
        link = editortest::AddLinkBetween(*model, *symbol, *far);
        editor->SetStartDragDistance(4);
        editor->SetState(STATE_SNAP_POINT_TOOL);
    }

    CDSymbolComponent* AddSymbol(const Rect& box, QPoint port) { return editortest::AddRectSymbol(*model, box, port); }

    void Click(QPoint at, WParam flags = 0)
    {
        Mouse(WM_LBUTTONDOWN, at.x(), at.y(), flags | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, at.x(), at.y(), flags);
    }

    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }

    CDSymbolComponent* symbol = nullptr;
    CDSymbolComponent* far = nullptr;
    CDLinkComponent* link = nullptr;
};

// A press on a symbol adds a snap point there in one command, which selects the symbol
// and undoes and redoes; the tool stays on.
TEST_F(SnapPointToolTest, APressOnASymbolAddsASnapPointInOneUndoableCommand)
{
    const int before = UndoCount();
    Click({ 120, 110 });

    ASSERT_EQ(symbol->GetOwnPorts().GetSize(), 2);
    auto* added = dynamic_cast<CDCirclePort*>(PortOf(*symbol, 1));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetLocation(), QPoint(120, 110));
    ASSERT_EQ(UndoCount(), before + 1);
    EXPECT_NE(dynamic_cast<CDInsertPortCommand*>(model->GetTransactionModel()->GetUndoCommand()), nullptr);
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], symbol);
    EXPECT_EQ(editor->GetState(), STATE_SNAP_POINT_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11020);

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(symbol->GetOwnPorts().GetSize(), 1);
    ASSERT_TRUE(editor->RedoCommand());
    ASSERT_EQ(symbol->GetOwnPorts().GetSize(), 2);
    EXPECT_EQ(PortOf(*symbol, 1)->GetLocation(), QPoint(120, 110));
}

// A new snap point stays inside the canvas, and with the grid on its centre goes onto it.
TEST_F(SnapPointToolTest, ANewSnapPointIsKeptInTheCanvasAndOnTheGrid)
{
    // The symbol reaches over the canvas's top-left corner at the origin.
    CDSymbolComponent* corner = AddSymbol({ -40, -40, 40, 40 }, { 30, 30 });
    Click({ -20, -10 });
    ASSERT_EQ(corner->GetOwnPorts().GetSize(), 2);
    // A port's handle points are its centre: that goes onto the canvas's corner.
    EXPECT_EQ(PortOf(*corner, 1)->GetLocation(), QPoint(0, 0));

    view->SetSnapToGrid(1);
    const QPoint grid = view->SnapToGrid(123, 117);
    ASSERT_NE(grid, QPoint(123, 117)) << "the grid must move the point for this case to mean anything";
    Click({ 123, 117 });
    ASSERT_EQ(symbol->GetOwnPorts().GetSize(), 2);
    EXPECT_EQ(PortOf(*symbol, 1)->GetLocation(), grid);
}

// A link takes no snap points, and neither does empty canvas; a press on an existing
// snap point picks it up instead of adding one.
TEST_F(SnapPointToolTest, OnlyASymbolsBodyGetsANewSnapPoint)
{
    struct Row
    {
        const char* name;
        QPoint at;
        bool picksUp;
    };
    const Row rows[] = {
        { "a link", { 250, 130 }, false },
        { "empty canvas", { 250, 250 }, false },
        { "an existing snap point", { 191, 131 }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SetState(STATE_SNAP_POINT_TOOL);
        const int before = UndoCount();
        Mouse(WM_LBUTTONDOWN, row.at.x(), row.at.y(), MK_LBUTTON);
        EXPECT_EQ(editor->GetState() == STATE_SNAP_POINT_PENDING, row.picksUp);
        Mouse(WM_LBUTTONUP, row.at.x(), row.at.y());
        EXPECT_EQ(UndoCount(), before);
        EXPECT_EQ(symbol->GetOwnPorts().GetSize(), 1);
        EXPECT_EQ(link->GetOwnPorts().GetSize(), 2);
    }
}

// The tool's cursors: over a snap point (with Ctrl: delete), over a symbol, elsewhere;
// the right release keeps the tool.
TEST_F(SnapPointToolTest, HoverCursorsAndTheRightRelease)
{
    struct Row
    {
        const char* name;
        QPoint at;
        WParam flags;
        int cursor;
    };
    const Row rows[] = {
        { "a snap point", { 190, 130 }, 0, 11021 },
        { "a snap point with Ctrl", { 190, 130 }, MK_CONTROL, 11022 },
        { "a symbol", { 120, 110 }, 0, 11019 },
        { "a link", { 250, 130 }, 0, 11020 },
        { "nothing", { 250, 250 }, 0, 11020 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mouse(WM_MOUSEMOVE, row.at.x(), row.at.y(), row.flags);
        EXPECT_EQ(editor->GetCursorId(), row.cursor);
    }
    Mouse(WM_RBUTTONDOWN, 120, 110, MK_RBUTTON);
    Mouse(WM_RBUTTONUP, 120, 110);
    EXPECT_EQ(editor->GetState(), STATE_SNAP_POINT_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11020);
}

} // namespace
