// Every command done, undone and done again on a drawing of labelled symbols joined by
// a link: each undo gives back the whole drawing (tree, bounds, both indexes, link ends)
// and each redo what the command made.
#include "diagram/commands/CDAlignCommand.h"
#include "diagram/commands/CDCanvasCommand.h"
#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDDeleteVertexCommand.h"
#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDGroupCommand.h"
#include "diagram/commands/CDInsertBkgndCommand.h"
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CDInsertPortCommand.h"
#include "diagram/commands/CDInsertVertexCommand.h"
#include "diagram/commands/CDLinkCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDMovePortCommand.h"
#include "diagram/commands/CDMoveVertexCommand.h"
#include "diagram/commands/CDNameCommand.h"
#include "diagram/commands/CDOrderCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/commands/CDRotateCommand.h"
#include "diagram/commands/CDScaleCommand.h"
#include "diagram/commands/CDSizeCommand.h"
#include "diagram/commands/CDSpacingCommand.h"
#include "diagram/commands/CDTextCommand.h"
#include "diagram/commands/CDThemeColorsCmd.h"
#include "diagram/commands/CDUngroupCommand.h"

#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDPolyLineComponent.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using commandtest::Drawing;
using componenttest::PortOf;

// A labelled symbol around a box with one port on its right or left edge, in no drawing
// yet.
SmartPtr<CDSymbolComponent> LabelledSymbol(const Common::Rect& box, QPoint port)
{
    SmartPtr<CDSymbolComponent> symbol(linktest::BoxSymbol(box, port));
    auto* label = new CDLabelComponent(8);
    symbol->AddLabel(label);
    label->Create({ box.left, box.bottom + 5, box.right, box.bottom + 20 });
    label->SetStringValue(Common::PROP_TEXT, QStringLiteral("label"));
    // Where it was made, not placed around its symbol.
    label->SetIntValue(Common::PROP_ENABLE_ORIENTATION, 0);
    return symbol;
}

// Two rectangles, a polyline, two labelled symbols and the link between them, in that
// z-order (each label right behind its symbol), with fresh indexes.
struct Connected
{
    explicit Connected(Drawing& drawing)
        : d(drawing)
    {
        r0 = d.AddRect(10, 10, 15, 15);
        r1 = d.AddRect(30, 10, 15, 15);
        auto* line = new CDPolyLineComponent();
        line->SetVertices({ { 10, 150 }, { 40, 170 }, { 70, 150 } });
        line->UpdateRegion();
        polyline = d.Add(line);
        s1 = static_cast<CDSymbolComponent*>(d.Add(LabelledSymbol({ 40, 40, 80, 80 }, { 80, 60 }).Get()));
        s2 = static_cast<CDSymbolComponent*>(d.Add(LabelledSymbol({ 130, 40, 170, 80 }, { 130, 60 }).Get()));
        link = linktest::LinkBetween(*d.model, PortOf(*s1, 0), PortOf(*s2, 0));
        // The link joined the drawing before it had its place.
        d.model->MoveCanvas(d.model->GetOrigin());
    }

    [[nodiscard]] CDComponent* Label(const CDSymbolComponent* symbol) const { return symbol->GetLabels()[0].Get(); }

    template <class Command> std::unique_ptr<Command> On(std::initializer_list<CDComponent*> components) const
    {
        auto command = std::make_unique<Command>(d.model.Get());
        command->AddComponents(commandtest::Listing(components));
        return command;
    }

    Drawing& d;
    CDComponent* r0 = nullptr;
    CDComponent* r1 = nullptr;
    CDComponent* polyline = nullptr;
    CDSymbolComponent* s1 = nullptr;
    CDSymbolComponent* s2 = nullptr;
    CDLinkComponent* link = nullptr;
};

using Build = std::function<std::unique_ptr<CDCommand>(Connected&)>;

struct Case
{
    const char* name;
    Build build;
    commandtest::Names names = commandtest::Names::Left;
};

std::unique_ptr<CDCommand> Spacing(Connected& c, bool horizontal, int mode)
{
    auto command = c.On<CDSpacingCommand>({ c.s1, c.link, c.s2 });
    if (horizontal)
        command->SetHorizontal(mode, 0);
    else
        command->SetVertical(mode, 10);
    return command;
}

std::unique_ptr<CDCommand> Size(Connected& c, int width, int height)
{
    auto command = c.On<CDSizeCommand>({ c.s1, c.s2 });
    command->SetSize(width, height);
    return command;
}

std::unique_ptr<CDCommand> Order(Connected& c, int action, std::initializer_list<CDComponent*> components)
{
    auto command = c.On<CDOrderCommand>(components);
    command->SetAction(action);
    return command;
}

// Makes the two rectangles the background, as a done Set Background leaves them.
void RectanglesAsBackground(Connected& c)
{
    CDInsertBkgndCommand set(c.d.model.Get());
    set.AddComponents(commandtest::Listing({ c.r0, c.r1 }));
    ASSERT_TRUE(set.Execute());
}

std::unique_ptr<CDCommand> Canvas(Connected& c, QSize size)
{
    RectanglesAsBackground(c);
    auto command = std::make_unique<CDCanvasCommand>(c.d.model.Get());
    command->SetNewCanvas({ 0, 0 }, size);
    return command;
}

const Case kCases[] = {
    { "insert of a labelled symbol, listed with its label as a paste lists it",
        [](Connected& c) {
            const SmartPtr<CDSymbolComponent> symbol = LabelledSymbol({ 40, 100, 70, 130 }, { 70, 115 });
            auto command = std::make_unique<CDInsertCommand>(c.d.model.Get());
            command->AddComponents(commandtest::Listing({ symbol.Get(), c.Label(symbol.Get()) }));
            return command;
        } },
    { "group of a labelled symbol and a rectangle",
        [](Connected& c) { return c.On<CDGroupCommand>({ c.r1, c.s1, c.Label(c.s1) }); } },
    { "group of one rectangle", [](Connected& c) { return c.On<CDGroupCommand>({ c.r1 }); } },
    { "ungroup of a group holding a labelled symbol",
        [](Connected& c) {
            const SmartPtr<CDComponent> group(new CDGroupComponent());
            group->SetCanContain(true);
            CDModel::Collection members;
            members.Add(c.r0);
            members.Add(c.s2);
            c.d.model->GroupComponents(&members, group.Get(), -1);
            c.d.model->MoveCanvas(c.d.model->GetOrigin());
            return c.On<CDUngroupCommand>({ group.Get() });
        } },
    { "space across with the link selected", [](Connected& c) { return Spacing(c, true, CDSpacingCommand::WithGap); } },
    { "space down with the link selected", [](Connected& c) { return Spacing(c, false, CDSpacingCommand::WithGap); } },
    { "same width", [](Connected& c) { return Size(c, 60, -1); } },
    { "same height", [](Connected& c) { return Size(c, -1, 25); } },
    { "same size", [](Connected& c) { return Size(c, 30, 50); } },
    { "align left",
        [](Connected& c) {
            auto command = c.On<CDAlignCommand>({ c.s2, c.s1 });
            command->SetMode(CDAlignCommand::Left);
            return command;
        } },
    { "move of a symbol with its label",
        [](Connected& c) {
            auto command = c.On<CDMoveCommand>({ c.s1, c.Label(c.s1) });
            command->SetOffset(10, 25);
            return command;
        } },
    { "move by the largest offsets, clamped by the canvas",
        [](Connected& c) {
            auto command = c.On<CDMoveCommand>({ c.s1 });
            command->SetOffset(INT_MAX, INT_MIN);
            return command;
        } },
    { "move of a joined port",
        [](Connected& c) {
            auto command = c.On<CDMovePortCommand>({ PortOf(*c.s2, 0) });
            command->SetOffset(0, 12);
            return command;
        } },
    { "rotation of a joined symbol",
        [](Connected& c) {
            auto command = c.On<CDRotateCommand>({ c.s1 });
            command->SetAngle(900);
            return command;
        } },
    { "scale of a joined symbol",
        [](Connected& c) {
            auto command = c.On<CDScaleCommand>({ c.s2 });
            command->SetScale(0.5f, 1.5f, 0);
            return command;
        } },
    { "delete of a joined port",
        [](Connected& c) {
            auto* spare = new CDCirclePort();
            c.s1->AddPort(spare, 0);
            spare->SetLocation({ 40, 60 });
            c.d.model->MoveCanvas(c.d.model->GetOrigin());
            return c.On<CDDeletePortCommand>({ PortOf(*c.s1, 1) });
        } },
    { "insert of a port",
        [](Connected& c) {
            const SmartPtr<CDPortComponent> port(new CDCirclePort());
            port->SetLocation({ 60, 40 });
            auto command = c.On<CDInsertPortCommand>({ port.Get() });
            command->SetSymbol(c.s1);
            return command;
        } },
    { "bring forward of two neighbours", [](Connected& c) { return Order(c, CDOrderCommand::BringForward, { c.r0, c.r1 }); } },
    { "send backward of a symbol and its label",
        [](Connected& c) { return Order(c, CDOrderCommand::SendBackward, { c.s2, c.Label(c.s2) }); } },
    { "bring to front of a labelled symbol",
        [](Connected& c) { return Order(c, CDOrderCommand::BringToFront, { c.s1 }); } },
    { "send to back of the link", [](Connected& c) { return Order(c, CDOrderCommand::SendToBack, { c.link }); } },
    { "delete of a joined symbol with its label",
        [](Connected& c) { return c.On<CDDeleteCommand>({ c.s1, c.Label(c.s1) }); } },
    { "delete of a joined symbol", [](Connected& c) { return c.On<CDDeleteCommand>({ c.s2 }); } },
    { "delete of the link", [](Connected& c) { return c.On<CDDeleteCommand>({ c.link }); } },
    { "rename of a symbol",
        [](Connected& c) {
            auto command = c.On<CDNameCommand>({ c.s1 });
            command->SetNewName(QStringLiteral("renamed"));
            return command;
        },
        commandtest::Names::Compared },
    { "line width of a symbol and the link",
        [](Connected& c) {
            auto command = c.On<CDPropertyCommand>({ c.s1, c.link });
            auto* line = new CDLineProperties();
            line->SetLineWidth(5);
            command->SetProperty(line);
            command->SetMask(0xFFFF);
            return command;
        } },
    { "font size of a label",
        [](Connected& c) {
            auto command = c.On<CDFontCommand>({ c.Label(c.s2) });
            auto* font = new CDFontProperties();
            font->SetFontSize(20);
            command->SetProperty(font);
            command->SetMask(0x02);
            return command;
        } },
    { "text of a label",
        [](Connected& c) {
            auto command = c.On<CDTextCommand>({ c.Label(c.s1) });
            command->SetNewText(QStringLiteral("a longer label text"));
            return command;
        } },
    { "vertex inserted, moved and deleted in one macro",
        [](Connected& c) {
            auto macro = std::make_unique<CDMacroCommand>(c.d.model.Get());
            auto insert = c.On<CDInsertVertexCommand>({ c.polyline });
            insert->SetVertex(1, { 25, 180 });
            macro->AddCommand(std::move(insert));
            auto move = c.On<CDMoveVertexCommand>({ c.polyline });
            move->SetIndex(2);
            move->SetOffset(5, -10);
            macro->AddCommand(std::move(move));
            auto erase = c.On<CDDeleteVertexCommand>({ c.polyline });
            erase->SetIndex(3);
            macro->AddCommand(std::move(erase));
            return macro;
        } },
    { "a new link between the symbols",
        [](Connected& c) {
            auto command = std::make_unique<CDLinkCommand>(c.d.model.Get());
            command->SetPoints({ { 80, 60 }, { 130, 60 } });
            command->SetPorts(PortOf(*c.s1, 0), PortOf(*c.s2, 0));
            return command;
        } },
    { "link end moved onto another port",
        [](Connected& c) {
            auto command = c.On<CDMoveLinksPortCommand>({ c.link->GetEndPort(1) });
            command->SetOffset(-90, 0);
            command->SetTargetPort(PortOf(*c.s1, 0));
            return command;
        } },
    { "set background", [](Connected& c) { return c.On<CDInsertBkgndCommand>({ c.r0, c.r1 }); } },
    { "clear background",
        [](Connected& c) {
            RectanglesAsBackground(c);
            return std::make_unique<CDDeleteBkgndCommand>(c.d.model.Get());
        } },
    { "canvas grown with a background of components", [](Connected& c) { return Canvas(c, { 300, 250 }); } },
    { "canvas shrunk to nothing", [](Connected& c) { return Canvas(c, { 0, 0 }); } },
    { "theme colours",
        [](Connected& c) {
            auto command = std::make_unique<CDThemeColorsCmd>(c.d.model.Get());
            command->SetNewIndex(7);
            return command;
        } },
};

TEST(ConnectedRoundTripTest, UndoGivesBackTheWholeDrawingAndRedoWhatTheCommandMade)
{
    for (const Case& trip : kCases) {
        SCOPED_TRACE(trip.name);
        Drawing drawing;
        Connected connected(drawing);
        std::unique_ptr<CDCommand> command = trip.build(connected);
        CDCommand* done = command.get();
        commandtest::ExpectRoundTrips(drawing, std::move(command), { .names = trip.names });
        if (testing::Test::HasFatalFailure())
            continue;
        // A new command drops what could be redone; nothing left in an index may be gone.
        ASSERT_EQ(drawing.model->Undo(), done);
        auto nudge = connected.On<CDMoveCommand>({ connected.polyline });
        nudge->SetOffset(1, 1);
        ASSERT_TRUE(drawing.model->Do(nudge.release()));
        CDModel::Collection hits;
        drawing.model->HitTest(&hits, { 60, 60 }, 200);
        drawing.model->ComponentsInRect(&hits, drawing.model->GetBounds());
    }
}

// The link's two ends as its shape draws them.
std::vector<QPoint> LinkEnds(const CDLinkComponent& link)
{
    const auto* shape = Common::QueryFacet<IODVertices>(link.GetChild(0));
    const std::vector<QPoint> points = linktest::WorldVertices(*shape);
    return { points.front(), points.back() };
}

TEST(ConnectedCommandsTest, SpacingLeavesTheLinkOutAndLetsItFollowItsEnds)
{
    Drawing drawing;
    Connected c(drawing);
    const int shift = c.s1->GetRegionBounds().right - c.s2->GetRegionBounds().left;
    auto command = Spacing(c, true, CDSpacingCommand::WithGap);
    ASSERT_TRUE(drawing.model->Do(command.release()));
    // The symbols touch, the link between them left out of the row; it runs from port to
    // port.
    EXPECT_EQ(c.s2->GetRegionBounds().left, c.s1->GetRegionBounds().right);
    EXPECT_EQ(PortOf(*c.s2, 0)->GetLocation(), QPoint(130 + shift, 60));
    EXPECT_EQ(LinkEnds(*c.link), (std::vector<QPoint> { { 80, 60 }, { 130 + shift, 60 } }));
    drawing.model->Undo();
    EXPECT_EQ(LinkEnds(*c.link), (std::vector<QPoint> { { 80, 60 }, { 130, 60 } }));
}

TEST(ConnectedCommandsTest, NeighboursStepForwardOrBackTogether)
{
    Drawing drawing;
    Connected c(drawing);
    auto forward = Order(c, CDOrderCommand::BringForward, { c.r0, c.r1 });
    ASSERT_TRUE(drawing.model->Do(forward.release()));
    EXPECT_EQ(drawing.model->IndexOfChild(c.polyline), 0);
    EXPECT_EQ(drawing.model->IndexOfChild(c.r0), 1);
    EXPECT_EQ(drawing.model->IndexOfChild(c.r1), 2);
    auto backward = Order(c, CDOrderCommand::SendBackward, { c.r1, c.r0 });
    ASSERT_TRUE(drawing.model->Do(backward.release()));
    EXPECT_EQ(drawing.model->IndexOfChild(c.r0), 0);
    EXPECT_EQ(drawing.model->IndexOfChild(c.r1), 1);
    EXPECT_EQ(drawing.model->IndexOfChild(c.polyline), 2);
    // At the top the block stays as it is.
    const int top = drawing.model->GetChildCount() - 1;
    auto blocked = Order(c, CDOrderCommand::BringForward, { c.link, c.Label(c.s2) });
    ASSERT_TRUE(drawing.model->Do(blocked.release()));
    EXPECT_EQ(drawing.model->IndexOfChild(c.link), top);
    EXPECT_EQ(drawing.model->IndexOfChild(c.Label(c.s2)), top - 1);
}

TEST(ConnectedCommandsTest, AScaleThatCouldNotBeUndoneIsRefused)
{
    for (const auto& [sx, sy] : std::vector<std::pair<float, float>> { { 0.0f, 1.0f }, { 2.0f, 0.0f },
             { 1e-45f, 1.0f }, { std::numeric_limits<float>::infinity(), 1.0f }, { std::nanf(""), 1.0f } }) {
        SCOPED_TRACE(testing::Message() << sx << " " << sy);
        Drawing drawing;
        Connected c(drawing);
        const QString before = drawing.Snapshot();
        CDScaleCommand command(drawing.model.Get());
        command.AddComponent(c.s1);
        command.SetScale(sx, sy, 8);
        EXPECT_FALSE(drawing.model->Do(&command));
        EXPECT_EQ(drawing.Snapshot(), before);
        EXPECT_EQ(drawing.model->GetUndoCommand(), nullptr);
    }
}

TEST(ConnectedCommandsTest, ADeletedPortTakesItsConnectionsAlong)
{
    Drawing drawing;
    Connected c(drawing);
    CDPortComponent* port = PortOf(*c.s1, 0);
    auto command = c.On<CDDeletePortCommand>({ port });
    ASSERT_TRUE(drawing.model->Do(command.release()));
    EXPECT_EQ(c.link->GetSourceSymbol(), nullptr);
    EXPECT_EQ(c.link->GetTargetSymbol(), c.s2);
    EXPECT_TRUE(c.s1->GetOwnConnections().IsEmpty());
    drawing.model->Undo();
    EXPECT_EQ(PortOf(*c.s1, 0), port);
    EXPECT_EQ(c.link->GetSourceSymbol(), c.s1);
}

TEST(ConnectedCommandsTest, TheLargestOffsetsMoveTheWholeSelectionToTheCanvasEdge)
{
    Drawing drawing;
    Connected c(drawing);
    const Common::Rect was = c.r1->GetBounds();
    auto command = c.On<CDMoveCommand>({ c.r1 });
    command->SetOffset(INT_MAX, INT_MIN);
    ASSERT_TRUE(drawing.model->Do(command.release()));
    EXPECT_EQ(c.r1->GetBounds(), (Common::Rect { 200 - was.Width(), 0, 200, was.Height() }));
    drawing.model->Undo();
    EXPECT_EQ(c.r1->GetBounds(), was);
}

TEST(ConnectedCommandsTest, SpacingBeyondTheCoordinateRangeStopsAtItsEdge)
{
    Drawing drawing;
    CDComponent* first = drawing.AddRect(0, 0, 10, 10);
    CDComponent* second = drawing.AddRect(20, 0, 10, 10);
    CDComponent* third = drawing.AddRect(40, 0, 10, 10);
    auto command = std::make_unique<CDSpacingCommand>(drawing.model.Get());
    command->AddComponents(commandtest::Listing({ first, second, third }));
    command->SetHorizontal(CDSpacingCommand::WithGap, INT_MAX);
    const QString before = drawing.Snapshot();
    ASSERT_TRUE(drawing.model->Do(command.release()));
    EXPECT_EQ(first->GetBounds().left, 0);
    EXPECT_GT(second->GetBounds().left, INT_MAX / 2);
    EXPECT_GT(third->GetBounds().left, INT_MAX / 2);
    drawing.model->Undo();
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST(ConnectedCommandsTest, UngroupPutsALabelledSymbolBackWithItsLabelOnce)
{
    Drawing drawing;
    Connected c(drawing);
    CDComponent* label = c.Label(c.s1);
    auto group = c.On<CDGroupCommand>({ c.r1, c.s1, label });
    CDGroupCommand* grouping = group.get();
    ASSERT_TRUE(drawing.model->Do(group.release()));
    CDComponent* made = grouping->GetGroup();
    EXPECT_EQ(label->GetParent(), made) << "the label goes with its symbol";
    auto ungroup = c.On<CDUngroupCommand>({ made });
    ASSERT_TRUE(drawing.model->Do(ungroup.release()));
    const auto& children = drawing.model->GetChildren().Items();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                  [label](const SmartPtr<CDComponent>& child) { return child.Get() == label; }),
        1);
    EXPECT_EQ(drawing.model->IndexOfChild(label), drawing.model->IndexOfChild(c.s1) + 1);
}

} // namespace
