#include "diagram/shapes/CDArrowLinkShape.h"
#include "diagram/shapes/CDBezierLinkShape.h"
#include "diagram/shapes/CDCurveLinkShape.h"
#include "diagram/shapes/CDLineLinkShape.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDOrthogonalLinkShape.h"

#include "diagram/components/CDRgn.h"

#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"
#include "tests/diagram/shapes/RecordingPaintDevice.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Common;
using componenttest::PortOf;
using linktest::BoxSymbol;
using linktest::MakeShape;
using linktest::WorldVertices;
using shapestest::PaintOp;
using Points = std::vector<QPoint>;

constexpr Rect kBox { 0, 0, 100, 60 };
constexpr QPoint kBoxCentre { 50, 30 };

// A link in its own parent from a port of a symbol to a free end.
struct OneEndedLink
{
    SmartPtr<CDComponent> parent { new CDComponent() };
    CDSymbolComponent* symbol;
    CDLinkComponent* link = new CDLinkComponent();

    OneEndedLink(CDSymbolComponent* joined, IODLinkShape* shape, int spacing, const Points& points)
        : symbol(joined)
    {
        parent->AppendChild(symbol);
        parent->AppendChild(link);
        link->SetLinkShape(shape);
        if (spacing != 0)
            link->SetProperty(CDIntProperty(PROP_LINK_SPACING, spacing));
        link->CreateWithPoints(&points, PortOf(*symbol, 0), nullptr);
    }
};

TEST(LinkShapesTest, APlainPortHoldsTheEndExactly)
{
    const SmartPtr<CDLineLinkShape> line = MakeShape<CDLineLinkShape>({ { 0, 0 }, { 200, 30 } });
    const OneEndedLink setup(BoxSymbol(kBox, { 37, 23 }), line.Get(), 0, { { 0, 0 }, { 200, 30 } });
    EXPECT_EQ(WorldVertices(*line), (Points { { 37, 23 }, { 200, 30 } }));
    EXPECT_EQ(line->GetSourcePoint(), QPoint(37, 23));
    EXPECT_EQ(line->GetTargetPoint(), QPoint(200, 30));
}

TEST(LinkShapesTest, APerimeterPortsEndLiesTheSpacingOutsideItsOwner)
{
    const Points line = { kBoxCentre, { 200, 30 } };
    const Points piece = { kBoxCentre, { 130, 30 }, { 160, 30 }, { 200, 30 } };
    struct Case
    {
        const char* name;
        SmartPtr<CDComponent> shape;
        Points points;
        int spacing; // 0: the link's own 4
        QPoint first;
    };
    const Case cases[] = {
        { "line, spacing 4", MakeShape<CDLineLinkShape>(line).Get(), line, 0, { 104, 30 } },
        { "line, spacing 10", MakeShape<CDLineLinkShape>(line).Get(), line, 10, { 110, 30 } },
        { "Bezier, spacing 10", MakeShape<CDBezierLinkShape>(piece).Get(), piece, 10, { 110, 30 } },
        { "block arrow keeps 4 at spacing 10", MakeShape<CDArrowLinkShape>(line).Get(), line, 10, { 104, 30 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* shape = QueryFacet<IODLinkShape>(c.shape.Get());
        ASSERT_NE(shape, nullptr);
        const OneEndedLink setup(BoxSymbol(kBox, kBoxCentre, true), shape, c.spacing, c.points);
        EXPECT_EQ(shape->GetSourcePoint(), c.first);
        EXPECT_EQ(shape->GetTargetPoint(), QPoint(200, 30));
        EXPECT_EQ(setup.link->GetEndPort(0)->GetLocation(), kBoxCentre);
        EXPECT_EQ(setup.link->GetEndPort(1)->GetLocation(), QPoint(200, 30));
    }
}

TEST(LinkShapesTest, DraggingAVertexReclipsTheEndOnlyNextToIt)
{
    struct Case
    {
        const char* name;
        int index;
        QPoint first;
    };
    // Vertex 1 or 2 dragged from (200, 30) or (300, 100) by (-150, 170).
    const Case cases[] = {
        { "vertex 1 turns the end below the box", 1, { 50, 64 } },
        { "vertex 2 leaves the end where it was", 2, { 104, 30 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDLineLinkShape> line = MakeShape<CDLineLinkShape>({});
        const OneEndedLink setup(
            BoxSymbol(kBox, kBoxCentre, true), line.Get(), 0, { kBoxCentre, { 200, 30 }, { 300, 100 }, { 400, 100 } });
        ASSERT_EQ(line->GetVertex(0), QPoint(104, 30));
        EXPECT_EQ(setup.link->MoveVertex(c.index, -150, 170), 0);
        EXPECT_EQ(line->GetVertex(0), c.first);
        EXPECT_EQ(setup.link->GetEndPort(0)->GetLocation(), kBoxCentre);
    }
}

TEST(LinkShapesTest, APerimeterTargetEndIsClippedTowardTheVertexBeforeIt)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    CDSymbolComponent* symbol = BoxSymbol(kBox, kBoxCentre, true);
    parent->AppendChild(symbol);
    auto* link = new CDLinkComponent();
    parent->AppendChild(link);
    const Points points = { { 300, 30 }, { 200, 30 }, kBoxCentre };
    link->CreateWithPoints(&points, nullptr, PortOf(*symbol, 0));
    EXPECT_EQ(WorldVertices(*link), (Points { { 300, 30 }, { 200, 30 }, { 104, 30 } }));

    EXPECT_EQ(link->MoveVertex(1, -150, 170), 0);
    EXPECT_EQ(WorldVertices(*link), (Points { { 300, 30 }, { 50, 200 }, { 50, 64 } }));
    EXPECT_EQ(link->GetEndPort(1)->GetLocation(), kBoxCentre);
}

TEST(LinkShapesTest, FewerThanTwoVerticesChangeNothing)
{
    const SmartPtr<CDLineLinkShape> line = MakeShape<CDLineLinkShape>({ { 5, 5 } });
    const SmartPtr<CDSymbolComponent> symbol(BoxSymbol(kBox, kBoxCentre, true));
    EXPECT_FALSE(line->UpdateEndpoints(PortOf(*symbol, 0), nullptr));
    EXPECT_FALSE(line->UpdateNeighbourVertex(1, PortOf(*symbol, 0), nullptr));
    EXPECT_EQ(WorldVertices(*line), (Points { { 5, 5 } }));
    EXPECT_EQ(line->GetSourcePoint(), QPoint(0, 0));
    const SmartPtr<CDOrthogonalLinkShape> orthogonal(new CDOrthogonalLinkShape());
    orthogonal->SetVertices({ { 5, 5 } });
    EXPECT_FALSE(orthogonal->UpdateEndpoints(PortOf(*symbol, 0), nullptr));
}

// Two boxed symbols with perimeter ports at their centres and an orthogonal link from the
// first to the second.
struct RoutedPair
{
    SmartPtr<CDComponent> parent { new CDComponent() };
    SmartPtr<CDOrthogonalLinkShape> route = MakeShape<CDOrthogonalLinkShape>({});

    RoutedPair(const Rect& targetBox, int attach)
    {
        const QPoint targetCentre((targetBox.left + targetBox.right) / 2, (targetBox.top + targetBox.bottom) / 2);
        CDSymbolComponent* source = BoxSymbol(kBox, kBoxCentre, true);
        CDSymbolComponent* target = BoxSymbol(targetBox, targetCentre, true);
        for (CDSymbolComponent* symbol : { source, target }) {
            symbol->SetProperty(CDIntProperty(PROP_ATTACH_AT_PERIMETER, attach));
            parent->AppendChild(symbol);
        }
        linktest::LinkBetween(*parent, PortOf(*source, 0), PortOf(*target, 0), route.Get());
    }
    [[nodiscard]] Points Vertices() const { return WorldVertices(*route); }
};

// Which way a segment runs: (1, 0) right, (0, 1) down, and so on; (0, 0) when it is not
// straight.
QPoint Heading(QPoint from, QPoint to)
{
    if (from.x() == to.x())
        return { 0, to.y() > from.y() ? 1 : -1 };
    if (from.y() == to.y())
        return { to.x() > from.x() ? 1 : -1, 0 };
    return {};
}

TEST(LinkShapesTest, AttachAtPerimeterPicksTheSidesTheRouteUses)
{
    // The target lies further to the right than below, so the route would leave sideways.
    const Rect targetBox { 300, 100, 400, 160 };
    struct Case
    {
        const char* name;
        int attach;
        QPoint first;
        QPoint last;
        QPoint leaving;
        QPoint arriving;
    };
    const Case cases[] = {
        { "vertical: out at the bottom, in from above", 2, { 50, 61 }, { 350, 99 }, { 0, 1 }, { 0, 1 } },
        { "horizontal: out at the right, in from the left", 1, { 101, 30 }, { 299, 130 }, { 1, 0 }, { 1, 0 } },
        { "bottom: out at the bottom, in from below", 6, { 50, 61 }, { 350, 161 }, { 0, 1 }, { 0, -1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoutedPair pair(targetBox, c.attach);
        const Points route = pair.Vertices();
        ASSERT_GE(route.size(), 2U);
        EXPECT_EQ(route.front(), c.first);
        EXPECT_EQ(route.back(), c.last);
        EXPECT_EQ(Heading(route[0], route[1]), c.leaving);
        EXPECT_EQ(Heading(route[route.size() - 2], route.back()), c.arriving);
        EXPECT_TRUE(pair.route->IsOrthogonalPath());
    }
}

TEST(LinkShapesTest, SymbolsThatComeCloseTurnTheSourceExit)
{
    struct Case
    {
        const char* name;
        Rect targetBox;
        QPoint first;
        QPoint leaving;
    };
    const Case cases[] = {
        { "far apart: out at the right", { 400, 0, 500, 60 }, { 101, 30 }, { 1, 0 } },
        { "within 50 of each other: out at the bottom", { 130, 0, 230, 60 }, { 50, 61 }, { 0, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoutedPair pair(c.targetBox, 0);
        const Points route = pair.Vertices();
        ASSERT_GE(route.size(), 2U);
        EXPECT_EQ(route.front(), c.first);
        EXPECT_EQ(Heading(route[0], route[1]), c.leaving);
    }
}

TEST(LinkShapesTest, AnOrthogonalShapeIgnoresVertexDrags)
{
    const RoutedPair pair({ 300, 100, 400, 160 }, 2);
    const Points before = pair.Vertices();
    EXPECT_FALSE(pair.route->UpdateNeighbourVertex(1, nullptr, nullptr));
    EXPECT_EQ(pair.Vertices(), before);
    int orthogonal = 0;
    EXPECT_TRUE(pair.route->GetIntValue(PROP_ORTHOGONAL, &orthogonal));
    EXPECT_EQ(orthogonal, 1);
}

TEST(LinkShapesTest, MakeDefaultCurveTurnsAnyOtherListIntoOneSShapedPiece)
{
    struct Case
    {
        const char* name;
        Points given;
        Points made;
    };
    const Case cases[] = {
        { "two points to the right", { { 0, 0 }, { 90, 0 } }, { { 0, 0 }, { 30, -15 }, { 60, 15 }, { 90, 0 } } },
        { "two points down", { { 0, 0 }, { 0, 90 } }, { { 0, 0 }, { 15, 30 }, { -15, 60 }, { 0, 90 } } },
        { "three points keep only their ends", { { 0, 0 }, { 40, 70 }, { 90, 0 } },
            { { 0, 0 }, { 30, -15 }, { 60, 15 }, { 90, 0 } } },
        { "four points unchanged", { { 0, 0 }, { 1, 2 }, { 3, 4 }, { 5, 6 } },
            { { 0, 0 }, { 1, 2 }, { 3, 4 }, { 5, 6 } } },
        { "one point unchanged", { { 7, 7 } }, { { 7, 7 } } },
        { "empty", {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDBezierLinkShape::MakeDefaultCurve(c.given), c.made);
        const SmartPtr<CDBezierLinkShape> shape(new CDBezierLinkShape());
        shape->SetVertices(c.given);
        EXPECT_EQ(shapestest::LocalVertices(*shape), c.made);
        shape->SetVerticesFrom(c.given.data(), int(c.given.size()));
        EXPECT_EQ(shapestest::LocalVertices(*shape), c.made);
    }
}

TEST(LinkShapesTest, ABezierLinkBetweenTwoPortsIsOnePiece)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    CDSymbolComponent* first = componenttest::SymbolWithPorts({ { 0, 0 } });
    CDSymbolComponent* second = componenttest::SymbolWithPorts({ { 90, 0 } });
    parent->AppendChild(first);
    parent->AppendChild(second);
    const SmartPtr<CDBezierLinkShape> curve(new CDBezierLinkShape());
    linktest::LinkBetween(*parent, PortOf(*first, 0), PortOf(*second, 0), curve.Get());
    EXPECT_EQ(WorldVertices(*curve), (Points { { 0, 0 }, { 30, -15 }, { 60, 15 }, { 90, 0 } }));
}

// The path the normal pass strokes: its start, then each curve element's three points.
std::vector<QPointF> DrawnPathPoints(CDComponent& component)
{
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, component);
    std::vector<QPointF> points;
    for (const PaintOp& op : device.Ops()) {
        if (op.kind != PaintOp::Kind::Path)
            continue;
        for (int i = 0; i < op.path.elementCount(); ++i)
            points.emplace_back(op.path.elementAt(i));
    }
    return points;
}

TEST(LinkShapesTest, ACurveLinkDrawsOneBezierThroughItsSecondVertex)
{
    struct Case
    {
        const char* name;
        Points vertices;
        std::vector<QPointF> drawn;
    };
    const Case cases[] = {
        { "three vertices", { { 0, 0 }, { 50, 80 }, { 100, 0 } }, { { 0, 0 }, { 50, 80 }, { 50, 80 }, { 100, 0 } } },
        { "the vertices between the second and the last are not drawn",
            { { 0, 0 }, { 50, 80 }, { 70, 90 }, { 100, 0 } }, { { 0, 0 }, { 50, 80 }, { 50, 80 }, { 100, 0 } } },
        { "two vertices", { { 0, 0 }, { 100, 0 } }, { { 0, 0 }, { 100, 0 }, { 100, 0 }, { 100, 0 } } },
        { "one vertex draws nothing", { { 0, 0 } }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDCurveLinkShape> curve = MakeShape<CDCurveLinkShape>(c.vertices);
        EXPECT_EQ(shapestest::LocalVertices(*curve), c.vertices);
        EXPECT_EQ(DrawnPathPoints(*curve), c.drawn);
        EXPECT_FALSE(curve->CanInsertVertex());
        EXPECT_FALSE(curve->CanDeleteVertex());
    }
}

TEST(LinkShapesTest, ACurveLinkIsHitOnItsCurveAndAlongItsVertices)
{
    const SmartPtr<CDCurveLinkShape> curve = MakeShape<CDCurveLinkShape>({ { 0, 0 }, { 50, 80 }, { 100, 0 } });
    curve->UpdateRegion();
    const CDRgn& region = curve->GetRegion();
    // The piece's middle is (50, 60); the vertex chain passes (25, 40) and (75, 40).
    EXPECT_EQ(region.HitTest(50, 60, 2), 1);
    EXPECT_EQ(region.HitTest(25, 40, 2), 1);
    EXPECT_EQ(region.HitTest(50, 20, 2), 0);
}

TEST(LinkShapesTest, CopiesKeepTheirKind)
{
    const Points points = { { 0, 0 }, { 40, 0 }, { 80, 30 }, { 90, 90 } };
    const SmartPtr<CDComponent> shapes[] = {
        MakeShape<CDLineLinkShape>(points).Get(),
        MakeShape<CDOrthogonalLinkShape>(points).Get(),
        MakeShape<CDBezierLinkShape>(points).Get(),
        MakeShape<CDCurveLinkShape>(points).Get(),
        MakeShape<CDArrowLinkShape>(points).Get(),
    };
    for (const SmartPtr<CDComponent>& shape : shapes) {
        SCOPED_TRACE(shape->runtimeClass()->name);
        const SmartPtr<CDComponent> copy(shape->Clone());
        EXPECT_EQ(copy->runtimeClass(), shape->runtimeClass());
        ASSERT_NE(QueryFacet<IODLinkShape>(copy.Get()), nullptr);
        EXPECT_EQ(
            WorldVertices(*QueryFacet<IODVertices>(copy.Get())), WorldVertices(*QueryFacet<IODVertices>(shape.Get())));
    }
}

} // namespace
