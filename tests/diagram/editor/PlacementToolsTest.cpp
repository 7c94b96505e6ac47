#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDCommand.h"
#include "diagram/shapes/CDPolygonComponent.h"
#include "diagram/shapes/CDTextBoxComponent.h"

using namespace Common;
using namespace editortest;

namespace {

class EditorPlaceToolsTest : public EditorTest
{
public:
    EditorPlaceToolsTest()
        : EditorTest(QSize(400, 300))
    {
        view->SetSnapToGrid(0);
    }

    void Press(QPoint at) { Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON); }
    void MoveTo(QPoint at) { Mouse(WM_MOUSEMOVE, at.x(), at.y(), MK_LBUTTON); }
    void Release(QPoint at) { Mouse(WM_LBUTTONUP, at.x(), at.y()); }
    // A rectangle of 40 x 20 in a symbol, waiting to be sized by a drag.
    void PrepareRectangle()
    {
        editor->InsertComponentOfClass(&CDRectComponent::s_runtimeClass, 40, 20, 0, 1);
        ASSERT_EQ(editor->GetState(), STATE_INSERT_DRAW);
        EXPECT_EQ(editor->GetCursorId(), 11033);
    }
    [[nodiscard]] Rect PlacedBounds()
    {
        EXPECT_EQ(model->GetChildCount(), 1);
        return model->GetChildCount() == 1 ? model->GetChild(0)->GetBounds() : Rect {};
    }
};

TEST_F(EditorPlaceToolsTest, DragSizesTheComponentAsOneInsert)
{
    PrepareRectangle();
    Press({ 100, 80 });
    MoveTo({ 140, 110 });
    MoveTo({ 180, 140 });
    Release({ 180, 140 });
    auto* symbol = dynamic_cast<CDSymbolComponent*>(model->GetChild(0));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(PlacedBounds(), (Rect { 100, 80, 180, 140 }));
    auto* insert = dynamic_cast<CDCommand*>(model->GetTransactionModel()->GetUndoCommand());
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->GetDescription(), QStringLiteral("Insert %1").arg(symbol->GetTypeName()));
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(editor->GetCursorId(), CDController::IDC_ARROW);
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(model->GetChildCount(), 0);
}

TEST_F(EditorPlaceToolsTest, ClickOrShortDragPlacesTheMadeSizeAtTheRelease)
{
    struct ShortCase
    {
        const char* name;
        std::vector<QPoint> moves;
        QPoint release;
    };
    const ShortCase cases[] = {
        { "click", {}, { 100, 80 } },
        { "back within two units", { { 150, 120 }, { 102, 81 } }, { 102, 81 } },
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareRectangle();
        Press({ 100, 80 });
        for (const QPoint& point : c.moves)
            MoveTo(point);
        Release(c.release);
        EXPECT_EQ(PlacedBounds(), (Rect { c.release.x(), c.release.y(), c.release.x() + 40, c.release.y() + 20 }));
        ASSERT_TRUE(editor->UndoCommand());
    }
}

TEST_F(EditorPlaceToolsTest, RightReleaseCancelsThePlacement)
{
    PrepareRectangle();
    Press({ 100, 80 });
    MoveTo({ 180, 140 });
    Mouse(WM_RBUTTONUP, 180, 140);
    EXPECT_EQ(model->GetChildCount(), 0);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);

    const SmartPtr<CDComponent> waiting = MakeRect(0, 0, 40, 20);
    ASSERT_EQ(editor->BeginPlaceComponent(waiting.Get()), 1);
    Mouse(WM_RBUTTONUP, 180, 140);
    EXPECT_EQ(model->GetChildCount(), 0);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

TEST_F(EditorPlaceToolsTest, ClickPlacementCentresTheComponentOnTheRelease)
{
    const SmartPtr<CDComponent> waiting = MakeRect(0, 0, 40, 20);
    ASSERT_EQ(editor->BeginPlaceComponent(waiting.Get()), 1);
    EXPECT_EQ(editor->GetState(), STATE_INSERT_CLICK);
    EXPECT_EQ(editor->GetCursorId(), 11033);
    Release({ 200, 150 });
    EXPECT_EQ(PlacedBounds(), (Rect { 180, 140, 220, 160 }));
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

TEST_F(EditorPlaceToolsTest, TheClassStaysPendingForTheNextClosedShape)
{
    editor->InsertComponentOfClass(&CDRectComponent::s_runtimeClass, 40, 20, 0, 0);
    ASSERT_EQ(editor->GetState(), STATE_INSERT_DRAW);
    // Another tool chosen instead makes its shape of the pending class, once.
    for (int round = 0; round < 2; ++round) {
        editor->SetState(STATE_POLYGON_TOOL);
        for (const QPoint& point : { QPoint(20, 20), QPoint(120, 30), QPoint(90, 100) }) {
            MoveTo(point);
            Press(point);
            Release(point);
        }
        MoveTo({ 90, 100 });
        Mouse(WM_LBUTTONDBLCLK, 90, 100, MK_LBUTTON);
    }
    ASSERT_EQ(model->GetChildCount(), 2);
    EXPECT_NE(dynamic_cast<CDRectComponent*>(model->GetChild(0)), nullptr);
    EXPECT_NE(dynamic_cast<CDPolygonComponent*>(model->GetChild(1)), nullptr);
}

// A drawn text box opens its text in the in-place editor; other components do not.
TEST_F(EditorPlaceToolsTest, DrawnTextBoxOpensTheEditor)
{
    struct EditCase
    {
        const char* name;
        const platform::RuntimeClass* drawn;
        bool edits;
    };
    const EditCase cases[] = {
        { "text box", &CDTextBoxComponent::s_runtimeClass, true },
        { "rectangle", &CDRectComponent::s_runtimeClass, false },
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->InsertComponentOfClass(c.drawn, 80, 30, 0, 0);
        ASSERT_EQ(editor->GetState(), STATE_INSERT_DRAW);
        Press({ 100, 80 });
        MoveTo({ 180, 140 });
        Release({ 180, 140 });
        ASSERT_EQ(model->GetChildCount(), 1);
        CDComponent* placed = model->GetChild(0);
        EXPECT_EQ(editor->GetTextEditComponent(), c.edits ? placed : nullptr);
        EXPECT_EQ(placed->GetEditWindow() != nullptr, c.edits);
        editor->EndTextEdit();
        while (editor->UndoCommand()) { }
        ASSERT_EQ(model->GetChildCount(), 0);
    }
}

} // namespace
