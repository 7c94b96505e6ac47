#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"

using namespace Common;
using namespace viewtest;

namespace {

// A rectangle with control points where the test puts them.
class RectWithControlPoints : public CDRectComponent
{
public:
    std::vector<QPoint> controlPoints;

    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override
    {
        if (kind == HANDLE_KIND_CONTROL_POINT) {
            *points = controlPoints;
            return;
        }
        CDRectComponent::GetHandles(points, kind);
    }
};

using CDViewportHitTest = ViewTest;

TEST_F(CDViewportHitTest, HandlesAreHitUpTo3PixelsBeyondTheirSquare)
{
    CDComponent* rect = Add(50, 30, 100, 50);
    controller->selection = Of({ rect });
    struct Case
    {
        const char* name;
        QPoint at;
        int index; // -1: no handle
    };
    // Squares of half-size 4 at 100 %: the top-left one reaches 7 pixels each way.
    constexpr Case kCases[] = {
        { "centre of the top-left handle", { 50, 30 }, 0 },
        { "3 pixels beyond its square", { 57, 37 }, 0 },
        { "4 pixels beyond", { 58, 30 }, -1 },
        { "top-middle handle", { 100, 33 }, 1 },
        { "bottom-right handle", { 146, 76 }, 4 },
        { "inside, away from the handles", { 80, 55 }, -1 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        int index = 99;
        quint16 kind = 99;
        CDComponent* hit = view->HitTestHandle(c.at, &index, &kind);
        EXPECT_EQ(hit, c.index >= 0 ? rect : nullptr);
        EXPECT_EQ(index, c.index);
        if (hit != nullptr) {
            EXPECT_EQ(kind, CDComponent::HANDLE_KIND_SELECTION);
        }
    }
}

TEST_F(CDViewportHitTest, ControlPointsWinOverTheOtherHandles)
{
    SmartPtr<RectWithControlPoints> rect(new RectWithControlPoints);
    rect->Create({ 50, 30, 150, 80 });
    // A placeholder is counted but never hit.
    rect->controlPoints = { QPoint(-1, -1), QPoint(50, 30) };
    ASSERT_TRUE(model->AppendChild(rect.Get()));
    controller->selection = Of({ rect.Get() });
    int index = -1;
    quint16 kind = 0;
    EXPECT_EQ(view->HitTestHandle({ 50, 30 }, &index, &kind), rect.Get());
    EXPECT_EQ(kind, CDComponent::HANDLE_KIND_CONTROL_POINT);
    EXPECT_EQ(index, 1);
    // Where there is no control point the selection handles answer.
    EXPECT_EQ(view->HitTestHandle({ 150, 80 }, &index, &kind), rect.Get());
    EXPECT_EQ(kind, CDComponent::HANDLE_KIND_SELECTION);
    EXPECT_EQ(index, 4);
}

TEST_F(CDViewportHitTest, ComponentsThatCannotBeSelectedOrAreLockedAreSkipped)
{
    struct Case
    {
        const char* name;
        int editMode;
        int canSelect;
        int layerFlags;
        bool topHit;
    };
    constexpr Case kCases[] = {
        { "selectable", 0, 1, 3, true },
        { "CanSelect 0", 0, 0, 3, false },
        { "CanSelect 0 in edit mode, top-level", 1, 0, 3, true },
        { "locked layer", 0, 1, 3 | 4, false },
        { "locked layer in edit mode, top-level", 1, 1, 3 | 4, true },
    };
    // Each case has a pair of its own, further down the page.
    int dy = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CDComponent* below = Add(40, 40 + dy, 100, 100);
        CDComponent* top = Add(60, 60 + dy, 100, 100);
        model->SetEditMode(c.editMode);
        ASSERT_TRUE(top->SetIntValue(PROP_CAN_SELECT, c.canSelect));
        ASSERT_TRUE(top->SetIntValue(PROP_LAYER_FLAGS, c.layerFlags));
        EXPECT_EQ(view->HitTestComponent({ 100, 100 + dy }), c.topHit ? top : below);
        dy += 200;
    }
}

TEST_F(CDViewportHitTest, SegmentsOfLineShapesAreHit)
{
    CDComponent* rect = Add(50, 30, 100, 50);
    controller->selection = Of({ rect });
    int index = 7;
    EXPECT_EQ(view->HitTestVertex({ 80, 55 }, &index), nullptr);
    EXPECT_EQ(index, -1);
    controller->lineShapes.insert(rect);
    EXPECT_EQ(view->HitTestVertex({ 80, 55 }, &index), rect);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(view->HitTestVertex({ 300, 250 }, &index), nullptr);
}

TEST_F(CDViewportHitTest, MarginsCoverTheLineAndTheShadow)
{
    struct Case
    {
        const char* name;
        int lineStyle;
        int lineWidth;
        int shadowStyle;
        QPoint shadowOffset;
        QSize margins;
    };
    constexpr Case kCases[] = {
        { "no line, no shadow", 0, 3, 0, { 5, -2 }, { 0, 0 } },
        { "line of width 3", 1, 3, 0, { 5, -2 }, { 4, 4 } },
        { "shadow (5, -2)", 0, 3, 1, { 5, -2 }, { 6, 3 } },
        { "line and shadow", 1, 3, 1, { 5, -2 }, { 6, 4 } },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SmartPtr<CDComponent> rect = MakeRect(0, 0, 50, 50);
        CDLineProperties line;
        line.SetLineStyle(c.lineStyle);
        line.SetLogicalWidth(c.lineWidth);
        rect->SetProperty(line);
        CDShadowProperties shadow;
        shadow.SetShadowStyle(c.shadowStyle);
        shadow.SetHorzOffset(c.shadowOffset.x());
        shadow.SetVertOffset(c.shadowOffset.y());
        rect->SetProperty(shadow);
        int mx = 0;
        int my = 0;
        view->GetComponentMargins(rect.Get(), &mx, &my);
        EXPECT_EQ(QSize(mx, my), c.margins);
    }
}

TEST_F(CDViewportHitTest, MarginsOfChildrenCount)
{
    SmartPtr<CDComponent> parent = MakeRect(0, 0, 100, 100);
    SmartPtr<CDComponent> child = MakeRect(10, 10, 20, 20);
    CDShadowProperties shadow;
    shadow.SetShadowStyle(1);
    shadow.SetHorzOffset(-7);
    shadow.SetVertOffset(2);
    child->SetProperty(shadow);
    ASSERT_TRUE(parent->AppendChild(child.Get()));
    int mx = 1;
    int my = 5;
    view->GetComponentMargins(parent.Get(), &mx, &my);
    EXPECT_EQ(QSize(mx, my), QSize(8, 5));
}

} // namespace
