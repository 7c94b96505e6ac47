#include "diagram/model/CDModel.h"
#include "diagram/model/UniqueNames.h"

#include "diagram/model/ComponentIdSource.h"
#include "diagram/model/UpdateHints.h"
#include "tests/diagram/model/ModelFixtures.h"

#include "diagram/components/CDBspNode.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDRectComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLayer.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/CMvcCommand.h"
#include "diagram/core/PropertyIds.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

using namespace modeltest;
using namespace Common;

namespace {

int FlagsOf(const CDComponent& component)
{
    int flags = 0;
    component.GetIntValue(PROP_FLAGS, &flags);
    return flags;
}

} // namespace

TEST_F(ModelTest, RegisterIdKeepsTheFirstHolderAndMovesAComponentToANewId)
{
    const SmartPtr<CDComponent> a(new CDComponent);
    const SmartPtr<CDComponent> b(new CDComponent);
    struct Row { const char* name; int id; CDComponent* component; bool result; };
    const Row rows[] = {
        { "free id", 7, a.Get(), true },
        { "taken by another", 7, b.Get(), false },
        { "same again", 7, a.Get(), true },
        { "moves A", 9, a.Get(), true },
        { "zero", 0, b.Get(), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(model->RegisterId(row.id, row.component), row.result);
    }
    EXPECT_EQ(model->FindComponent(7), nullptr);
    EXPECT_EQ(model->FindComponent(9), a.Get());
    EXPECT_EQ(a->GetId(), 9);
    EXPECT_EQ(b->GetId(), 0);
    EXPECT_TRUE(model->UnregisterId(9));
    EXPECT_FALSE(model->UnregisterId(9));
}

TEST_F(ModelTest, NewIdIsTheProductOfTwoDrawsOfTheSharedSource)
{
    model::seedIdSource(1234);
    const int first = model::drawIdFactor();
    const int second = model::drawIdFactor();
    ASSERT_NE(first * second, 0);
    // A second model draws from the same source.
    const SmartPtr<CDModel> other(new CDModel);
    model::seedIdSource(1234);
    EXPECT_EQ(other->NewId(), first * second);

    std::set<int> ids;
    std::vector<SmartPtr<CDComponent>> holders;
    for (int i = 0; i < 2000; ++i) {
        const int id = model->NewId();
        ASSERT_GT(id, 0);
        ASSERT_LE(id, 32767 * 32767);
        ASSERT_TRUE(ids.insert(id).second);
        holders.emplace_back(new CDComponent);
        ASSERT_TRUE(model->RegisterId(id, holders.back().Get()));
    }
    for (const SmartPtr<CDComponent>& holder : holders)
        model->UnregisterComponent(holder.Get());
}

TEST_F(ModelTest, UniqueNamesCountPastEveryTopLevelNameExactly)
{
    Add(0, 0, 10, 10)->SetName("Line2");
    Add(0, 0, 10, 10)->SetName("Line1");
    Add(0, 0, 10, 10)->SetName("line3"); // differs in case
    QString name;
    model->MakeUniqueName("Line", &name);
    EXPECT_EQ(name, "Line3");
    model->MakeUniqueName("Group", &name);
    EXPECT_EQ(name, "Group1");
}

// Naming components one after another as the drawing would answer after each rename:
// the renamed child's old name is free again, and only a top-level child's counts.
TEST_F(ModelTest, UniqueNamesInABatchAnswerAsTheDrawingWouldAfterEachRename)
{
    CDComponent* first = Add(0, 0, 10, 10);
    CDComponent* second = Add(0, 0, 10, 10);
    first->SetName("Rect1");
    second->SetName("Rect2");
    UniqueNames names(*model);
    names.Give(*first, names.Next("Rect")); // Rect1 and Rect2 taken
    EXPECT_EQ(first->GetName(), "Rect3");
    names.Give(*second, names.Next("Rect")); // Rect1 was freed by the rename
    EXPECT_EQ(second->GetName(), "Rect1");

    // A base that ends in digits: A11 is A1 with counter 1.
    first->SetName("A11");
    second->SetName("A12");
    UniqueNames digits(*model);
    digits.Give(*first, digits.Next("A1"));
    EXPECT_EQ(first->GetName(), "A13");
    digits.Give(*second, digits.Next("A1"));
    EXPECT_EQ(second->GetName(), "A11");

    // Components below the top level: their old names free nothing, and their new ones
    // take nothing, since only top-level names count.
    first->SetName("Port1");
    SmartPtr<CDComponent> inner(new CDRectComponent);
    SmartPtr<CDComponent> other(new CDRectComponent);
    inner->SetName("Port1");
    UniqueNames ports(*model);
    ports.Give(*inner, ports.Next("Port"));
    ports.Give(*other, ports.Next("Port"));
    EXPECT_EQ(inner->GetName(), "Port2");
    EXPECT_EQ(other->GetName(), "Port2");
}

TEST_F(ModelTest, ClampMoveOffsetKeepsTheMovedComponentsOnTheCanvas)
{
    CDComponent* box = Add(10, 10, 20, 20);
    const CDModel::Collection both = Of({ box });
    struct Row { const char* name; int dx, dy, clampedX, clampedY; };
    const Row rows[] = {
        { "past the left", -30, 0, -10, 0 },
        { "past the right", 200, 0, 70, 0 },
        { "past the bottom and top", 0, -15, 0, -10 },
        { "inside", 5, 5, 5, 5 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int dx = row.dx;
        int dy = row.dy;
        EXPECT_EQ(model->ClampMoveOffset(&both, &dx, &dy, nullptr), 1);
        EXPECT_EQ(QPoint(dx, dy), QPoint(row.clampedX, row.clampedY));
    }
    const Rect huge { 0, 0, 150, 10 };
    int dx = 3;
    int dy = 4;
    EXPECT_EQ(model->ClampMoveOffset(nullptr, &dx, &dy, &huge), 0);
    EXPECT_EQ(QPoint(dx, dy), QPoint(3, 4));
    const CDModel::Collection none;
    EXPECT_EQ(model->ClampMoveOffset(&none, &dx, &dy, nullptr), 1);
    EXPECT_EQ(QPoint(dx, dy), QPoint(3, 4));
}

TEST_F(ModelTest, ClampPositionAndPointsStayOnTheCanvas)
{
    CDComponent* box = Add(10, 10, 20, 20);
    const CDModel::Collection one = Of({ box });
    int x = 95;
    int y = -5;
    EXPECT_EQ(model->ClampPositionToCanvas(&one, &x, &y, nullptr), 1);
    EXPECT_EQ(QPoint(x, y), QPoint(80, 0));

    const Rect tall { 0, 0, 10, 101 };
    x = 1;
    y = 2;
    EXPECT_EQ(model->ClampPositionToCanvas(nullptr, &x, &y, &tall), 0);
    EXPECT_EQ(QPoint(x, y), QPoint(1, 2));

    QPoint points[] = { { -5, 150 }, { 50, 50 }, { 120, -1 } };
    EXPECT_EQ(model->ClampPointsToCanvas(nullptr, points, 3), 1);
    EXPECT_EQ(points[0], QPoint(0, 100));
    EXPECT_EQ(points[1], QPoint(50, 50));
    EXPECT_EQ(points[2], QPoint(100, 0));

    EXPECT_EQ(model->CanMoveComponentsBy(&one, 70, 0), 1);
    EXPECT_EQ(model->CanMoveComponentsBy(&one, 71, 0), 0);
    EXPECT_EQ(model->CanMoveComponentsBy(nullptr, 500, 500), 1);
}

TEST_F(ModelTest, DockFlagsPlaceAJoiningComponentOnceAndClearTheLowByte)
{
    struct Row { const char* name; int flags; Rect placed; };
    const Row rows[] = {
        { "right then full width", 0x1244, { 0, 20, 100, 40 } },
        { "no rule of its own", 0x0301, { 10, 20, 40, 40 } },
        { "left and bottom", 0x28, { 0, 80, 30, 100 } },
        { "top and right", 0x50, { 70, 0, 100, 20 } },
        { "full height", 0x02, { 10, 0, 40, 100 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDComponent> box = MakeRect(10, 20, 30, 20);
        box->SetIntValue(PROP_FLAGS, row.flags);
        ASSERT_TRUE(model->AppendChild(box.Get()));
        EXPECT_EQ(box->GetRegionBounds(), row.placed);
        EXPECT_EQ(FlagsOf(*box), row.flags & ~0xFF);
    }
}

TEST_F(ModelTest, NewDrawingStartsOverWithBasicStyleLayerAndAnInvisibleBackground)
{
    Add(1, 1, 5, 5);
    ASSERT_TRUE(model->Do(new ScriptedCommand(true)));
    ASSERT_NE(model->Undo(), nullptr);
    ASSERT_TRUE(model->Do(new ScriptedCommand(true)));
    model->SetModified(1);

    ASSERT_TRUE(model->NewDrawing(true, 10, 20, 300, 200));

    EXPECT_EQ(model->GetChildCount(), 0);
    EXPECT_EQ(model->GetUndoCommand(), nullptr);
    EXPECT_EQ(model->GetRedoCommand(), nullptr);
    EXPECT_EQ(model->IsModified(), 0);
    EXPECT_EQ(model->GetBounds(), (Rect { 10, 20, 310, 220 }));
    ASSERT_EQ(model->GetStyleCount(), 1);
    EXPECT_EQ(model->GetCurrentStyleName(), "Basic Style");
    EXPECT_EQ(model->GetCurrentStyle(), model->GetStyle(0));
    ASSERT_EQ(model->GetLayerCount(), 1);
    EXPECT_EQ(model->GetLayer(0)->GetName(), "Basic Layer");
    quint32 page = 0;
    EXPECT_TRUE(model->GetDWordValue(PROP_PAGE_COLOR, &page));
    EXPECT_EQ(page, 0xFFFFFFu);
    const auto* edit = dynamic_cast<const CDEditProperties*>(model->FindProperty(PROP_EDIT, false));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetFlag(PROP_CAN_CONTAIN - PROP_EDIT), 1);
    const auto* second = dynamic_cast<const CDEditProperties*>(model->FindProperty(60, false));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetFlag(PROP_CAN_CONTAIN - PROP_EDIT), 0);
    EXPECT_EQ(model->IsEditMode(), 1);
    EXPECT_EQ(model->GetDeskColor(), 0x00AE9991u);
    EXPECT_EQ(model->GetConnectionPoints(), 1);

    CDComponent* background = model->GetBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_STREQ(background->runtimeClass()->name, "CDRectComponent");
    EXPECT_EQ(background->GetRegionBounds(), model->GetBounds());
    int visible = 1;
    EXPECT_TRUE(background->GetIntValue(PROP_VISIBLE, &visible));
    EXPECT_EQ(visible, 0);
    const auto* line = dynamic_cast<const CDLineProperties*>(background->FindProperty(PROP_LINE, false));
    const auto* fill = dynamic_cast<const CDFillProperties*>(background->FindProperty(PROP_FILL, false));
    ASSERT_TRUE(line && fill);
    EXPECT_EQ(line->GetLineStyle(), 0);
    EXPECT_EQ(fill->GetFillStyle(), 1);
    EXPECT_EQ(fill->GetFillColor(), 3u);

    const std::vector<Seen> expected { { CMDTYPE_UPDATE, UPDATE_HINT_NEW_DRAWING, 0 } };
    EXPECT_EQ(observer.seen, expected);
    observer.seen.clear();
    model->NewDrawing(false, 0, 0, 10, 10);
    EXPECT_TRUE(observer.seen.empty());
}

TEST_F(ModelTest, ChildrenJoinAndLeaveTheIndexIdsAndModifiedFlag)
{
    CDComponent* low = Add(10, 10, 30, 30);
    CDComponent* high = Add(20, 20, 30, 30);
    EXPECT_EQ(model->IsModified(), 1);
    EXPECT_NE(low->GetId(), 0);
    EXPECT_EQ(model->FindComponent(high->GetId()), high);
    int canSelect = 0;
    EXPECT_TRUE(high->GetIntValue(PROP_CAN_SELECT, &canSelect));
    EXPECT_EQ(canSelect, 1);

    CDModel::Collection hits;
    EXPECT_EQ(model->HitTest(&hits, { 25, 25 }, 0), 2);
    ASSERT_EQ(hits.GetSize(), 2);
    EXPECT_EQ(hits[0], low);
    EXPECT_EQ(hits[1], high);
    CDModel::Collection inside;
    EXPECT_EQ(model->ComponentsInRect(&inside, { 0, 0, 15, 15 }), 1);

    const SmartPtr<CDComponent> kept(high);
    const int id = high->GetId();
    model->SetModified(0);
    EXPECT_EQ(model->RemoveComponent(high), 1);
    EXPECT_EQ(model->IsModified(), 1);
    EXPECT_EQ(model->FindComponent(id), nullptr);
    hits.RemoveAll();
    EXPECT_EQ(model->HitTest(&hits, { 45, 45 }, 0), 0);
    EXPECT_EQ(model->RemoveComponent(high), 0);

    EXPECT_FALSE(model->InsertChild(high, -1));
    EXPECT_FALSE(model->InsertChild(high, 2));
    EXPECT_TRUE(model->InsertChild(high, 0));
    EXPECT_EQ(high->GetZIndex(), 0);
    EXPECT_EQ(low->GetZIndex(), 1);
    EXPECT_THROW(model->RemoveChild(2), std::invalid_argument);
    EXPECT_THROW(model->RemoveChild(-1), std::invalid_argument);
}

TEST_F(ModelTest, ALabelJoiningWithOthersIsAChildAndIndexed)
{
    const SmartPtr<CDComponent> rect = MakeRect(10, 10, 20, 20);
    const SmartPtr<CDLabelComponent> label(new CDLabelComponent);
    label->Create({ 60, 60, 80, 70 });
    const CDModel::Collection joining = Of({ rect.Get(), label.Get() });

    EXPECT_TRUE(model->AppendChildren(&joining));

    // Nothing is in an index that is not in the drawing.
    EXPECT_EQ(model->GetChildCount(), 2);
    EXPECT_EQ(label->GetParent(), model.Get());
    CDModel::Collection hits;
    EXPECT_EQ(model->HitTest(&hits, { 70, 65 }, 0), 1);
    ASSERT_EQ(hits.GetSize(), 1);
    EXPECT_EQ(hits[0], label.Get());
}

TEST_F(ModelTest, AJoiningComponentBringsItsStyleOnce)
{
    const SmartPtr<CDComponent> fancy = MakeRect(0, 0, 10, 10);
    fancy->SetStringValue(PROP_STYLE, "Fancy");
    model->AppendChild(fancy.Get());
    const SmartPtr<CDComponent> again = MakeRect(0, 0, 10, 10);
    again->SetStringValue(PROP_STYLE, "FANCY");
    model->AppendChild(again.Get());
    ASSERT_EQ(model->GetStyleCount(), 2);
    QString name;
    model->GetStyle(1)->GetPropertySet().GetStringValue(PROP_STYLE, &name);
    EXPECT_EQ(name, "Fancy");
    model->SetCurrentStyleName("fancy");
    EXPECT_EQ(model->GetCurrentStyle(), model->GetStyle(1));
    model->SetCurrentStyleName("Missing");
    EXPECT_EQ(model->GetCurrentStyle(), model->GetStyle(0));

    const SmartPtr<CDModel> empty(new CDModel);
    EXPECT_THROW((void)empty->GetCurrentStyle(), std::invalid_argument);
}

TEST_F(ModelTest, ResizeCanvasTellsTheViewsBeforeTheIndexIsRebuilt)
{
    Add(10, 10, 20, 20);
    std::vector<Rect> indexedDuringBroadcast;
    observer.during = [&] { indexedDuringBroadcast.push_back(model->GetIndex().GetRoot()->GetRect()); };
    model->SetModified(0);

    EXPECT_EQ(model->ResizeCanvas({ 300, 200 }), QSize(100, 100));

    const std::vector<Seen> expected { { CMDTYPE_UPDATE, UPDATE_HINT_CANVAS, 0 } };
    EXPECT_EQ(observer.seen, expected);
    ASSERT_EQ(indexedDuringBroadcast.size(), 1u);
    EXPECT_EQ(indexedDuringBroadcast[0], (Rect { 0, 0, 100, 100 }));
    EXPECT_EQ(model->GetIndex().GetRoot()->GetRect(), (Rect { 0, 0, 300, 200 }));
    CDModel::Collection hits;
    EXPECT_EQ(model->HitTest(&hits, { 15, 15 }, 0), 1);
    EXPECT_EQ(model->IsModified(), 1);

    // Moving the canvas moves neither the children nor tells the views.
    observer.seen.clear();
    EXPECT_EQ(model->MoveCanvas({ -50, -50 }), QPoint(0, 0));
    EXPECT_EQ(model->GetBounds(), (Rect { -50, -50, 250, 150 }));
    EXPECT_EQ(model->GetIndex().GetRoot()->GetRect(), model->GetBounds());
    EXPECT_EQ(model->GetChild(0)->GetRegionBounds(), (Rect { 10, 10, 30, 30 }));
    EXPECT_TRUE(observer.seen.empty());
    model->OffsetBy(5, 5);
    EXPECT_EQ(model->GetChild(0)->GetRegionBounds(), (Rect { 10, 10, 30, 30 }));
}

TEST_F(ModelTest, ResizeCanvasScalesTheBackgroundOnlyWhenAsked)
{
    model->ResizeCanvas({ 200, 100 });
    EXPECT_EQ(model->GetBackground()->GetRegionBounds(), (Rect { 0, 0, 100, 100 }));
    model->ResizeCanvas({ 200, 50 }, true);
    EXPECT_EQ(model->GetBackground()->GetRegionBounds(), (Rect { 0, 0, 200, 50 }));
}

TEST_F(ModelTest, SetBackgroundBroadcastsHintZeroAndLetsTheOldOneGo)
{
    const SmartPtr<CDComponent> old(model->GetBackground());
    const SmartPtr<CDComponent> replacement = MakeRect(0, 0, 100, 100);
    model->SetBackgroundShared(true);
    model->SetModified(0);
    model->SetBackground(replacement.Get());
    EXPECT_EQ(model->GetBackground(), replacement.Get());
    EXPECT_FALSE(model->IsBackgroundShared());
    EXPECT_EQ(model->IsModified(), 1);
    const std::vector<Seen> expected { { CMDTYPE_UPDATE, UPDATE_HINT_BACKGROUND, 0 } };
    EXPECT_EQ(observer.seen, expected);
    // The caller's reference is the last one left.
    EXPECT_EQ(old->AddRef(), 2);
    old->Release();
}

TEST_F(ModelTest, EditFlagsUseTheDrawingsEditValueAndItsDefaultsWithoutOne)
{
    model->SetReadOnly(1);
    model->SetCanSelect(0);
    model->SetCanEditProps(0);
    EXPECT_EQ(model->IsReadOnly(), 1);
    EXPECT_EQ(model->GetCanSelect(), 0);
    EXPECT_EQ(model->GetCanEditProps(), 0);
    model->SetEditMode(0);
    EXPECT_EQ(model->IsEditMode(), 0);

    ASSERT_TRUE(model->RemoveProperty(PROP_EDIT));
    model->SetReadOnly(1);
    model->SetCanSelect(0);
    model->SetCanEditProps(0);
    EXPECT_EQ(model->FindProperty(PROP_EDIT, false), nullptr);
    EXPECT_EQ(model->IsReadOnly(), 0);
    EXPECT_EQ(model->GetCanSelect(), 1);
    EXPECT_EQ(model->GetCanEditProps(), 1);
}

TEST_F(ModelTest, CollectEditableWalksTheTreeForEditableWritableComponents)
{
    CDComponent* editable = Add(0, 0, 10, 10);
    CDComponent* readOnly = Add(0, 0, 10, 10);
    readOnly->SetIntValue(PROP_READONLY, 1);
    const SmartPtr<CDComponent> nested = MakeRect(0, 0, 5, 5);
    editable->AppendChild(nested.Get());
    CDModel::Collection found;
    model->CollectEditable(&found, nullptr);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(found[0], editable);
    EXPECT_EQ(found[1], nested.Get());
}

TEST_F(ModelTest, UndoFacadeKeepsACommandWhoseUndoFailed)
{
    auto* refusing = new ScriptedCommand(false);
    ASSERT_TRUE(model->Do(refusing));
    EXPECT_EQ(model->GetUndoCommand(), refusing);
    EXPECT_EQ(model->Undo(), nullptr);
    EXPECT_EQ(model->GetUndoCommand(), refusing);
    EXPECT_EQ(model->GetRedoCommand(), nullptr);

    Common::MvcTransactionModel other;
    model->SetTransactionModel(&other);
    EXPECT_EQ(model->GetUndoCommand(), nullptr);
    model->SetTransactionModel(nullptr);
    EXPECT_FALSE(model->Do(nullptr));
    EXPECT_EQ(model->Undo(), nullptr);
}

TEST_F(ModelTest, UpdateComponentsListsThemWithHintOne)
{
    CDComponent* a = Add(0, 0, 10, 10);
    CDComponent* b = Add(0, 0, 10, 10);
    const CDModel::Collection both = Of({ a, b });
    model->UpdateComponents(&both);
    const std::vector<Seen> expected { { CMDTYPE_UPDATE, UPDATE_HINT_COMPONENTS, 2 } };
    EXPECT_EQ(observer.seen, expected);
}
