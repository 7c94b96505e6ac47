#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CapturingController.h"

#include "platform/VirtualKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace editortest {
namespace {

using namespace Common;
using H = MouseHandler;
using Collection = CDController::Collection;

LParam KeyParam(int repeatCount)
{
    return MakeLong(repeatCount, 0);
}

class EditorControllerTest : public EditorTest
{
protected:
    EditorControllerTest()
        : EditorTest(QSize(816, 1056), ProbeFactory())
    { }

    // A press and release of the right button through the view's window, as Qt gives them.
    void RightClickThroughView(QPoint at)
    {
        const QPointF local(at);
        const QPointF global(view->mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &release);
    }
};

TEST_F(EditorControllerTest, EscReturnsToThePointerOnlyFromToolsThatWaitForAPress)
{
    struct Row
    {
        int state;
        int after;
    };
    const Row rows[] = {
        { STATE_ROTATE_TOOL, STATE_POINTER },
        { STATE_ZOOM_TOOL, STATE_POINTER },
        { STATE_PAN_TOOL, STATE_POINTER },
        { STATE_FORMAT_PAINTER, STATE_POINTER },
        // Drags and pending presses go on.
        { STATE_MOVING, STATE_MOVING },
        { STATE_MARQUEE, STATE_MARQUEE },
        { STATE_ROTATING, STATE_ROTATING },
        { STATE_ZOOM_TOOL_RECT, STATE_ZOOM_TOOL_RECT },
        { STATE_PAN_TOOL_DRAGGING, STATE_PAN_TOOL_DRAGGING },
        { STATE_RECT_TOOL, STATE_RECT_TOOL },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        editor->SetState(row.state);
        editor->SetCursorById(11002);
        EXPECT_TRUE(Send(WM_KEYDOWN, platform::VK_ESCAPE, KeyParam(1)));
        EXPECT_EQ(editor->GetState(), row.after);
        EXPECT_EQ(editor->GetCursorId(), row.after == row.state ? 11002 : CDController::IDC_ARROW);
    }
}

TEST_F(EditorControllerTest, ShiftOrCtrlReRunsTheMoveAtOnceWithTheKeysHeld)
{
    editor->SetState(STATE_MOVING);
    Mouse(WM_MOUSEMOVE, 120, 80, MK_LBUTTON);
    probe->runHandlers = false;
    probe->reached.clear();
    probe->flagsSeen.clear();

    Send(WM_KEYDOWN, platform::VK_SHIFT, KeyParam(1));
    Send(WM_KEYDOWN, platform::VK_CONTROL, KeyParam(1));
    Send(WM_KEYUP, platform::VK_SHIFT, KeyParam(1));
    // A held key repeats: only the first press re-runs.
    Send(WM_KEYDOWN, platform::VK_CONTROL, KeyParam(2));

    EXPECT_EQ(probe->reached, (std::vector<H> { H::MoveDrag, H::MoveDrag, H::MoveDrag }));
    EXPECT_EQ(probe->flagsSeen, (std::vector<WParam> { MK_SHIFT, MK_SHIFT | MK_CONTROL, MK_CONTROL }));
    EXPECT_EQ(editor->GetState(), STATE_MOVING);
}

TEST_F(EditorControllerTest, OneMenuRequestPerRightReleaseAndOnlyWhereTheStateAsksForIt)
{
    struct Row
    {
        int state;
        std::size_t menus;
    };
    const Row rows[] = {
        { STATE_POINTER, 1 },
        { STATE_ROTATE_TOOL, 1 },
        { STATE_FORMAT_PAINTER, 1 },
        { STATE_MARQUEE_PENDING, 0 },
        { STATE_ZOOM_TOOL, 0 }, // zooms out instead
        { STATE_POLYLINE_TOOL_TRACKING, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        probe->menus.clear();
        editor->SetState(row.state);
        RightClickThroughView({ 150, 120 });
        ASSERT_EQ(probe->menus.size(), row.menus);
        if (row.menus == 1) {
            EXPECT_EQ(probe->menus.front(), view->mapToGlobal(QPoint(150, 120))) << "a screen point";
        }
    }
}

TEST_F(EditorControllerTest, MenuKeyAsksForAMenuInAnyState)
{
    editor->SetState(STATE_ZOOM_TOOL);
    RightClickThroughView({ 150, 120 });
    ASSERT_TRUE(probe->menus.empty());
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &menuKey);
    EXPECT_EQ(probe->menus.size(), 1u);
}

TEST_F(EditorControllerTest, CursorInfoFollowsEachMoveAndTheMouseLeaving)
{
    probe->runHandlers = false;
    Mouse(WM_MOUSEMOVE, 30, 40);
    Mouse(WM_MOUSEMOVE, -5, 310); // a drag may leave the view
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view.get(), &leave);
    EXPECT_EQ(probe->cursorInfo, (std::vector<QPoint> { { 30, 40 }, { -5, 310 }, { -1, -1 } }));
}

TEST_F(EditorControllerTest, AutoScrollTimerRunsOnlyForDragMovesInTheBand)
{
    struct Row
    {
        const char* name;
        int state;
        int margin;
        QPoint at;
        bool active;
    };
    const Row rows[] = {
        { "move drag at the right edge", STATE_MOVING, 20, { 385, 150 }, true },
        { "move drag on the band's inner line", STATE_MOVING, 20, { 380, 150 }, true },
        { "move drag inside the band", STATE_MOVING, 20, { 379, 150 }, false },
        { "marquee at the top edge", STATE_MARQUEE, 20, { 200, 20 }, true },
        { "marquee below the top band", STATE_MARQUEE, 20, { 200, 21 }, false },
        { "hover is no drag", STATE_POINTER, 20, { 385, 150 }, false },
        { "rotation is no drag", STATE_ROTATING, 20, { 385, 150 }, false },
        { "pan is no drag", STATE_PAN_TOOL_DRAGGING, 20, { 385, 150 }, false },
        { "outside the window", STATE_MOVING, 20, { 400, 150 }, false },
        { "margin 0", STATE_MOVING, 0, { 0, 0 }, false },
    };
    probe->runHandlers = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SetAutoScrollMargin(row.margin);
        editor->SetState(row.state);
        Mouse(WM_MOUSEMOVE, row.at.x(), row.at.y(), MK_LBUTTON);
        EXPECT_EQ(editor->IsAutoScrollTimerActive(), row.active);
        Mouse(WM_LBUTTONUP, row.at.x(), row.at.y());
        EXPECT_FALSE(editor->IsAutoScrollTimerActive()) << "a release stops it";
    }
}

TEST_F(EditorControllerTest, AutoScrollStepScrollsTenUnitsAndTheDragFollows)
{
    view->ScrollBy(50, 50);
    const Rect before = view->GetVisibleLogicalRect();
    probe->SetLastMousePoint({ 395, 5 }); // the right and top bands
    QPoint delta;
    ASSERT_TRUE(editor->AutoScroll({ 395, 5 }, &delta));
    EXPECT_EQ(delta, QPoint(10, -10));
    const Rect after = view->GetVisibleLogicalRect();
    EXPECT_EQ(after.left - before.left, 10);
    EXPECT_EQ(after.top - before.top, -10);

    editor->AutoScrollStep();
    EXPECT_EQ(probe->DragOffset(), QPoint(10, -10));
    EXPECT_EQ(view->GetVisibleLogicalRect().left - after.left, 10);
}

TEST_F(EditorControllerTest, AutoScrollAtTheScrollLimitMovesNothing)
{
    view->ScrollBy(-100000, -100000);
    const Rect atLimit = view->GetVisibleLogicalRect();
    probe->SetLastMousePoint({ 3, 3 });
    QPoint delta { 1, 1 };
    EXPECT_FALSE(editor->AutoScroll({ 3, 3 }, &delta));
    EXPECT_EQ(delta, QPoint(0, 0));
    editor->AutoScrollStep();
    EXPECT_EQ(probe->DragOffset(), QPoint(0, 0));
    EXPECT_EQ(view->GetVisibleLogicalRect(), atLimit);
}

TEST_F(EditorControllerTest, UndoOfInsertDeselectsAndRedoSelectsAgain)
{
    CDComponent* kept = Add(10, 10, 40, 30);
    probe->SetSelection({ kept });
    const SmartPtr<CDComponent> inserted = MakeRect(100, 100, 40, 30);
    auto* insert = new CDInsertCommand(model.Get());
    insert->AddComponent(inserted.Get());

    ASSERT_EQ(editor->ExecuteCommand(insert), insert);
    EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { inserted.Get() });

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_TRUE(editor->GetSelection().IsEmpty());

    ASSERT_TRUE(editor->RedoCommand());
    EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { inserted.Get() });
}

TEST_F(EditorControllerTest, DeleteDeselectsItsComponentsAndUndoSelectsThem)
{
    CDComponent* a = Add(10, 10, 40, 30);
    CDComponent* b = Add(60, 10, 40, 30);
    probe->SetSelection({ a, b });
    auto* remove = new CDDeleteCommand(model.Get());
    remove->AddComponent(a);

    ASSERT_EQ(editor->ExecuteCommand(remove), remove);
    EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { b });
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { a });
}

TEST_F(EditorControllerTest, NothingToUndoOrRedoChangesNothing)
{
    CDComponent* a = Add(10, 10, 40, 30);
    probe->SetSelection({ a });
    EXPECT_FALSE(editor->UndoCommand());
    EXPECT_FALSE(editor->RedoCommand());
    EXPECT_EQ(editor->ExecuteCommand(nullptr), nullptr);
    EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { a });
}

// Notes the update hints the drawing broadcasts.
class HintObserver : public CNoRefCountImpl<IObserver>
{
public:
    std::vector<int> hints;
    std::vector<std::size_t> componentCounts;
    void OnUpdate(ISubject*, IMessage* hint) override
    {
        if (auto* command = dynamic_cast<CDCommand*>(hint)) {
            hints.push_back(command->GetUpdateHint());
            componentCounts.push_back(command->GetOwnComponents().Items().size());
        }
    }
};

TEST_F(EditorControllerTest, SelectionChangeTellsOtherObserversNotTheOwnView)
{
    CDComponent* a = Add(10, 10, 40, 30);
    CDComponent* b = Add(60, 10, 40, 30);
    HintObserver other;
    model->AddObserver(&other);
    ValidateAll();

    probe->SetSelection({ a, b });
    Collection changed;
    changed.Add(a);
    changed.Add(b);
    editor->NotifySelectionChanged(changed);

    EXPECT_EQ(other.hints, std::vector<int> { 7 });
    EXPECT_EQ(other.componentCounts, std::vector<std::size_t> { 2 });
    Rect pending;
    EXPECT_TRUE(view->GetUpdateRect(pending, false)) << "the view redraws the changed components itself";
    model->RemoveObserver(&other);
}

TEST_F(EditorControllerTest, FocusIsTheLastSelectedOnlyWhenItIsATabStop)
{
    CDComponent* plain = Add(10, 10, 40, 30);
    CDComponent* stop = Add(60, 10, 40, 30);
    ASSERT_TRUE(stop->AddProperty(CDIntProperty(PROP_TABSTOP, 1)));
    CDComponent* cleared = Add(110, 10, 40, 30);
    ASSERT_TRUE(cleared->AddProperty(CDIntProperty(PROP_TABSTOP, 0)));
    struct Row
    {
        const char* name;
        std::vector<CDComponent*> selection;
        CDComponent* focus;
    };
    const Row rows[] = {
        { "tab stop last", { plain, stop }, stop },
        { "tab stop not last", { stop, plain }, nullptr },
        { "tab stop 0", { cleared }, nullptr },
        { "nothing selected", {}, nullptr },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        probe->SetSelection(row.selection);
        Collection changed;
        editor->NotifySelectionChanged(changed);
        EXPECT_EQ(editor->GetFocusComponent(), row.focus);
    }
}

TEST_F(EditorControllerTest, LeavingTheSnapPointToolRedrawsTheWholeView)
{
    editor->SetState(STATE_SNAP_POINT_TOOL);
    ValidateAll();
    editor->SetState(STATE_POINTER);
    Rect pending;
    ASSERT_TRUE(view->GetUpdateRect(pending, false));
    EXPECT_TRUE(pending.left <= 0 && pending.top <= 0 && pending.right >= 400 && pending.bottom >= 300);

    editor->SetState(STATE_RECT_TOOL);
    ValidateAll();
    editor->SetState(STATE_POINTER);
    EXPECT_FALSE(view->GetUpdateRect(pending, false));
}

TEST_F(EditorControllerTest, CaptureIsOneRecordForTheProcess)
{
    CDViewport other;
    other.SetModel(model.Get());
    ASSERT_TRUE(other.Create(&other, nullptr));
    auto* second = dynamic_cast<CDController*>(other.GetController());
    ASSERT_NE(second, nullptr);

    editor->CaptureMouse();
    EXPECT_EQ(GetCapturingController(), editor);
    second->CaptureMouse();
    EXPECT_EQ(GetCapturingController(), second);
    second->ReleaseMouse();
    EXPECT_EQ(GetCapturingController(), nullptr);
}

TEST_F(EditorControllerTest, AFailingHandlerEndsTheGestureAsEscWould)
{
    class Failing : public ProbeController
    {
    public:
        using ProbeController::ProbeController;

    protected:
        bool RunMouseHandler(H, WParam, int, int) override { throw std::invalid_argument("no such element"); }
    };
    CDViewport::SetControllerFactory([](CDViewport& v) { return new Failing(v); });
    CDViewport failingView;
    failingView.SetModel(model.Get());
    ASSERT_TRUE(failingView.Create(&failingView, nullptr));
    failingView.resize(400, 300);
    auto* failing = dynamic_cast<CDController*>(failingView.GetController());
    failing->SetState(STATE_PAN_TOOL_DRAGGING);
    failing->CaptureMouse();
    failing->DrawRubberBand({ 40, 40 });
    ASSERT_EQ(failingView.GetShapeFeedback().size(), 1u);

    QMouseEvent move(QEvent::MouseMove, QPointF(385, 150), failingView.mapToGlobal(QPointF(385, 150)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&failingView, &move);

    EXPECT_EQ(failing->GetState(), STATE_POINTER);
    EXPECT_EQ(GetCapturingController(), nullptr);
    EXPECT_TRUE(failingView.GetShapeFeedback().empty());
    EXPECT_FALSE(failing->IsAutoScrollTimerActive());
}

} // namespace
} // namespace editortest
