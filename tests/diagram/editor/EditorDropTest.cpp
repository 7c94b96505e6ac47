#include "diagram/editor/CDDropTarget.h"
#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/DrawingStream.h"

#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDMetafileComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/view/CDRulerScrollViewport.h"
#include "diagram/shapes/CDTextBlockComponent.h"

#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>

#include <typeinfo>

namespace {

constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

const QByteArray kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">
<rect width="60" height="40" fill="red"/></svg>)";

// Drags of the drawing stream over a view at 100 %, where device and logical points agree.
class EditorDropTest : public editortest::EditorTest
{
protected:
    EditorDropTest()
    {
        view->SetSnapToGrid(0);
        rect = Add(100, 100, 40, 30);
    }

    // The data a drag of `components` from the press point (110, 110) carries.
    static std::unique_ptr<QMimeData> DragOf(std::initializer_list<CDComponent*> components)
    {
        CDController::Collection listing;
        for (CDComponent* component : components)
            listing.Add(component);
        return MakeDrawingMimeData(WriteDrawingStream({ 110, 110 }, listing, StreamDependents::Move), {});
    }

    CDDropTarget& Target() { return *editor->GetDropTarget(); }
    Common::CMvcCommand* LastCommand() const { return model->GetTransactionModel()->GetUndoCommand(); }
    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    QPoint TopLeft(const CDComponent* component) const
    {
        return { component->GetBounds().left, component->GetBounds().top };
    }

    CDComponent* rect = nullptr;
};

TEST_F(EditorDropTest, AMoveWithinTheDrawingIsOneMoveOfTheComponentsThemselves)
{
    const auto data = DragOf({ rect });
    model->SetDragActive(true);

    EXPECT_EQ(Target().OnDragEnter(*data, kCopyOrMove, 0, { 130, 140 }), Qt::MoveAction);
    EXPECT_EQ(Target().GetDropOffset(), QPoint(20, 30));
    EXPECT_TRUE(Target().OnDrop(*data, Qt::MoveAction));

    ASSERT_EQ(model->GetChildCount(), 1);
    EXPECT_EQ(TopLeft(rect), QPoint(120, 130));
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_NE(dynamic_cast<CDMoveCommand*>(LastCommand()), nullptr);
    EXPECT_TRUE(model->IsDroppedHere());
    EXPECT_TRUE(Target().GetComponents().IsEmpty());
}

TEST_F(EditorDropTest, CtrlCopiesWithOneInsertAndLeavesTheOriginal)
{
    const auto data = DragOf({ rect });
    model->SetDragActive(true);

    EXPECT_EQ(Target().OnDragEnter(*data, kCopyOrMove, Common::MK_CONTROL, { 130, 140 }), Qt::CopyAction);
    EXPECT_TRUE(Target().OnDrop(*data, Qt::CopyAction));

    ASSERT_EQ(model->GetChildCount(), 2);
    EXPECT_EQ(TopLeft(rect), QPoint(100, 100));
    EXPECT_EQ(TopLeft(model->GetChild(1)), QPoint(120, 130));
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_NE(dynamic_cast<CDInsertCommand*>(LastCommand()), nullptr);
}

TEST_F(EditorDropTest, AMoveFromAnotherDrawingInsertsCopiesHere)
{
    const SmartPtr<CDComponent> elsewhere = editortest::MakeRect(100, 100, 40, 30);
    const auto data = DragOf({ elsewhere.Get() });

    EXPECT_EQ(Target().OnDragEnter(*data, kCopyOrMove, 0, { 130, 140 }), Qt::MoveAction);
    EXPECT_TRUE(Target().OnDrop(*data, Qt::MoveAction));

    ASSERT_EQ(model->GetChildCount(), 2);
    EXPECT_EQ(TopLeft(rect), QPoint(100, 100));
    EXPECT_EQ(TopLeft(model->GetChild(1)), QPoint(120, 130));
    EXPECT_NE(model->GetChild(1), elsewhere.Get());
    EXPECT_NE(dynamic_cast<CDInsertCommand*>(LastCommand()), nullptr);
}

TEST_F(EditorDropTest, ADragIntoAnotherViewInsertsThereAndDeletesHere)
{
    const SmartPtr<CDModel> otherModel(new CDModel);
    otherModel->NewDrawing(false, 0, 0, 816, 1056);
    CDViewport otherView;
    otherView.SetModel(otherModel.Get());
    ASSERT_TRUE(otherView.Create(&otherView, nullptr));
    otherView.resize(400, 300);
    otherView.SetViewportRect({ 0, 0, 400, 300 });
    otherView.OnInitialUpdate();
    otherView.SetSnapToGrid(0);
    auto* otherController = dynamic_cast<CDController*>(otherView.GetController());
    ASSERT_NE(otherController, nullptr);
    editor->SetDragExecutor([&](std::unique_ptr<QMimeData> data, Qt::DropActions allowed) {
        CDDropTarget& target = *otherController->GetDropTarget();
        const Qt::DropAction action = target.OnDragEnter(*data, allowed, 0, { 300, 200 });
        return target.OnDrop(*data, action) ? action : Qt::IgnoreAction;
    });
    CDController::Collection dragged;
    dragged.Add(rect);

    EXPECT_EQ(editor->DoDragDrop(dragged), Qt::MoveAction);

    ASSERT_EQ(otherModel->GetChildCount(), 1);
    // The stream's origin is the press point, (0, 0) here.
    EXPECT_EQ(TopLeft(otherModel->GetChild(0)), QPoint(400, 300));
    EXPECT_EQ(model->GetChildCount(), 0);
    EXPECT_NE(dynamic_cast<CDDeleteCommand*>(LastCommand()), nullptr);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(otherModel->GetTransactionModel()->GetUndoCount(), 1);
    EXPECT_EQ(editor->GetState(), 0);
    EXPECT_FALSE(model->IsDragActive());
    EXPECT_FALSE(model->IsDroppedHere());
}

TEST_F(EditorDropTest, ADragHomeIsTheTargetsMoveAloneAndANoneChangesNothing)
{
    CDController::Collection dragged;
    dragged.Add(rect);
    Qt::DropAction taken = Qt::IgnoreAction;
    int stateDuringDrag = -1;
    editor->SetDragExecutor([&](std::unique_ptr<QMimeData> data, Qt::DropActions allowed) {
        stateDuringDrag = editor->GetState();
        if (taken == Qt::IgnoreAction)
            return Qt::IgnoreAction;
        const Qt::DropAction action = Target().OnDragEnter(*data, allowed, 0, { 20, 30 });
        return Target().OnDrop(*data, action) ? action : Qt::IgnoreAction;
    });

    EXPECT_EQ(editor->DoDragDrop(dragged), Qt::IgnoreAction);
    EXPECT_EQ(UndoCount(), 0);
    taken = Qt::MoveAction;
    EXPECT_EQ(editor->DoDragDrop(dragged), Qt::MoveAction);

    EXPECT_EQ(stateDuringDrag, 7);
    ASSERT_EQ(model->GetChildCount(), 1);
    EXPECT_EQ(TopLeft(rect), QPoint(120, 130));
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_NE(dynamic_cast<CDMoveCommand*>(LastCommand()), nullptr);
}

TEST_F(EditorDropTest, DragsThatCannotBeTakenAreRefusedOnEntry)
{
    const SmartPtr<CDComponent> huge = editortest::MakeRect(0, 0, 900, 10);
    const auto tooLarge = DragOf({ huge.Get() });
    const QByteArray stream = DragOf({ rect })->data(kDrawingMimeType);
    QMimeData shortened;
    shortened.setData(kDrawingMimeType, stream.left(stream.size() - 3));
    QMimeData foreign;
    foreign.setData("application/x-other", "x");
    QImage wide(2000, 20, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    QMimeData wideImage;
    wideImage.setImageData(wide);
    QMimeData brokenPng;
    brokenPng.setData(kPngMimeType, "\x89PNG\r\n\x1a\nbroken");
    QMimeData brokenSvg;
    brokenSvg.setData(kSvgMimeType, "<svg><g>");
    QMimeData text;
    text.setText(QStringLiteral("words"));
    QMimeData svg;
    svg.setData(kSvgMimeType, kSvg);
    struct Row
    {
        const char* name;
        const QMimeData* data;
        int textPaste = 1;
        int metafile = 1;
    };
    const Row rows[] = {
        { "larger than the canvas", tooLarge.get() },
        { "stream that cannot be read", &shortened },
        { "nothing the editor takes", &foreign },
        { "image wider than the canvas", &wideImage },
        { "PNG that does not decode", &brokenPng },
        { "SVG that does not parse", &brokenSvg },
        { "text while text paste is off", &text, 0, 1 },
        { "SVG while the metafile option is off", &svg, 1, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SetTextPasteEnabled(row.textPaste);
        editor->SetMetafileEnabled(row.metafile);
        EXPECT_EQ(Target().OnDragEnter(*row.data, kCopyOrMove, 0, { 130, 140 }), Qt::IgnoreAction);
        EXPECT_TRUE(Target().GetComponents().IsEmpty());
        EXPECT_FALSE(Target().OnDrop(*row.data, Qt::CopyAction));
        EXPECT_EQ(model->GetChildCount(), 1);
        EXPECT_EQ(UndoCount(), 0);
    }
}

TEST_F(EditorDropTest, TextAnImageOrSvgIsCopiedCentredOnTheMouseAndNeverMoved)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QMimeData text;
    text.setText(QStringLiteral("Grüße"));
    QMimeData image;
    image.setImageData(picture);
    QMimeData svg;
    svg.setData(kSvgMimeType, kSvg);
    struct Row
    {
        const char* name;
        const QMimeData* data;
        const std::type_info& made;
    };
    const Row rows[] = {
        { "text", &text, typeid(CDTextBlockComponent) },
        { "image", &image, typeid(CDImageComponent) },
        { "SVG", &svg, typeid(CDMetafileComponent) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A source that only lets go of its data is refused.
        EXPECT_EQ(Target().OnDragEnter(*row.data, Qt::MoveAction, 0, { 300, 200 }), Qt::IgnoreAction);
        EXPECT_EQ(Target().OnDragEnter(*row.data, kCopyOrMove, 0, { 300, 200 }), Qt::CopyAction);
        EXPECT_TRUE(Target().OnDrop(*row.data, Qt::CopyAction));

        ASSERT_EQ(model->GetChildCount(), 2);
        const Common::Rect bounds = model->GetChild(1)->GetBounds();
        EXPECT_GT(bounds.Width(), 0);
        EXPECT_EQ(QPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2), QPoint(300, 200));
        auto* symbol = dynamic_cast<CDSymbolComponent*>(model->GetChild(1));
        ASSERT_NE(symbol, nullptr);
        ASSERT_EQ(symbol->GetChildCount(), 1);
        EXPECT_EQ(typeid(*symbol->GetChild(0)), row.made);
        EXPECT_EQ(UndoCount(), 1);
        EXPECT_NE(dynamic_cast<CDInsertCommand*>(LastCommand()), nullptr);
        EXPECT_TRUE(editor->UndoCommand());
        EXPECT_EQ(model->GetChildCount(), 1);
    }
}

TEST_F(EditorDropTest, TheActionFollowsWhatTheSourceAllows)
{
    const auto data = DragOf({ rect });
    struct Row
    {
        const char* name;
        Qt::DropActions allowed;
        Common::WParam keys;
        Qt::DropAction action;
    };
    const Row rows[] = {
        { "move allowed", kCopyOrMove, 0, Qt::MoveAction },
        { "Ctrl copies", kCopyOrMove, Common::MK_CONTROL, Qt::CopyAction },
        { "copy only", Qt::CopyAction, 0, Qt::CopyAction },
        { "move only with Ctrl", Qt::MoveAction, Common::MK_CONTROL, Qt::IgnoreAction },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Target().OnDragEnter(*data, row.allowed, row.keys, { 130, 140 }), row.action);
        Target().OnDragLeave();
        EXPECT_TRUE(Target().GetComponents().IsEmpty());
    }
}

TEST_F(EditorDropTest, ShiftKeepsTheLongerAxisAndATieGoesVertical)
{
    const auto data = DragOf({ rect });
    struct Row
    {
        const char* name;
        QPoint point;
        QPoint offset;
    };
    const Row rows[] = {
        { "longer across", { 140, 120 }, { 30, 0 } },
        { "longer down", { 120, 150 }, { 0, 40 } },
        { "tie", { 130, 130 }, { 0, 20 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Target().OnDragEnter(*data, kCopyOrMove, Common::MK_SHIFT, row.point);
        EXPECT_EQ(Target().GetDropOffset(), row.offset);
        Target().OnDragLeave();
    }
}

TEST_F(EditorDropTest, TheViewTakesQtsDragEventsThroughTheTarget)
{
    const auto data = DragOf({ rect });
    model->SetDragActive(true);

    QDragEnterEvent enter(QPoint(130, 140), kCopyOrMove, data.get(), Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(view.get(), &enter);
    QDropEvent drop(QPointF(130, 140), kCopyOrMove, data.get(), Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(view.get(), &drop);

    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(model->GetChildCount(), 2);
    EXPECT_TRUE(view->acceptDrops());
}

// A drag held in the view's edge band scrolls the view 10 units a tick of the controller's
// timer, and the drop follows the drawing under the mouse.
class EditorDropScrollTest : public EditorDropTest
{
protected:
    EditorDropScrollTest() { view->ScrollBy(50, 50); }

    bool Tick() { return Send(Common::WM_TIMER, CDController::kAutoScrollTimerId, 0); }
    QPoint VisibleOrigin() const
    {
        const Common::Rect visible = view->GetVisibleLogicalRect();
        return { visible.left, visible.top };
    }
};

TEST_F(EditorDropScrollTest, TheTimerRunsWhileTheDragIsInTheBand)
{
    const auto data = DragOf({ rect });

    Target().OnDragEnter(*data, kCopyOrMove, 0, { 200, 150 });
    EXPECT_FALSE(editor->IsAutoScrollTimerActive()) << "inside the band";
    Target().OnDragOver(*data, kCopyOrMove, 0, { 390, 150 });
    EXPECT_TRUE(editor->IsAutoScrollTimerActive()) << "in the right band";
    Target().OnDragOver(*data, kCopyOrMove, 0, { 200, 150 });
    EXPECT_FALSE(editor->IsAutoScrollTimerActive()) << "back inside";

    Target().OnDragOver(*data, kCopyOrMove, 0, { 200, 290 });
    ASSERT_TRUE(editor->IsAutoScrollTimerActive()) << "in the bottom band";
    Target().OnDragLeave();
    EXPECT_FALSE(editor->IsAutoScrollTimerActive()) << "left";
    const QPoint origin = VisibleOrigin();
    EXPECT_FALSE(Tick());
    EXPECT_EQ(VisibleOrigin(), origin) << "a late tick scrolls nothing";

    Target().OnDragEnter(*data, kCopyOrMove, 0, { 10, 150 });
    ASSERT_TRUE(editor->IsAutoScrollTimerActive()) << "entered in the left band";
    EXPECT_TRUE(Target().OnDrop(*data, Qt::CopyAction));
    EXPECT_FALSE(editor->IsAutoScrollTimerActive()) << "dropped";

    editor->SetAutoScrollMargin(0);
    Target().OnDragEnter(*data, kCopyOrMove, 0, { 395, 295 });
    EXPECT_FALSE(editor->IsAutoScrollTimerActive()) << "no band with a margin of 0";
}

TEST_F(EditorDropScrollTest, EachTickScrollsAndTheDropOffsetFollowsTheScroll)
{
    const auto data = DragOf({ rect });
    struct Row
    {
        const char* name;
        QPoint at;
        Common::WParam keys;
        QPoint scroll; // of one tick
        QPoint followed; // what the drop offset gains in it
    };
    const Row rows[] = {
        { "right band", { 390, 150 }, 0, { 10, 0 }, { 10, 0 } },
        { "top-left corner", { 5, 5 }, 0, { -10, -10 }, { -10, -10 } },
        // With Shift the drop stays on the axis the mouse chose.
        { "bottom-right corner with Shift", { 395, 295 }, Common::MK_SHIFT, { 10, 10 }, { 10, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(Target().OnDragEnter(*data, kCopyOrMove, row.keys, row.at), Qt::IgnoreAction);
        const QPoint offset = Target().GetDropOffset();
        const QPoint origin = VisibleOrigin();

        ASSERT_TRUE(Tick());
        EXPECT_EQ(VisibleOrigin() - origin, row.scroll);
        EXPECT_EQ(Target().GetDropOffset() - offset, row.followed);
        ASSERT_TRUE(Tick());
        EXPECT_EQ(VisibleOrigin() - origin, 2 * row.scroll);
        EXPECT_EQ(Target().GetDropOffset() - offset, 2 * row.followed);
        // The copies shown under the mouse are where the drop puts them.
        ASSERT_EQ(Target().GetComponents().GetSize(), 1);
        EXPECT_EQ(TopLeft(Target().GetComponents()[0].Get()), QPoint(100, 100) + offset + 2 * row.followed);
        Target().OnDragLeave();
        view->ScrollBy(origin.x() - VisibleOrigin().x(), origin.y() - VisibleOrigin().y());
    }
}

// The timer belongs to the view under the drag, whatever its controller's state: a drag
// from another view ends where the scrolled drawing put it, as does a move home.
TEST_F(EditorDropScrollTest, AScrolledDropLandsWhereItWasShown)
{
    const auto data = DragOf({ rect });
    struct Row
    {
        const char* name;
        bool fromHere;
        Qt::DropAction action;
        int children;
    };
    const Row rows[] = {
        { "move home", true, Qt::MoveAction, 1 },
        { "copy", false, Qt::CopyAction, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model->SetDragActive(row.fromHere);
        const Common::WParam keys = row.action == Qt::CopyAction ? Common::MK_CONTROL : 0;
        ASSERT_EQ(Target().OnDragEnter(*data, kCopyOrMove, keys, { 390, 150 }), row.action);
        const QPoint shown = TopLeft(Target().GetComponents()[0].Get());
        // The real timer, not a tick sent by hand.
        ASSERT_TRUE(testsupport::processEventsUntil(
            [&] { return TopLeft(Target().GetComponents()[0].Get()).x() >= shown.x() + 20; }));
        const QPoint landed = TopLeft(Target().GetComponents()[0].Get());
        const QPoint offset = Target().GetDropOffset();
        EXPECT_TRUE(Target().OnDrop(*data, row.action));
        EXPECT_FALSE(editor->IsAutoScrollTimerActive());

        ASSERT_EQ(model->GetChildCount(), row.children);
        EXPECT_EQ(TopLeft(model->GetChild(row.children - 1)), landed);
        EXPECT_EQ(landed, QPoint(100, 100) + offset);
        EXPECT_EQ(UndoCount(), 1);
        EXPECT_TRUE(editor->UndoCommand());
        EXPECT_EQ(TopLeft(rect), QPoint(100, 100));
    }
}

// The buffered view with rulers, as the editors show it: a grab copies its buffer, so what
// an invalidation missed stays in the picture.
class EditorBufferedDropTest : public EditorDropTest
{
protected:
    EditorBufferedDropTest()
    {
        CDViewport::SetControllerFactory(editortest::ProbeFactory());
        ShowView(std::make_unique<CDRulerScrollViewport>());
        view->SetSnapToGrid(0);
        editor = dynamic_cast<CDController*>(view->GetController());
        probe = dynamic_cast<editortest::ProbeController*>(editor);
    }

    QImage Grab() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the view shows once all of it is drawn again.
    QImage Redrawn()
    {
        view->Invalidate(true, false);
        return Grab();
    }
};

TEST_F(EditorBufferedDropTest, AMoveDropLeavesNothingOfTheSelectionAtTheOldPlace)
{
    ASSERT_NE(probe, nullptr);
    QMimeData text;
    text.setText(QStringLiteral("Dropped here"));
    ASSERT_EQ(Target().OnDragEnter(text, kCopyOrMove, 0, { 200, 120 }), Qt::CopyAction);
    ASSERT_TRUE(Target().OnDrop(text, Qt::CopyAction));
    ASSERT_EQ(model->GetChildCount(), 2);
    CDComponent* block = model->GetChild(1);
    struct Row
    {
        const char* name;
        std::vector<CDComponent*> moved;
    };
    const Row rows[] = {
        { "text block", { block } },
        { "text block and rectangle", { block, rect } },
        { "rectangle", { rect } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        probe->SetSelection(row.moved);
        const QImage before = Redrawn();
        CDController::Collection listing;
        for (CDComponent* component : row.moved)
            listing.Add(component);
        const auto data = MakeDrawingMimeData(WriteDrawingStream({ 110, 110 }, listing, StreamDependents::Move), {});
        model->SetDragActive(true);
        ASSERT_EQ(Target().OnDragEnter(*data, kCopyOrMove, 0, { 150, 170 }), Qt::MoveAction);
        ASSERT_TRUE(Target().OnDrop(*data, Qt::MoveAction));
        model->SetDragActive(false);

        const QImage shown = Grab();
        EXPECT_NE(shown, before);
        EXPECT_EQ(viewtest::ChangedArea(shown, Redrawn()), QRect());
    }
}

} // namespace
