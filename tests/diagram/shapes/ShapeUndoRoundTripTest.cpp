// Undo of the edits that reshape lines, block arrows and labelled connectors gives back the
// drawing, its regions and its index.
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDMoveVertexCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/commands/CDTextCommand.h"

#include "diagram/shapes/CDArrowComponent.h"
#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/CDLineLinkShape.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDOrthogonalLinkShape.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CDProperty.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using commandtest::Drawing;
using Points = std::vector<QPoint>;

using Scenario = std::function<std::unique_ptr<CDCommand>(Drawing&)>;

struct RoundTrip
{
    const char* name;
    Scenario build;
};

template <class Command> std::unique_ptr<Command> On(Drawing& drawing, CDComponent* component)
{
    auto command = std::make_unique<Command>(drawing.model.Get());
    command->AddComponent(component);
    return command;
}

template <class Command> std::unique_ptr<CDCommand> Offset(Drawing& drawing, CDComponent* component, int index, QPoint by)
{
    auto command = On<Command>(drawing, component);
    command->SetIndex(index);
    command->SetOffset(by.x(), by.y());
    return command;
}

// An orthogonal line down, across and down again.
CDComponent* OrthogonalLine(Drawing& drawing)
{
    auto* line = new CDLineComponent();
    line->SetIntValue(Common::PROP_ORTHOGONAL, 1);
    line->SetVertices({ { 20, 20 }, { 20, 80 }, { 120, 80 }, { 120, 140 } });
    line->UpdateRegion();
    return drawing.Add(line);
}

CDComponent* Arrow(Drawing& drawing, std::unique_ptr<CDTransform> own)
{
    auto* arrow = new CDArrowComponent();
    arrow->SetPoints({ { 30, 100 }, { 150, 100 } });
    arrow->SetTransform(std::move(own));
    arrow->UpdateRegion();
    return drawing.Add(arrow);
}

// A connector of kind `Shape` through the points with a label half-way along.
template <class Shape> CDLinkComponent* LabelledConnector(Drawing& drawing, const Points& points)
{
    auto* link = new CDLinkComponent();
    drawing.Add(link);
    link->SetLinkShape(linktest::MakeShape<Shape>(points).Get());
    link->CreateWithPoints(&points, nullptr, nullptr);
    EXPECT_NE(link->AddLabelAt(QStringLiteral("Label"), 8, nullptr), nullptr);
    return link;
}

CDLinkComponent* LabelledLine(Drawing& drawing)
{
    return LabelledConnector<CDLineLinkShape>(drawing, { { 20, 150 }, { 100, 120 }, { 180, 150 } });
}

CDLabelComponent* LabelOf(const CDLinkComponent& link)
{
    return link.GetLabels()[0].Get();
}

const RoundTrip kRoundTrips[] = {
    { "orthogonal vertex dragged onto its neighbour",
        [](Drawing& d) { return Offset<CDMoveVertexCommand>(d, OrthogonalLine(d), 1, { 0, -60 }); } },
    { "orthogonal vertex dragged across",
        [](Drawing& d) { return Offset<CDMoveVertexCommand>(d, OrthogonalLine(d), 2, { -30, 25 }); } },
    { "block arrow handle",
        [](Drawing& d) { return Offset<CDMoveCtrlHandlesCommand>(d, Arrow(d, nullptr), 1, { 5, -7 }); } },
    { "block arrow handle with its own transform",
        [](Drawing& d) {
            auto own = std::make_unique<CDTransform>(0.8f, 0.6f, -0.6f, 0.8f, 40.0f, -20.0f);
            return Offset<CDMoveCtrlHandlesCommand>(d, Arrow(d, std::move(own)), 1, { 3, -7 });
        } },
    // A scale rounds the handle's place on the way in and out; the opposite drag from
    // the rounded place lands a unit away.
    { "block arrow handle with its own scale",
        [](Drawing& d) {
            auto own = std::make_unique<CDTransform>(1.5f, 0.0f, 0.0f, 1.5f, -30.0f, -60.0f);
            return Offset<CDMoveCtrlHandlesCommand>(d, Arrow(d, std::move(own)), 1, { 7, 5 });
        } },
    { "block arrow handle with its own quarter turn and scale",
        [](Drawing& d) {
            auto own = std::make_unique<CDTransform>(0.0f, 1.5f, -1.5f, 0.0f, 250.0f, -40.0f);
            return Offset<CDMoveCtrlHandlesCommand>(d, Arrow(d, std::move(own)), 1, { 7, 5 });
        } },
    { "labelled connector's middle vertex",
        [](Drawing& d) { return Offset<CDMoveVertexCommand>(d, LabelledLine(d), 1, { 10, -40 }); } },
    { "labelled connector's end",
        [](Drawing& d) { return Offset<CDMoveVertexCommand>(d, LabelledLine(d), 0, { 0, 30 }); } },
    { "labelled orthogonal connector's end",
        [](Drawing& d) {
            CDLinkComponent* link
                = LabelledConnector<CDOrthogonalLinkShape>(d, { { 20, 40 }, { 100, 40 }, { 100, 160 }, { 180, 160 } });
            return Offset<CDMoveVertexCommand>(d, link, 3, { -20, 20 });
        } },
    { "labelled connector moved",
        [](Drawing& d) {
            CDLinkComponent* link = LabelledLine(d);
            auto command = On<CDMoveCommand>(d, link);
            command->AddComponent(LabelOf(*link));
            command->SetOffset(7, -30);
            return command;
        } },
    { "labelled connector's label text",
        [](Drawing& d) {
            auto command = On<CDTextCommand>(d, LabelOf(*LabelledLine(d)));
            command->SetNewText(QStringLiteral("A much longer label"));
            return command;
        } },
    { "labelled connector's label to another control point",
        [](Drawing& d) {
            auto command = On<CDPropertyCommand>(d, LabelOf(*LabelledLine(d)));
            command->SetProperty(new CDIntProperty(Common::PROP_CONTROL_POINT, 2));
            command->SetMask(0xFFFF);
            return command;
        } },
};

TEST(ShapeUndoRoundTripTest, UndoGivesBackTheShapesRegionsAndIndex)
{
    for (const RoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.name);
        Drawing drawing;
        commandtest::ExpectRoundTrips(drawing, trip.build(drawing), { .rounds = 1, .shapes = commandtest::Shapes::Compared });
    }
}

} // namespace
