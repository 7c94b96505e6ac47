#include "tests/diagram/editor/EditorFixtures.h"

#include <array>
#include <vector>

namespace editortest {
namespace {

using namespace Common;
using H = MouseHandler;

// Notes each handler the dispatch reaches instead of running it, so that every state
// can be visited without the gesture moving it on.
class RecordingController : public CDController
{
public:
    using CDController::CDController;

    std::vector<H> reached;
    QPoint pressPointSeen;
    QPoint anchorSeen;

protected:
    bool RunMouseHandler(H handler, WParam, int, int) override
    {
        reached.push_back(handler);
        pressPointSeen = m_pressPoint;
        anchorSeen = m_anchor;
        return true;
    }
};

class EditorControllerDispatchTest : public EditorTest
{
protected:
    EditorControllerDispatchTest()
        : EditorTest(QSize(816, 1056), [](CDViewport& view) { return new RecordingController(view); })
    {
        recorder = dynamic_cast<RecordingController*>(controller);
    }

    // The handler one message reaches in `state`, None when it reaches none.
    H Reached(int state, MessageId message)
    {
        controller->SetState(state);
        recorder->reached.clear();
        Mouse(message, 50, 60);
        EXPECT_LE(recorder->reached.size(), 1u);
        return recorder->reached.empty() ? H::None : recorder->reached.front();
    }

    RecordingController* recorder = nullptr;
};

struct DispatchRow
{
    std::vector<int> states;
    // Left press, move, left release, double-click, right press, right release.
    std::array<H, 6> handlers;
};

constexpr H o = H::None;

const DispatchRow kRows[] = {
    { { 0 },
        { H::SelectButtonDownLeft, H::Hover, H::ClickSelect, H::SelectDoubleClick, H::SelectButtonDownRight,
            H::ContextMenu } },
    { { 1 }, { o, H::MarqueeStartThenDrag, H::ClickSelect, o, o, o } },
    { { 2 }, { o, H::MarqueeDrag, H::MarqueeEnd, o, o, o } },
    { { 3, 60 }, { H::SelectButtonDownLeft, H::Hover, H::ClickSelect, o, H::SelectButtonDownRight, H::ContextMenu } },
    { { 4 }, { o, H::RotateStart, H::ClickSelect, o, o, o } },
    { { 5 }, { o, H::RotateDrag, H::RotateEnd, o, o, o } },
    { { 6 }, { o, H::MoveStart, H::ClickSelect, o, o, o } },
    { { 7 }, { o, H::MoveDrag, H::MoveEnd, o, o, o } },
    { { 8 }, { o, H::ResizeStart, H::ClickSelect, o, o, o } },
    { { 9 }, { o, H::ResizeDrag, H::ResizeEnd, o, o, o } },
    { { 10 }, { H::RectPress, o, o, o, o, o } },
    { { 13 }, { H::TextBoxPress, o, o, o, o, o } },
    { { 11 }, { o, H::RectDragStartThenDrag, H::RectClickRelease, o, o, o } },
    { { 14 }, { o, H::TextBoxDragStartThenDrag, H::TextBoxClickRelease, o, o, o } },
    { { 12 }, { o, H::RectDrag, H::RectDragRelease, o, o, o } },
    { { 15 }, { o, H::RectDrag, H::TextBoxDragRelease, o, o, o } },
    { { 16 }, { H::LinePress, o, o, o, o, o } },
    { { 17 }, { o, H::LineDragStartThenDrag, H::LineClickRelease, o, o, o } },
    { { 18 }, { o, H::LineDrag, H::LineDragRelease, o, o, o } },
    { { 19 }, { H::PolylinePress, o, o, o, o, o } },
    { { 22 }, { H::PolygonPress, o, o, o, o, o } },
    { { 25 }, { H::CurvePress, o, o, o, o, o } },
    { { 28 }, { H::ClosedCurvePress, o, o, o, o, o } },
    { { 20, 23, 26, 29 }, { o, H::FirstSegmentStartThenPointDrag, o, o, o, o } },
    { { 21, 24, 27, 30 }, { H::AddPoint, H::PointDrag, o, H::PointToolFinish, o, H::PointToolCancel } },
    { { 31 }, { H::EllipsePress, o, o, o, o, o } },
    { { 32 }, { o, H::EllipseDragStartThenDrag, H::EllipseClickRelease, o, o, o } },
    { { 33 }, { o, H::EllipseDrag, H::EllipseDragRelease, o, o, o } },
    { { 34 }, { o, o, H::PlacePrepared, o, o, H::CancelPlacement } },
    { { 35 }, { H::CustomPressHook, o, o, o, o, o } },
    { { 36 }, { o, H::CustomDragStartHookThenRectDrag, H::CustomClickReleaseHooks, o, o, o } },
    { { 37 }, { o, H::RectDrag, H::CustomDragReleaseHook, o, o, o } },
    { { 38 }, { H::SelectButtonDownLeft, H::SnapPointHover, o, o, o, H::SnapPointToolRelease } },
    { { 39 }, { o, H::SnapPointStart, H::SnapPointToolRelease, o, o, o } },
    { { 40 }, { o, H::SnapPointDrag, H::SnapPointEnd, o, o, o } },
    { { 41 }, { o, H::LinkEndStart, H::LinkEndClick, o, o, o } },
    { { 42 }, { o, H::LinkEndDrag, H::LinkEndEnd, o, o, o } },
    { { 43 }, { o, o, H::PlaceAtPoint, o, o, H::CancelPlacement } },
    { { 44 }, { H::PlacementPress, o, o, o, o, H::CancelPlacement } },
    { { 45 }, { o, H::PlacementDragStartThenDrag, H::PlacementClickReleaseThenDragRelease, o, o, o } },
    { { 46 }, { o, H::PlacementDrag, H::PlacementDragRelease, o, o, H::CancelPlacement } },
    { { 47 }, { o, H::VertexStart, H::ClickSelect, o, o, o } },
    { { 48 }, { o, H::VertexDrag, H::VertexEnd, o, o, o } },
    { { 49 }, { o, H::CtrlHandleStart, H::ClickSelect, o, o, o } },
    { { 50 }, { o, H::CtrlHandleDrag, H::CtrlHandleEnd, o, o, o } },
    { { 51 }, { H::ConnectorPress, H::ConnectorMove, o, o, o, H::ConnectorFreeRouteThenCancel } },
    { { 52 }, { o, o, o, o, o, o } },
    { { 53 }, { H::AddRoutePoint, H::ConnectorMove, o, H::ConnectorFinish, o, H::ConnectorCancel } },
    { { 54 }, { H::ZoomButtonDown, o, o, o, o, H::ZoomOutClick } },
    { { 55 }, { o, H::ZoomRectStartThenDrag, H::ZoomClick, H::ZoomClick, o, o } },
    { { 56 }, { o, H::ZoomRectDrag, H::ZoomRectEnd, o, o, o } },
    { { 57 }, { H::PanButtonDown, o, o, o, o, o } },
    { { 58, 59 }, { o, H::PanDrag, H::PanEnd, o, o, o } },
};

constexpr std::array<MessageId, 6> kMessages { WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
    WM_RBUTTONDOWN, WM_RBUTTONUP };

TEST_F(EditorControllerDispatchTest, EveryStateAndMouseMessageReachesItsHandler)
{
    std::array<bool, EDITOR_STATE_COUNT> covered {};
    for (const DispatchRow& row : kRows) {
        for (int state : row.states) {
            covered[std::size_t(state)] = true;
            for (std::size_t column = 0; column < kMessages.size(); ++column) {
                SCOPED_TRACE(
                    testing::Message() << "state " << state << ", message 0x" << std::hex << kMessages[column]);
                EXPECT_EQ(int(Reached(state, kMessages[column])), int(row.handlers[column]));
            }
        }
    }
    for (int state = 0; state < EDITOR_STATE_COUNT; ++state)
        EXPECT_TRUE(covered[std::size_t(state)]) << "state " << state << " has no row";
}

TEST_F(EditorControllerDispatchTest, DoubleClickOutsideEditModeReachesNoHandler)
{
    model->SetEditMode(0);
    for (int state : { 0, 21, 53, 55 }) {
        SCOPED_TRACE(state);
        EXPECT_EQ(Reached(state, WM_LBUTTONDBLCLK), H::None);
    }
    // The other messages do not ask for edit mode.
    EXPECT_EQ(Reached(0, WM_LBUTTONDOWN), H::SelectButtonDownLeft);
    EXPECT_EQ(Reached(0, WM_MOUSEMOVE), H::Hover);
}

TEST_F(EditorControllerDispatchTest, PressStoresDevicePointAndLogicalAnchorBeforeTheHandler)
{
    view->SetZoom(200, 200);
    QPoint logical(140, 60);
    view->DPtoLPPoints(&logical, 1);
    ASSERT_NE(logical, QPoint(140, 60)) << "a mapping that changes the point shows the conversion";

    EXPECT_EQ(Reached(STATE_POINTER, WM_LBUTTONDOWN), H::SelectButtonDownLeft);
    controller->SetState(STATE_POINTER);
    Mouse(WM_LBUTTONDOWN, 140, 60);
    EXPECT_EQ(recorder->pressPointSeen, QPoint(140, 60));
    EXPECT_EQ(recorder->anchorSeen, logical);
}

TEST(EditorControllerTableTest, StatesOutsideTheTableReachNothing)
{
    for (int state : { -1, EDITOR_STATE_COUNT, 1000 }) {
        SCOPED_TRACE(state);
        EXPECT_EQ(MouseDispatchFor(state, MouseEvent::LeftPress).handler, H::None);
    }
}

} // namespace
} // namespace editortest
