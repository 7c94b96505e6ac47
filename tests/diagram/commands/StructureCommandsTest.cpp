#include "diagram/commands/CDGroupCommand.h"
#include "diagram/commands/CDInsertBkgndCommand.h"
#include "diagram/commands/CDLinkCommand.h"

#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/core/CommandTypes.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"

#include <gtest/gtest.h>

namespace {

using commandtest::Drawing;
using commandtest::Listing;
using modeltest::Seen;

TEST(GroupCommandTest, UndoPutsTheMembersBackAtTheirPlaces)
{
    Drawing drawing;
    std::vector<CDComponent*> rects;
    for (int i = 0; i < 5; ++i)
        rects.push_back(drawing.AddRect(10 + 30 * i, 10, 20, 20));
    auto* command = new CDGroupCommand(drawing.model.Get());
    command->AddComponents(Listing({ rects[3], rects[1] }));
    ASSERT_TRUE(drawing.model->Do(command));
    CDComponent* group = command->GetGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(drawing.model->GetChildCount(), 4);
    EXPECT_EQ(drawing.model->IndexOfChild(group), 3) << "the group goes on top";
    EXPECT_EQ(rects[1]->GetParent(), group);
    drawing.model->Undo();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(drawing.model->IndexOfChild(rects[i]), i) << i;
    EXPECT_EQ(group->GetParent(), nullptr);
    drawing.model->Redo();
    EXPECT_EQ(command->GetGroup(), group) << "Redo reuses the group";
    EXPECT_EQ(rects[3]->GetParent(), group);
}

TEST(GroupCommandTest, NothingToGroupTellsNoView)
{
    Drawing drawing;
    CDComponent* outer = drawing.AddRect(10, 10, 20, 20);
    const SmartPtr<CDComponent> inner = modeltest::MakeRect(12, 12, 5, 5);
    outer->AppendChild(inner.Get());
    CDGroupCommand command(drawing.model.Get());
    command.AddComponent(inner.Get());
    ASSERT_TRUE(command.Execute());
    EXPECT_EQ(command.GetGroup()->GetChildCount(), 0);
    EXPECT_TRUE(drawing.observer.seen.empty());
}

TEST(BackgroundCommandTest, SetBackgroundThenUndoGivesBackThePreviousOne)
{
    Drawing drawing;
    CDComponent* a = drawing.AddRect(10, 10, 20, 20);
    CDComponent* b = drawing.AddRect(40, 10, 20, 20);
    CDComponent* previous = drawing.model->GetBackground();
    auto* command = new CDInsertBkgndCommand(drawing.model.Get());
    command->AddComponent(a);
    ASSERT_TRUE(drawing.model->Do(command));
    ASSERT_NE(drawing.model->GetBackground(), previous);
    EXPECT_EQ(a->GetParent(), drawing.model->GetBackground());
    EXPECT_EQ(drawing.model->GetChildCount(), 1);
    drawing.model->Undo();
    EXPECT_EQ(drawing.model->GetBackground(), previous);
    EXPECT_EQ(drawing.model->IndexOfChild(a), 0);
    EXPECT_EQ(drawing.model->IndexOfChild(b), 1);
}

TEST(BackgroundCommandTest, ClearingWithoutABackgroundOfComponentsFailsAndLogsNothing)
{
    struct Case
    {
        const char* name;
        bool keepDefault; // the plain rectangle a new drawing has
    };
    for (const Case c : { Case { "no background", false }, Case { "plain background", true } }) {
        SCOPED_TRACE(c.name);
        Drawing drawing;
        drawing.AddRect(10, 10, 20, 20);
        if (!c.keepDefault)
            drawing.model->SetBackground(nullptr);
        const QString before = drawing.Snapshot();
        drawing.observer.seen.clear();
        auto command = std::make_unique<CDDeleteBkgndCommand>(drawing.model.Get());
        EXPECT_FALSE(drawing.model->Do(command.get()));
        EXPECT_EQ(drawing.model->GetUndoCommand(), nullptr);
        EXPECT_EQ(drawing.Snapshot(), before);
        EXPECT_TRUE(drawing.observer.seen.empty());
    }
}

TEST(BackgroundCommandTest, ClearThenUndoMakesTheComponentsTheBackgroundAgain)
{
    Drawing drawing;
    CDComponent* a = drawing.AddRect(10, 10, 20, 20);
    drawing.AddRect(40, 10, 20, 20);
    auto* set = new CDInsertBkgndCommand(drawing.model.Get());
    set->AddComponent(a);
    ASSERT_TRUE(drawing.model->Do(set));
    CDComponent* background = drawing.model->GetBackground();
    auto* clear = new CDDeleteBkgndCommand(drawing.model.Get());
    ASSERT_TRUE(drawing.model->Do(clear));
    EXPECT_EQ(a->GetParent(), drawing.model.Get());
    EXPECT_EQ(a->GetBounds(), (Common::Rect { 10, 10, 30, 30 }));
    EXPECT_EQ(drawing.model->GetBackground(), nullptr);
    drawing.model->Undo();
    EXPECT_EQ(drawing.model->GetBackground(), background);
    EXPECT_EQ(a->GetParent(), background);
}

// Two symbols with a port each, 100 apart.
struct Ports
{
    CDSymbolComponent* left;
    CDSymbolComponent* right;
};

Ports TwoSymbols(Drawing& drawing)
{
    Ports ports { componenttest::SymbolWithPorts({ { 40, 50 } }), componenttest::SymbolWithPorts({ { 140, 50 } }) };
    drawing.Add(ports.left);
    drawing.Add(ports.right);
    return ports;
}

TEST(LinkCommandTest, LinksTwoPortsAndUndoDeletesTheLink)
{
    Drawing drawing;
    const Ports ports = TwoSymbols(drawing);
    const QString before = drawing.Snapshot();
    auto* command = new CDLinkCommand(drawing.model.Get());
    command->SetPoints({ { 40, 50 }, { 140, 50 } });
    command->SetPorts(componenttest::PortOf(*ports.left, 0), componenttest::PortOf(*ports.right, 0));
    ASSERT_TRUE(drawing.model->Do(command));
    ASSERT_EQ(drawing.model->GetChildCount(), 3);
    auto* link = dynamic_cast<CDLinkComponent*>(drawing.model->GetChild(2));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetSourceSymbol(), ports.left);
    EXPECT_EQ(link->GetTargetSymbol(), ports.right);
    CDCommand::ComponentArray repainted;
    command->GetComponents(repainted);
    EXPECT_EQ(repainted.Items(), (std::vector<Common::CMvcVisualComponent*> { link, ports.left, ports.right }));
    drawing.model->Undo();
    EXPECT_EQ(drawing.model->GetChildCount(), 2);
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST(LinkCommandTest, CommandOfTwoComponentsCannotBeUndone)
{
    Drawing drawing;
    TwoSymbols(drawing);
    const SmartPtr<CDLinkComponent> first(new CDLinkComponent());
    const SmartPtr<CDLinkComponent> second(new CDLinkComponent());
    auto* command = new CDLinkCommand(drawing.model.Get());
    command->SetPoints({ { 10, 10 }, { 60, 10 } });
    command->AddComponents(Listing({ first.Get(), second.Get() }));
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(drawing.model->IndexOfChild(first.Get()), 2);
    const QString done = drawing.Snapshot();
    EXPECT_EQ(drawing.model->Undo(), command);
    EXPECT_EQ(drawing.Snapshot(), done);
}

TEST(MoveLinksPortCommandTest, DroppedEndGoesBackAndRejoinsItsFormerPartner)
{
    Drawing drawing;
    const Ports ports = TwoSymbols(drawing);
    CDSymbolComponent* third = componenttest::SymbolWithPorts({ { 140, 150 } });
    drawing.Add(third);
    auto* link = new CDLinkCommand(drawing.model.Get());
    link->SetPoints({ { 40, 50 }, { 140, 50 } });
    link->SetPorts(componenttest::PortOf(*ports.left, 0), componenttest::PortOf(*ports.right, 0));
    ASSERT_TRUE(drawing.model->Do(link));
    auto* made = dynamic_cast<CDLinkComponent*>(drawing.model->GetChild(3));
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetTargetSymbol(), ports.right);
    CDPortComponent* end = made->GetEndPort(1);
    auto* move = new CDMoveLinksPortCommand(drawing.model.Get());
    move->AddComponent(end);
    move->SetOffset(0, 100);
    move->SetTargetPort(componenttest::PortOf(*third, 0));
    ASSERT_TRUE(drawing.model->Do(move));
    EXPECT_EQ(end->GetLocation(), QPoint(140, 150));
    EXPECT_EQ(made->GetTargetSymbol(), third);
    drawing.model->Undo();
    EXPECT_EQ(end->GetLocation(), QPoint(140, 50));
    EXPECT_EQ(made->GetTargetSymbol(), ports.right);
    drawing.model->Redo();
    EXPECT_EQ(made->GetTargetSymbol(), third);
}

TEST(MoveLinksPortCommandTest, PortOfNoLinkFailsAndIsNotKept)
{
    Drawing drawing;
    const Ports ports = TwoSymbols(drawing);
    auto move = std::make_unique<CDMoveLinksPortCommand>(drawing.model.Get());
    move->AddComponent(componenttest::PortOf(*ports.left, 0));
    move->SetOffset(5, 5);
    EXPECT_FALSE(drawing.model->Do(move.get()));
    EXPECT_EQ(drawing.model->GetUndoCommand(), nullptr);
}

} // namespace
