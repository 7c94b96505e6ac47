#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/model/CapturingController.h"

#include "platform/VirtualKeys.h"

#include <algorithm>
#include <string>

namespace editortest {
namespace {

using namespace Common;

class EditorZoomPanTest : public EditorTest
{
protected:
    EditorZoomPanTest()
        : EditorTest(QSize(816, 1056), ProbeFactory())
    { }

    // The device point of a logical one in the view as it is now.
    QPoint Device(QPoint logical)
    {
        view->LPtoDPPoints(&logical, 1);
        return logical;
    }
    void Press(QPoint device) { Mouse(WM_LBUTTONDOWN, device.x(), device.y(), MK_LBUTTON); }
    void MoveHeld(QPoint device) { Mouse(WM_MOUSEMOVE, device.x(), device.y(), MK_LBUTTON); }
    void Release(QPoint device) { Mouse(WM_LBUTTONUP, device.x(), device.y()); }
    int Zoom() const { return view->GetZoom().x; }
};

TEST_F(EditorZoomPanTest, ZoomToolCommandEntersTheToolWithItsCursor)
{
    EXPECT_TRUE(controller->OnCmdMsg(ID_DRAW_TOOL_ZOOM, 0));
    EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL);
    EXPECT_EQ(controller->GetCursorId(), 11002);
    EXPECT_TRUE(controller->OnCmdMsg(ID_DRAW_TOOL_PAN, 0));
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL);
    EXPECT_EQ(controller->GetCursorId(), 11005);
}

TEST_F(EditorZoomPanTest, ClickZoomsInOneStepAboutThePoint)
{
    controller->OnCommand(ID_DRAW_TOOL_ZOOM);
    Press({ 200, 150 });
    EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL_PENDING);
    Release({ 200, 150 });
    EXPECT_EQ(Zoom(), 125);
    EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL);
}

TEST_F(EditorZoomPanTest, DoubleClickZoomsInOnce)
{
    controller->OnCommand(ID_DRAW_TOOL_ZOOM);
    // Qt gives press, release, double-click, release.
    Press({ 200, 150 });
    Release({ 200, 150 });
    Mouse(WM_LBUTTONDBLCLK, 200, 150, MK_LBUTTON);
    Release({ 200, 150 });
    EXPECT_EQ(Zoom(), 125);
    EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL);
}

TEST_F(EditorZoomPanTest, RightReleaseZoomsOutOneStep)
{
    controller->OnCommand(ID_DRAW_TOOL_ZOOM);
    Mouse(WM_RBUTTONDOWN, 200, 150, MK_RBUTTON);
    Mouse(WM_RBUTTONUP, 200, 150);
    EXPECT_EQ(Zoom(), 75);
    EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL);
}

TEST_F(EditorZoomPanTest, ZoomRectangleNarrowerThanFiveUnitsZoomsOneStep)
{
    struct Row
    {
        const char* name;
        QPoint size; // logical
        int zoom;
    };
    const Row rows[] = {
        { "4 units wide", { 4, 200 }, 125 },
        { "4 units high", { 200, 4 }, 125 },
        { "dragged backwards, 4 wide", { -4, -200 }, 125 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->SetZoom(100, 100);
        controller->OnCommand(ID_DRAW_TOOL_ZOOM);
        const QPoint from = Device({ 250, 300 });
        const QPoint to = Device(QPoint(250, 300) + row.size);
        Press(from);
        MoveHeld(to);
        EXPECT_EQ(view->GetShapeFeedback().size(), 1u) << "the rubber band";
        EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL_RECT);
        EXPECT_EQ(controller->GetCursorId(), 11003);
        EXPECT_EQ(GetCapturingController(), controller);
        Release(to);
        EXPECT_TRUE(view->GetShapeFeedback().empty());
        EXPECT_EQ(Zoom(), row.zoom);
        EXPECT_EQ(controller->GetState(), STATE_ZOOM_TOOL);
        EXPECT_EQ(controller->GetCursorId(), 11002);
        EXPECT_EQ(GetCapturingController(), nullptr);
    }
}

TEST_F(EditorZoomPanTest, ZoomRectangleFillsTheView)
{
    const Rect visible = view->GetVisibleLogicalRect();
    controller->OnCommand(ID_DRAW_TOOL_ZOOM);
    // Half the visible area on each axis: twice the zoom.
    const QPoint topLeft(visible.left + 10, visible.top + 10);
    const QPoint bottomRight = topLeft + QPoint(visible.Width() / 2, visible.Height() / 2);
    Press(Device(topLeft));
    MoveHeld(Device(topLeft + QPoint(20, 20)));
    MoveHeld(Device(bottomRight + QPoint(3, 3)));
    EXPECT_EQ(view->GetShapeFeedback().size(), 1u) << "one band: each move erased the last";
    // Released off the last move's point: the band shown still goes.
    Release(Device(bottomRight));
    EXPECT_TRUE(view->GetShapeFeedback().empty());
    EXPECT_EQ(Zoom(), 200);
    const Rect after = view->GetVisibleLogicalRect();
    EXPECT_LE(after.left, topLeft.x());
    EXPECT_GE(after.right, bottomRight.x());
}

TEST_F(EditorZoomPanTest, PanMovesTheDrawingWithTheMouse)
{
    view->ScrollBy(200, 200);
    const Rect before = view->GetVisibleLogicalRect();
    QPoint moved[2] { { 200, 150 }, { 260, 130 } };
    view->DPtoLPPoints(moved, 2);
    const QPoint distance = moved[1] - moved[0];
    ASSERT_NE(distance.x(), 0);
    controller->OnCommand(ID_DRAW_TOOL_PAN);
    Press({ 200, 150 });
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL_PENDING);
    EXPECT_EQ(controller->GetCursorId(), 11004);
    MoveHeld({ 230, 140 });
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL_DRAGGING);
    MoveHeld({ 260, 130 });
    Release({ 260, 130 });

    const Rect after = view->GetVisibleLogicalRect();
    // Right by the mouse: the origin went left by the same logical distance.
    EXPECT_EQ(after.left - before.left, -distance.x());
    EXPECT_EQ(after.top - before.top, -distance.y());
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL);
    EXPECT_EQ(controller->GetCursorId(), 11005);
    EXPECT_EQ(GetCapturingController(), nullptr);
}

TEST_F(EditorZoomPanTest, PressAndReleaseWithoutMoveKeepsThePanToolAndTheView)
{
    const Rect before = view->GetVisibleLogicalRect();
    controller->OnCommand(ID_DRAW_TOOL_PAN);
    Press({ 200, 150 });
    Release({ 200, 150 });
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL);
    EXPECT_EQ(view->GetVisibleLogicalRect(), before);
}

TEST_F(EditorZoomPanTest, EscLeavesZoomAndPanTools)
{
    for (int id : { ID_DRAW_TOOL_ZOOM, ID_DRAW_TOOL_PAN }) {
        SCOPED_TRACE(id);
        controller->OnCommand(id);
        Send(WM_KEYDOWN, platform::VK_ESCAPE, MakeLong(1, 0));
        EXPECT_EQ(controller->GetState(), STATE_POINTER);
        EXPECT_EQ(controller->GetCursorId(), CDController::IDC_ARROW);
    }
}

TEST_F(EditorZoomPanTest, SetZoomLevelStaysWithinTheControllersLevels)
{
    struct Row
    {
        int asked;
        int zoom;
    };
    for (const Row& row : { Row { 1000, 750 }, Row { 10, 25 }, Row { 300, 300 }, Row { 25, 25 }, Row { 750, 750 } }) {
        SCOPED_TRACE(row.asked);
        controller->SetZoomLevel(row.asked);
        EXPECT_EQ(Zoom(), row.zoom);
        EXPECT_EQ(view->GetZoom().y, row.zoom);
    }
}

TEST_F(EditorZoomPanTest, SetZoomLevelWithoutSelectionBringsTheOriginToTheTopLeft)
{
    view->ScrollBy(150, 120);
    controller->SetZoomLevel(200);
    const Rect visible = view->GetVisibleLogicalRect();
    EXPECT_EQ(visible.left, 0);
    EXPECT_EQ(visible.top, 0);
}

TEST_F(EditorZoomPanTest, SetZoomLevelWithSelectionCentresIt)
{
    CDComponent* far = Add(700, 900, 40, 40);
    probe->SetSelection({ far });
    controller->SetZoomLevel(200);
    const Rect visible = view->GetVisibleLogicalRect();
    EXPECT_TRUE(visible.left <= 700 && visible.right >= 740 && visible.top <= 900 && visible.bottom >= 940)
        << visible.left << "," << visible.top << " - " << visible.right << "," << visible.bottom;
}

TEST_F(EditorZoomPanTest, ZoomCommandRules)
{
    CommandUiState state;
    struct Row
    {
        int id;
        int inState;
        bool enabled;
        bool checked;
    };
    const Row rows[] = {
        { ID_DRAW_TOOL_PAN, STATE_PAN_TOOL_DRAGGING, true, true },
        { ID_DRAW_TOOL_PAN, STATE_ZOOM_TOOL, true, false },
        { ID_DRAW_TOOL_ZOOM, STATE_ZOOM_TOOL_RECT, true, true },
        { ID_DRAW_TOOL_ZOOM, STATE_POINTER, true, false },
        { ID_DRAW_ZOOM_TO_FIT, STATE_POINTER, false, false }, // no component yet
        { ID_DRAW_FIT_TO_WINDOW, STATE_POINTER, true, false },
        { ID_DRAW_PAGE_WIDTH, STATE_POINTER, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " in " << row.inState);
        controller->SetState(row.inState);
        ASSERT_TRUE(controller->UpdateCommandUi(row.id, state));
        EXPECT_EQ(state.enabled, row.enabled);
        EXPECT_EQ(state.checked, row.checked);
    }
    Add(10, 10, 20, 20);
    ASSERT_TRUE(controller->UpdateCommandUi(ID_DRAW_ZOOM_TO_FIT, state));
    EXPECT_TRUE(state.enabled);
    model->SetEditMode(0);
    ASSERT_TRUE(controller->UpdateCommandUi(ID_DRAW_ZOOM_TO_FIT, state));
    EXPECT_FALSE(state.enabled);
}

struct FitCase
{
    const char* name;
    QSize canvas;
    int command;
    int zoom; // the view is 400 x 300 pixels
};

class EditorZoomPanFitTest : public EditorTest, public testing::WithParamInterface<FitCase>
{
protected:
    EditorZoomPanFitTest()
        : EditorTest(GetParam().canvas)
    { }
};

TEST_P(EditorZoomPanFitTest, LargerSideOfTheCanvasFits)
{
    ASSERT_TRUE(controller->OnCmdMsg(GetParam().command, 0));
    EXPECT_EQ(view->GetZoom().x, GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Canvases, EditorZoomPanFitTest,
    testing::Values(
        // 400 / 800: the width fits.
        FitCase { "landscape", { 800, 600 }, ID_DRAW_FIT_TO_WINDOW, 50 },
        // 300 / 800 = 37.5 %: the height fits.
        FitCase { "portrait", { 600, 800 }, ID_DRAW_FIT_TO_WINDOW, 37 },
        // Page width fits the width whatever the height: 400 / 600.
        FitCase { "portrait page width", { 600, 800 }, ID_DRAW_PAGE_WIDTH, 66 }),
    [](const testing::TestParamInfo<FitCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
} // namespace editortest
