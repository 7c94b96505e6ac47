#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentOrderedSet.h"

#include "tests/diagram/components/TestModel.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using namespace Common;
using componenttest::TestModel;
using componenttest::TrackedComponent;

class CDComponentTreeTest : public ::testing::Test
{
protected:
    // Held by nobody yet: the first holder takes the first reference.
    TrackedComponent* Make(int name) { return new TrackedComponent(name, deaths); }

    // Names of the children in order, and whether each z-index equals its position.
    static std::vector<int> Names(const CDComponent& parent)
    {
        std::vector<int> names;
        for (int i = 0; i < parent.GetChildCount(); ++i) {
            const auto* child = static_cast<const TrackedComponent*>(parent.GetChild(i));
            EXPECT_EQ(child->GetZIndex(), i) << "child " << child->Name();
            names.push_back(child->Name());
        }
        return names;
    }

    static int Layer(const CDComponent& c, int id)
    {
        int value = -1;
        c.GetIntValue(id, &value);
        return value;
    }

    std::set<int> deaths;
};

TEST_F(CDComponentTreeTest, ZIndicesFollowAppendRemoveAndInsert)
{
    const SmartPtr<TrackedComponent> parent = Make(0);
    for (int name : { 1, 2, 3 })
        EXPECT_TRUE(parent->AppendChild(Make(name)));
    EXPECT_EQ(Names(*parent), (std::vector<int> { 1, 2, 3 }));

    EXPECT_TRUE(parent->RemoveChild(0));
    EXPECT_EQ(Names(*parent), (std::vector<int> { 2, 3 }));
    EXPECT_TRUE(deaths.contains(1));

    EXPECT_TRUE(parent->InsertChild(Make(4), 0));
    EXPECT_EQ(Names(*parent), (std::vector<int> { 4, 2, 3 }));
    EXPECT_TRUE(parent->InsertChild(Make(5), 3)); // at the count: appends
    EXPECT_EQ(Names(*parent), (std::vector<int> { 4, 2, 3, 5 }));

    // A list appends in its order; a null element is refused and the rest still go in.
    CCArray_T<CDComponent*> list;
    EXPECT_TRUE(parent->AppendChildren(nullptr));
    for (CDComponent* element :
        { static_cast<CDComponent*>(Make(7)), static_cast<CDComponent*>(nullptr), static_cast<CDComponent*>(Make(8)) })
        list.Add(element);
    EXPECT_FALSE(parent->AppendChildren(&list));
    EXPECT_EQ(Names(*parent), (std::vector<int> { 4, 2, 3, 5, 7, 8 }));
    parent->RemoveChild(5);
    parent->RemoveChild(4);

    const SmartPtr<TrackedComponent> stray = Make(6);
    EXPECT_FALSE(parent->InsertChild(stray.Get(), 5));
    EXPECT_FALSE(parent->InsertChild(stray.Get(), -1));
    EXPECT_FALSE(parent->AppendChild(nullptr));
    EXPECT_EQ(parent->GetChildCount(), 4);
    EXPECT_EQ(stray->GetParent(), nullptr);

    EXPECT_FALSE(parent->RemoveChild(-1));
    EXPECT_THROW(parent->RemoveChild(4), std::invalid_argument);
    EXPECT_THROW((void)parent->GetChild(-1), std::invalid_argument);
    EXPECT_THROW((void)parent->GetChild(4), std::invalid_argument);
    EXPECT_EQ(parent->GetChildCount(), 4);
}

TEST_F(CDComponentTreeTest, ChildrenLiveWhileHeldAndDieWithTheirParent)
{
    SmartPtr<TrackedComponent> parent = Make(0);
    const SmartPtr<TrackedComponent> kept = Make(1);
    parent->AppendChild(kept.Get());
    TrackedComponent* middle = Make(2);
    parent->AppendChild(middle);
    TrackedComponent* grandchild = Make(3);
    middle->AppendChild(grandchild);

    EXPECT_EQ(middle->attachedTo, parent.Get());
    EXPECT_TRUE(parent->Contains(grandchild));
    EXPECT_FALSE(middle->Contains(parent.Get()));
    EXPECT_EQ(parent->IndexOfChild(middle), 1);
    EXPECT_EQ(parent->IndexOfChild(grandchild), -1);

    // The detach hook runs with the parent gone but the child still alive.
    EXPECT_TRUE(parent->RemoveChildComponent(kept.Get()));
    EXPECT_EQ(kept->detachedFrom, parent.Get());
    EXPECT_EQ(kept->parentWhenDetached, nullptr);
    EXPECT_FALSE(parent->RemoveChildComponent(kept.Get()));
    EXPECT_TRUE(deaths.empty());

    parent = nullptr;
    EXPECT_EQ(deaths, (std::set<int> { 0, 2, 3 }));
    EXPECT_EQ(kept->GetParent(), nullptr);
}

TEST_F(CDComponentTreeTest, OneCountServesEveryFacet)
{
    const SmartPtr<TrackedComponent> component = Make(1);
    auto* container = QueryFacet<IPropertyContainer>(component.Get());
    ASSERT_NE(container, nullptr);
    void* odFacet = nullptr;
    ASSERT_TRUE(component->QueryGuid(IID_IODPropertyContainer, &odFacet));
    EXPECT_EQ(static_cast<IPropertyContainer*>(odFacet), container);
    auto* visual = QueryFacet<IVisual>(component.Get());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(QueryFacet<IBounds2D>(component.Get()), static_cast<IBounds2D*>(component.Get()));

    auto* count = QueryFacet<IRefCount>(visual);
    ASSERT_NE(count, nullptr);

    EXPECT_EQ(container->AddRef(), 2);
    EXPECT_EQ(count->AddRef(), 3);
    EXPECT_EQ(component->Release(), 2);
    EXPECT_EQ(container->Release(), 1);
    EXPECT_TRUE(deaths.empty());
}

TEST_F(CDComponentTreeTest, ARemovedChildTakesTheDefaultLayer)
{
    const SmartPtr<TrackedComponent> parent = Make(0);
    parent->SetIntValue(PROP_LAYER, 5);
    parent->SetIntValue(PROP_LAYER_FLAGS, 1);
    TrackedComponent* child = Make(1);
    TrackedComponent* grandchild = Make(2);
    child->AppendChild(grandchild);
    parent->AppendChild(child);
    EXPECT_EQ(Layer(*grandchild, PROP_LAYER), 5);
    EXPECT_EQ(Layer(*grandchild, PROP_LAYER_FLAGS), 1);

    const SmartPtr<CDComponent> held = child;
    parent->RemoveChild(0);
    for (const CDComponent* c : { static_cast<CDComponent*>(child), static_cast<CDComponent*>(grandchild) }) {
        EXPECT_EQ(Layer(*c, PROP_LAYER), 0);
        EXPECT_EQ(Layer(*c, PROP_LAYER_FLAGS), 3);
    }
    EXPECT_EQ(Layer(*parent, PROP_LAYER), 5);
}

TEST_F(CDComponentTreeTest, ChildrenCannotBeSelectedOnTheirOwn)
{
    const SmartPtr<TrackedComponent> parent = Make(0);
    TrackedComponent* child = Make(1);
    const CDProperty* before = child->FindProperty(PROP_EDIT, false);
    parent->AppendChild(child);

    int flag = -1;
    EXPECT_TRUE(child->GetIntValue(PROP_CAN_SELECT, &flag));
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(child->GetIntValue(PROP_CAN_MOVE, &flag));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(parent->GetIntValue(PROP_CAN_SELECT, &flag));
    EXPECT_EQ(flag, 1);
    EXPECT_NE(child->FindProperty(PROP_EDIT, false), before);
    EXPECT_EQ(static_cast<const CDEditProperties*>(before)->GetFlag(PROP_CAN_SELECT - PROP_EDIT), 1);
}

TEST_F(CDComponentTreeTest, IdsComeFromTheModelAndSurviveUnlessTheyCollide)
{
    const SmartPtr<TestModel> model = new TestModel;
    TrackedComponent* first = Make(1);
    EXPECT_EQ(first->GetModel(), nullptr);
    model->AppendChild(first);
    EXPECT_EQ(first->GetId(), 1000);
    EXPECT_EQ(first->GetModel(), model.Get());
    EXPECT_EQ(model->FindComponent(1000), first);

    // Assigning again keeps the id and registers nothing twice.
    EXPECT_EQ(first->AssignIds(model.Get()), 1000);
    EXPECT_EQ(model->RegisteredCount(), 1u);

    // A copy carries its source's id, and gets a fresh one when it enters.
    const SmartPtr<CDComponent> copy = first->Clone();
    EXPECT_EQ(copy->GetId(), 1000);
    model->AppendChild(copy.Get());
    EXPECT_EQ(copy->GetId(), 1001);
    EXPECT_EQ(model->FindComponent(1000), first);

    // A kept id that nobody holds stays.
    const SmartPtr<TrackedComponent> loaded = Make(2);
    loaded->SetId(4242);
    model->AppendChild(loaded.Get());
    EXPECT_EQ(model->FindComponent(4242), loaded.Get());

    // Outside a model there are no ids; the subtree gets them, children first, once it joins.
    const SmartPtr<TrackedComponent> group = Make(3);
    TrackedComponent* member = Make(4);
    group->AppendChild(member);
    EXPECT_EQ(member->GetId(), 0);
    EXPECT_EQ(group->AssignIds(nullptr), 0);
    model->AppendChild(group.Get());
    EXPECT_EQ(member->GetId(), 1002);
    EXPECT_EQ(group->GetId(), 1003);

    // Leaving the model unregisters the subtree; the ids stay on the components.
    model->RemoveChildComponent(group.Get());
    EXPECT_EQ(model->FindComponent(1002), nullptr);
    EXPECT_EQ(model->FindComponent(1003), nullptr);
    EXPECT_EQ(group->GetId(), 1003);
    EXPECT_EQ(group->ReleaseIds(model.Get()), 0);
}

TEST_F(CDComponentTreeTest, CopySharesValuesUntilEitherSideChanges)
{
    const SmartPtr<TrackedComponent> source = Make(1);
    source->SetName(QStringLiteral("source"));
    source->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 5, -3));
    source->SetSize(40, 20);
    source->AppendChild(Make(2));
    const SmartPtr<TestModel> model = new TestModel;
    model->AppendChild(source.Get());

    const SmartPtr<CDComponent> copy = source->Clone();
    EXPECT_NE(dynamic_cast<TrackedComponent*>(copy.Get()), nullptr);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetId(), source->GetId());
    EXPECT_EQ(copy->GetBounds(), source->GetBounds());
    ASSERT_NE(copy->GetTransform(), nullptr);
    EXPECT_NE(copy->GetTransform(), source->GetTransform());
    EXPECT_EQ(*copy->GetTransform(), *source->GetTransform());
    EXPECT_EQ(copy->GetProperties(), source->GetProperties());
    ASSERT_EQ(copy->GetChildCount(), 1);
    EXPECT_NE(copy->GetChild(0), source->GetChild(0));
    EXPECT_EQ(static_cast<TrackedComponent*>(copy->GetChild(0))->Name(), 102);
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.Get());

    copy->SetName(QStringLiteral("copy"));
    EXPECT_EQ(source->GetName(), QStringLiteral("source"));
    EXPECT_EQ(copy->GetName(), QStringLiteral("copy"));
    copy->GetTransform()->dx = 99;
    EXPECT_EQ(source->GetTransform()->dx, 5);

    // Copying into a component replaces what it had.
    const SmartPtr<TrackedComponent> target = Make(5);
    target->AppendChild(Make(6));
    target->SetName(QStringLiteral("old"));
    target->CopyFrom(*copy);
    EXPECT_TRUE(deaths.contains(6));
    EXPECT_EQ(target->GetName(), QStringLiteral("copy"));
    EXPECT_EQ(target->GetChildCount(), 1);
    target->CopyFrom(*target);
    EXPECT_EQ(target->GetChildCount(), 1);
}

TEST(CDComponentOrderedSetTest, OrdersByCentreKeepingTiesInTheirOrder)
{
    const int centres[] = { 30, 10, 10, 20 };
    std::vector<SmartPtr<CDComponent>> held;
    CCArray_T<CDComponent*> source;
    for (const int centre : centres) {
        held.emplace_back(new CDComponent);
        // Horizontal centre (left + right) / 2 = centre; vertical centre the reverse order.
        held.back()->SetOrigin(centre - 5, 100 - centre);
        held.back()->SetSize(11, 1);
        source.Add(held.back().Get());
    }
    source.Add(nullptr);

    const CDComponentOrderedSet byX(CompareHorzCenter, source);
    ASSERT_EQ(byX.GetSize(), 4);
    EXPECT_EQ(byX.Items(), (std::vector<CDComponent*> { held[1].Get(), held[2].Get(), held[3].Get(), held[0].Get() }));

    const CDComponentOrderedSet byY(CompareVertCenter, source);
    EXPECT_EQ(byY.Items(), (std::vector<CDComponent*> { held[0].Get(), held[3].Get(), held[1].Get(), held[2].Get() }));

    CDComponentOrderedSet unordered;
    EXPECT_EQ(unordered.Insert(held[0].Get()), 0);
    EXPECT_EQ(unordered.Insert(held[1].Get()), 1);
}

TEST(CDComponentOrderedSetTest, SortRangeOrdersAPartByZIndex)
{
    const SmartPtr<CDComponent> parent = new CDComponent;
    for (int i = 0; i < 6; ++i)
        parent->AppendChild(new CDComponent);
    CCArray_T<CDComponent*> selection;
    for (const int z : { 5, 3, 4, 0, 2, 1 })
        selection.Add(parent->GetChild(z));
    CDComponentOrderedSet::SortRange(selection, 1, 4);
    std::vector<int> order;
    for (CDComponent* c : selection.Items())
        order.push_back(c->GetZIndex());
    EXPECT_EQ(order, (std::vector<int> { 5, 0, 2, 3, 4, 1 }));
    CDComponentOrderedSet::SortRange(selection, 0, 5);
    order.clear();
    for (CDComponent* c : selection.Items())
        order.push_back(c->GetZIndex());
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
}

} // namespace
