#include "diagram/components/CDComponent.h"

#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/TextBoxComponent.h"

#include <gtest/gtest.h>

#include <limits>

using Common::Rect;
using componenttest::BoxComponent;
using componenttest::TestModel;

namespace {

class ComponentRegionTest : public ::testing::Test
{
protected:
    template <class Kind>
    Kind* Add(CDComponent* parent, Kind* component)
    {
        parent->AppendChild(component);
        component->UpdateRegion();
        return component;
    }

    std::vector<CDComponent*> Hits(CDComponent* component, QPoint point, int tolerance)
    {
        Common::CCArray_T<CDComponent*> hits;
        const int count = component->CollectHits(point, &hits, tolerance);
        EXPECT_EQ(count, hits.GetSize());
        return hits.Items();
    }

    SmartPtr<TestModel> model { new TestModel };
};

TEST_F(ComponentRegionTest, RegionIsInDrawingCoordinatesUnderTheAncestors)
{
    auto* group = Add(model.Get(), new CDComponent);
    group->Translate(100, 50);
    auto* box = Add(group, new BoxComponent(0, 0, 10, 10));
    box->Scale(2, 1, 0, 0);
    EXPECT_EQ(box->GetRegion().GetBounds(), (Rect { 100, 50, 120, 60 }));
    EXPECT_EQ(box->GetBounds(), (Rect { 100, 50, 120, 60 }));
    EXPECT_EQ(box->GetExtent(), (Rect { 100, 50, 120, 60 }));
    EXPECT_EQ(group->GetBounds(), (Rect { 100, 50, 120, 60 }));
    CDRgn copy;
    EXPECT_EQ(box->GetRegionCopy(&copy)->GetBounds(), (Rect { 0, 0, 20, 10 })); // the parent's coordinates
}

TEST_F(ComponentRegionTest, GroupGathersItsChildrenAgainWhenOneMoves)
{
    auto* group = Add(model.Get(), new CDComponent);
    auto* first = Add(group, new BoxComponent(0, 0, 10, 10));
    auto* second = Add(group, new BoxComponent(20, 0, 30, 10));
    EXPECT_EQ(group->GetBounds(), (Rect { 0, 0, 30, 10 }));

    second->Translate(10, 5);
    ASSERT_EQ(group->GetRegion().GetPolygons().size(), 2U);
    EXPECT_EQ(group->GetRegion().GetPolygons()[1].GetBounds(), (Rect { 30, 5, 40, 15 }));
    EXPECT_EQ(group->GetBounds(), (Rect { 0, 0, 40, 15 }));
    EXPECT_EQ(group->GetExtent(), (Rect { 0, 0, 40, 15 }));
    EXPECT_EQ(group->GetPreviousBounds(), (Rect { 0, 0, 30, 10 }));
    EXPECT_EQ(second->GetPreviousBounds(), (Rect { 20, 0, 30, 10 }));
    // The news reaches every ancestor, and the untouched child was not rebuilt.
    EXPECT_EQ(model->GetBounds(), (Rect { 0, 0, 40, 15 }));
    EXPECT_EQ(first->builds, 1);
}

TEST_F(ComponentRegionTest, RegionsAcrossTheWholeIntRangeKeepTheirEdges)
{
    // Their widths do not fit an int; bounds and text bounds are worked out from the edges.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    auto* group = Add(model.Get(), new CDComponent);
    Add(group, new BoxComponent(kMin, kMin, 0, 0));
    Add(group, new BoxComponent(0, 0, kMax, kMax));
    EXPECT_EQ(group->GetBounds(), (Rect { kMin, kMin, kMax, kMax }));

    // A small text whose children reach both ends of the range.
    auto* text = Add(model.Get(), new componenttest::TextBoxComponent(0, 0, 10, 10, QStringLiteral("x")));
    text->AppendChild(new BoxComponent(kMin, kMin, 0, 0));
    text->AppendChild(new BoxComponent(0, 0, kMax, kMax));
    text->UpdateRegion();
    EXPECT_EQ(text->GetTextBounds(), (Rect { kMin, kMin, kMax, kMax }));
    // Grown to fit its text, a narrow box at the edge stops there (the box's corners are
    // mapped in float, so it lies at the very edge).
    auto* edge = Add(
        model.Get(), new componenttest::TextBoxComponent(kMax - 20, 0, kMax - 10, 2, QStringLiteral("wide text")));
    ASSERT_EQ(edge->GetBounds().right, kMax);
    EXPECT_EQ(edge->GetTextBounds().right, kMax);
    EXPECT_LT(edge->GetTextBounds().left, edge->GetBounds().left - 10);
}

TEST_F(ComponentRegionTest, RebuildOfTheParentRebuildsItsChildren)
{
    auto* group = Add(model.Get(), new CDComponent);
    auto* child = Add(group, new BoxComponent(0, 0, 10, 10));
    group->Translate(5, 0);
    EXPECT_EQ(child->builds, 2);
    EXPECT_EQ(child->GetBounds(), (Rect { 5, 0, 15, 10 }));
    EXPECT_EQ(group->GetBounds(), (Rect { 5, 0, 15, 10 }));
}

TEST_F(ComponentRegionTest, FirstRebuildLeavesThePreviousBoundsEmpty)
{
    auto* box = Add(model.Get(), new BoxComponent(3, 4, 10, 10));
    EXPECT_EQ(box->GetPreviousBounds(), Rect {});
    EXPECT_EQ(box->GetTextBounds(), (Rect { 3, 4, 10, 10 }));
}

TEST_F(ComponentRegionTest, ToleranceReachesTheParentOnlyAndParentsComeFirst)
{
    auto* parent = Add(model.Get(), BoxComponent::Segment({ 0, 0 }, { 100, 0 }));
    auto* child = Add(parent, new BoxComponent(0, 4, 100, 8));
    parent->UpdateRegion(); // a child's news gathers only the children's polygons

    struct Case {
        QPoint point;
        int tolerance;
        std::vector<CDComponent*> expected;
    };
    const Case cases[] = {
        { { 50, 2 }, 3, { parent } }, // 2 units from the parent's segment and the child's edge
        { { 50, 2 }, 1, {} },
        { { 50, 6 }, 0, { parent, child } }, // the parent's region holds the child's polygon
        { { 50, 40 }, 3, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hits(parent, c.point, c.tolerance), c.expected) << c.point.y() << " tolerance " << c.tolerance;
}

TEST_F(ComponentRegionTest, HitTestChildFindsTheDeepestEditableCaption)
{
    auto* group = Add(model.Get(), new CDComponent);
    auto* lower = Add(group, new BoxComponent(0, 0, 20, 20));
    auto* upper = Add(group, new BoxComponent(10, 10, 30, 30));
    lower->InitTextDefaults();
    upper->InitTextDefaults();
    int context = 0;

    EXPECT_EQ(group->HitTestChild(&context, { 15, 15 }), upper); // the topmost of two
    EXPECT_EQ(group->HitTestChild(&context, { 5, 5 }), lower);
    EXPECT_EQ(group->HitTestChild(&context, { 50, 50 }), nullptr);

    // A group whose own caption may be edited answers itself, even over a child.
    group->InitTextDefaults();
    EXPECT_EQ(group->HitTestChild(&context, { 15, 15 }), group);
    group->SetIntValue(Common::PROP_CAN_EDIT_CAPTION, 0);
    EXPECT_EQ(group->HitTestChild(&context, { 15, 15 }), upper);

    // A hit child that offers nothing ends the search.
    upper->SetIntValue(Common::PROP_CAN_EDIT_CAPTION, 0);
    EXPECT_EQ(group->HitTestChild(&context, { 15, 15 }), nullptr);
}

} // namespace
