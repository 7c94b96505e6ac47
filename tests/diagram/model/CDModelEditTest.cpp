#include "diagram/model/CDModel.h"

#include "diagram/model/UpdateHints.h"
#include "tests/diagram/model/ModelFixtures.h"

#include "diagram/components/CDGroupComponent.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/Variant.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;
using namespace Common;

namespace {

const CDLineProperties& LineOf(const CDComponent& component)
{
    return dynamic_cast<const CDLineProperties&>(*component.FindProperty(PROP_LINE, false));
}

const CDFontProperties* FontOf(const CDComponent& component)
{
    return dynamic_cast<const CDFontProperties*>(component.FindProperty(PROP_FONT, false));
}

QPoint TopLeftOf(const CDComponent& component)
{
    const Rect bounds = component.GetRegionBounds();
    return { bounds.left, bounds.top };
}

} // namespace

TEST_F(ModelTest, MoveByNothingLeavesTheDrawingUnmodified)
{
    CDComponent* box = Add(10, 10, 20, 20);
    const CDModel::Collection one = Of({ box });
    model->SetModified(0);
    model->MoveComponents(&one, 0, 0);
    EXPECT_EQ(model->IsModified(), 0);
    model->MoveComponents(&one, 5, -3);
    EXPECT_EQ(model->IsModified(), 1);
    EXPECT_EQ(TopLeftOf(*box), QPoint(15, 7));
    EXPECT_TRUE(observer.seen.empty());
}

TEST_F(ModelTest, AlignMovesEveryComponentButTheLastToTheLastOne)
{
    struct Row { const char* name; int mode; QPoint first; QPoint second; };
    // The reference is 20 x 21 at (50, 50); the others 10 x 10 at (0, 0) and 11 x 10 at (80, 5).
    const Row rows[] = {
        { "top", 0, { 0, 50 }, { 80, 50 } },
        { "horizontal centre", 1, { 0, 55 }, { 80, 55 } },
        { "bottom", 2, { 0, 61 }, { 80, 61 } },
        { "left", 3, { 50, 0 }, { 50, 5 } },
        { "vertical centre, truncated half", 4, { 55, 0 }, { 55, 5 } },
        { "right", 5, { 60, 0 }, { 59, 5 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model->NewDrawing(false, 0, 0, 200, 200);
        CDComponent* first = Add(0, 0, 10, 10);
        CDComponent* second = Add(80, 5, 11, 10);
        CDComponent* reference = Add(50, 50, 20, 21);
        const CDModel::Collection all = Of({ first, second, reference });
        model->AlignComponents(&all, row.mode);
        EXPECT_EQ(TopLeftOf(*first), row.first);
        EXPECT_EQ(TopLeftOf(*second), row.second);
        EXPECT_EQ(TopLeftOf(*reference), QPoint(50, 50));
    }
}

TEST_F(ModelTest, ChangeOrderMovesChildrenAndTellsTheViews)
{
    CDComponent* a = Add(0, 0, 10, 10);
    CDComponent* b = Add(0, 0, 10, 10);
    CDComponent* c = Add(0, 0, 10, 10);
    const auto order = [&] {
        std::vector<CDComponent*> children;
        for (int i = 0; i < model->GetChildCount(); ++i) {
            children.push_back(model->GetChild(i));
            EXPECT_EQ(model->GetChild(i)->GetZIndex(), i);
        }
        return children;
    };
    struct Row { const char* name; CDComponent* component; int mode; std::vector<CDComponent*> after; };
    const std::vector<Row> rows {
        { "forward on the top-most stays", c, 2, { a, b, c } },
        { "backward on the bottom-most stays", a, 3, { a, b, c } },
        { "to front", a, 0, { b, c, a } },
        { "to back", a, 1, { a, b, c } },
        { "forward", a, 2, { b, a, c } },
        { "backward", c, 3, { b, c, a } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        observer.seen.clear();
        const CDModel::Collection one = Of({ row.component });
        model->ChangeOrder(&one, row.mode);
        EXPECT_EQ(order(), row.after);
        const std::vector<Seen> expected { { CMDTYPE_UPDATE, UPDATE_HINT_COMPONENTS, 1 } };
        EXPECT_EQ(observer.seen, expected);
    }
}

TEST_F(ModelTest, DistributeVerticallySpreadsTheMeanGap)
{
    model->NewDrawing(false, 0, 0, 300, 300);
    CDComponent* last = Add(0, 200, 10, 10);
    CDComponent* first = Add(0, 0, 10, 10);
    CDComponent* middle = Add(0, 50, 10, 10);
    const CDModel::Collection two = Of({ first, middle });
    model->DistributeVertically(&two);
    EXPECT_EQ(TopLeftOf(*middle), QPoint(0, 50));

    const CDModel::Collection three = Of({ last, first, middle });
    model->DistributeVertically(&three);
    EXPECT_EQ(TopLeftOf(*first), QPoint(0, 0));
    EXPECT_EQ(TopLeftOf(*middle), QPoint(0, 100)); // gaps 40 and 140, mean 90
    EXPECT_EQ(TopLeftOf(*last), QPoint(0, 200));
}

TEST_F(ModelTest, SpaceHorizontallyWithoutGapMakesThemTouchInCentreOrder)
{
    model->NewDrawing(false, 0, 0, 300, 300);
    CDComponent* right = Add(150, 0, 30, 10);
    CDComponent* left = Add(0, 20, 20, 10);
    CDComponent* middle = Add(60, 40, 10, 10);
    const CDModel::Collection all = Of({ right, left, middle });
    model->SpaceHorizontally(&all, 0);
    EXPECT_EQ(TopLeftOf(*left), QPoint(0, 20));
    EXPECT_EQ(TopLeftOf(*middle), QPoint(20, 40));
    EXPECT_EQ(TopLeftOf(*right), QPoint(30, 0));
    // Vertically the order is right, left, middle.
    model->SpaceVertically(&all, 5);
    EXPECT_EQ(TopLeftOf(*right), QPoint(30, 0));
    EXPECT_EQ(TopLeftOf(*left), QPoint(0, 15));
    EXPECT_EQ(TopLeftOf(*middle), QPoint(20, 30));
}

TEST_F(ModelTest, ScalingAComponentThatMayNotStretchKeepsItsProportions)
{
    struct Row { const char* name; int handle; float sx, sy; int width, height; bool mirrored; };
    const Row rows[] = {
        { "right edge takes sx", 3, 2.0f, 0.5f, 20, 20, false },
        { "corner takes the larger", 4, 2.0f, 0.5f, 20, 20, false },
        { "top edge takes sy", 1, 2.0f, 0.5f, 5, 5, false },
        { "mirrored x keeps its sign", 4, -2.0f, 0.5f, 20, 20, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model->NewDrawing(false, 0, 0, 200, 200);
        CDComponent* box = Add(40, 40, 10, 10);
        box->SetIntValue(PROP_CAN_STRETCH, 0);
        const CDModel::Collection one = Of({ box });
        model->ScaleComponents(&one, row.sx, row.sy, row.handle);
        const Rect bounds = box->GetRegionBounds();
        EXPECT_EQ(std::abs(bounds.Width()), row.width);
        EXPECT_EQ(std::abs(bounds.Height()), row.height);
        ASSERT_NE(box->GetTransform(), nullptr);
        EXPECT_EQ(box->GetTransform()->m11 < 0, row.mirrored);
        EXPECT_GT(box->GetTransform()->m22, 0);
    }
    // One that may stretch takes both factors.
    CDComponent* free = Add(0, 0, 10, 10);
    const CDModel::Collection one = Of({ free });
    model->ScaleComponents(&one, 2.0f, 0.5f, 0);
    EXPECT_EQ(free->GetRegionBounds(), (Rect { 0, 0, 20, 5 }));
}

TEST_F(ModelTest, GroupingMakesChildrenRelativeToTheGroupsCorner)
{
    model->NewDrawing(false, 0, 0, 400, 400);
    CDComponent* a = Add(100, 100, 50, 50);
    CDComponent* b = Add(200, 150, 50, 50);
    const SmartPtr<CDComponent> group(new CDComponent);
    const CDModel::Collection both = Of({ a, b });
    model->GroupComponents(&both, group.Get(), -1);

    ASSERT_EQ(model->GetChildCount(), 1);
    EXPECT_EQ(model->GetChild(0), group.Get());
    EXPECT_EQ(group->GetChildCount(), 2);
    ASSERT_NE(group->GetTransform(), nullptr);
    // The group sits at (100, 100) and its children where they were on the drawing, so
    // at (0, 0) and (100, 50) inside it.
    EXPECT_EQ(group->GetTransform()->MapPoint(0, 0), QPoint(100, 100));
    EXPECT_EQ(group->GetTransform()->MapPoint(100, 50), QPoint(200, 150));
    EXPECT_EQ(a->GetRegionBounds(), (Rect { 100, 100, 150, 150 }));
    EXPECT_EQ(b->GetRegionBounds(), (Rect { 200, 150, 250, 200 }));
    EXPECT_EQ(group->GetRegionBounds(), (Rect { 100, 100, 250, 200 }));
    EXPECT_EQ(group->GetName(), "Group1");
    EXPECT_EQ(group->GetTypeName(), "Group");
    EXPECT_EQ(model->IsModified(), 1);
}

TEST_F(ModelTest, UngroupingPutsTheChildrenAtTheGroupsPlaceInTheirOrder)
{
    model->NewDrawing(false, 0, 0, 400, 400);
    CDComponent* before = Add(0, 0, 10, 10);
    CDComponent* a = Add(100, 100, 50, 50);
    CDComponent* b = Add(200, 150, 50, 50);
    CDComponent* after = Add(0, 0, 10, 10);
    // As the editor makes a group.
    const SmartPtr<CDGroupComponent> group(new CDGroupComponent());
    group->SetCanContain(true);
    const CDModel::Collection both = Of({ a, b });
    model->GroupComponents(&both, group.Get(), 1);
    ASSERT_EQ(model->GetChild(1), group.Get());

    EXPECT_EQ(model->UngroupComponent(group.Get(), nullptr), group.Get());
    ASSERT_EQ(model->GetChildCount(), 4);
    EXPECT_EQ(model->GetChild(0), before);
    EXPECT_EQ(model->GetChild(1), a);
    EXPECT_EQ(model->GetChild(2), b);
    EXPECT_EQ(model->GetChild(3), after);
    EXPECT_EQ(TopLeftOf(*b), QPoint(200, 150));
    EXPECT_EQ(model->UngroupComponent(a, nullptr), nullptr);
}

TEST_F(ModelTest, PropertySettersApplyTheDefaultForValuesOutOfRange)
{
    CDComponent* box = Add(0, 0, 10, 10);
    const CDModel::Collection one = Of({ box });
    model->SetLineStyle(&one, 3);
    EXPECT_EQ(LineOf(*box).GetLineStyle(), 3);
    model->SetLineStyle(&one, 7);
    EXPECT_EQ(LineOf(*box).GetLineStyle(), 1);
    model->SetLineColor(&one, 0x123456);
    EXPECT_EQ(LineOf(*box).GetLineColor(), 0x123456u);
    EXPECT_EQ(LineOf(*box).GetLineStyle(), 1);
    model->SetLineWidth(&one, 8); // 8 pixels at 96 dpi are 6 points
    EXPECT_EQ(LineOf(*box).GetLineWidth(), 6);

    box->InitTextDefaults();
    model->SetFontSize(&one, 20);
    ASSERT_NE(FontOf(*box), nullptr);
    EXPECT_EQ(FontOf(*box)->GetFontSize(), 20);
    model->SetFontSize(&one, 1);
    EXPECT_EQ(FontOf(*box)->GetFontSize(), 8);
    model->SetFontWeight(&one, 1001);
    EXPECT_EQ(FontOf(*box)->GetWeight(), 400);
    model->SetFontWeight(&one, 700);
    EXPECT_EQ(FontOf(*box)->GetWeight(), 700);
    model->SetFontItalic(&one, 1);
    EXPECT_EQ(FontOf(*box)->GetItalic(), 1);
    EXPECT_EQ(FontOf(*box)->GetWeight(), 700);
    model->SetFontFace(&one, nullptr);
    EXPECT_EQ(FontOf(*box)->GetFaceName(), "Arial");
    model->SetFontColor(&one, 0xFF);
    quint32 color = 0;
    EXPECT_TRUE(box->GetDWordValue(PROP_FONT_COLOR, &color));
    EXPECT_EQ(color, 0xFFu);
}

TEST_F(ModelTest, SetPropertyValueCarriesTheFirstComponentsOtherFields)
{
    CDComponent* thin = Add(0, 0, 10, 10);
    CDComponent* thick = Add(20, 20, 10, 10);
    const CDModel::Collection one = Of({ thick });
    model->SetLineWidth(&one, 12);
    ASSERT_NE(LineOf(*thin).GetLineWidth(), LineOf(*thick).GetLineWidth());
    const int thinWidth = LineOf(*thin).GetLineWidth();

    const CDModel::Collection both = Of({ thin, thick });
    model->SetPropertyValue(&both, PROP_LINE_COLOR, Common::Variant::FromUI4(0x00FF00));
    for (CDComponent* component : { thin, thick }) {
        EXPECT_EQ(LineOf(*component).GetLineColor(), 0x00FF00u);
        EXPECT_EQ(LineOf(*component).GetLineWidth(), thinWidth);
    }
}

TEST_F(ModelTest, SameSizeScalesAboutTheAnchorHandle)
{
    CDComponent* box = Add(10, 10, 20, 20);
    const CDModel::Collection one = Of({ box });
    model->MakeSameWidth(&one, 40, 0);
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 10, 10, 50, 30 }));
    model->MakeSameHeight(&one, 10, 4);
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 10, 20, 50, 30 }));
    model->MakeSameSize(&one, QSize(4, 4), 0);
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 10, 20, 14, 24 }));
}

TEST_F(ModelTest, VertexOperationsReachComponentsWithVertices)
{
    CDComponent* box = Add(10, 10, 20, 20);
    const SmartPtr<CDComponent> plain(new CDComponent);
    const CDModel::Collection both = Of({ box, plain.Get() });
    model->MoveVertex(&both, 2, 5, 5);
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 10, 10, 35, 35 }));
}
