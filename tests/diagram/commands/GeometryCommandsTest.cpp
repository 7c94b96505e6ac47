#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDMovePortCommand.h"
#include "diagram/commands/CDOrderCommand.h"
#include "diagram/commands/CDRotateCommand.h"
#include "diagram/commands/CDScaleCommand.h"

#include "diagram/core/CommandTypes.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"

#include <gtest/gtest.h>

namespace {

using commandtest::Drawing;
using commandtest::Listing;

TEST(MoveCommandTest, KeepsTheOffsetTheCanvasAllowed)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(150, 150, 40, 40);
    auto* command = new CDMoveCommand(drawing.model.Get());
    command->AddComponent(rect);
    command->SetOffset(30, -10);
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(command->GetDx(), 10);
    EXPECT_EQ(command->GetDy(), -10);
    EXPECT_EQ(rect->GetBounds(), (Common::Rect { 160, 140, 200, 180 }));
    const std::unique_ptr<CDCommand> inverse = command->CreateInverse();
    const auto* back = dynamic_cast<const CDMoveCommand*>(inverse.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(QPoint(back->GetDx(), back->GetDy()), QPoint(-10, 10));
}

TEST(MoveCommandTest, ViewsRepaintWhatIsConnectedToMovedSymbols)
{
    Drawing drawing;
    CDSymbolComponent* symbol = componenttest::SymbolWithPorts({ { 20, 20 } });
    drawing.Add(symbol);
    auto* connector = new componenttest::TestConnector();
    drawing.Add(connector);
    ASSERT_NE(connector->Connect(connector->End(0), componenttest::PortOf(*symbol, 0)), nullptr);
    CDComponent* rect = drawing.AddRect(100, 100, 10, 10);
    CDMoveCommand command(drawing.model.Get());
    command.AddComponents(Listing({ symbol, rect }));
    CDCommand::ComponentArray listed;
    command.GetComponents(listed);
    const std::vector<Common::CMvcVisualComponent*> expected { symbol, rect, connector };
    EXPECT_EQ(listed.Items(), expected);
}

TEST(MovePortCommandTest, MovesThePortTheLinkFollowsAndViewsRepaintThePortAlone)
{
    Drawing drawing;
    CDSymbolComponent* symbol = componenttest::SymbolWithPorts({ { 20, 20 } });
    drawing.Add(symbol);
    auto* connector = new componenttest::TestConnector();
    drawing.Add(connector);
    CDPortComponent* port = componenttest::PortOf(*symbol, 0);
    ASSERT_NE(connector->Connect(connector->End(0), port), nullptr);
    auto* command = new CDMovePortCommand(drawing.model.Get());
    command->AddComponent(port);
    command->SetOffset(5, 7);
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(port->GetLocation(), QPoint(25, 27));
    EXPECT_EQ(connector->End(0)->GetLocation(), QPoint(25, 27));
    CDCommand::ComponentArray listed;
    command->GetComponents(listed);
    const std::vector<Common::CMvcVisualComponent*> expected { port };
    EXPECT_EQ(listed.Items(), expected);

    const std::unique_ptr<CDCommand> inverse = command->CreateInverse();
    const auto* back = dynamic_cast<const CDMovePortCommand*>(inverse.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(QPoint(back->GetDx(), back->GetDy()), QPoint(-5, -7));
    EXPECT_EQ(back->GetOwnComponents().Items(), expected);
    const std::unique_ptr<CDCommand> clone = command->Clone();
    EXPECT_EQ(clone->GetTypeId(), CMDTYPE_MOVE_PORT);
    drawing.model->Undo();
    EXPECT_EQ(port->GetLocation(), QPoint(20, 20));
    EXPECT_EQ(connector->End(0)->GetLocation(), QPoint(20, 20));
}

// The inverse of a scale: reciprocal factors, anchored where the anchor went.
TEST(ScaleCommandTest, InverseMirrorsTheAnchorOfNegativeFactors)
{
    struct Case
    {
        const char* name;
        float sx;
        float sy;
        int handles[9];
    };
    const Case cases[] = {
        { "no flip", 2.0f, 3.0f, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "both flipped", -2.0f, -2.0f, { 4, 5, 6, 7, 0, 1, 2, 3, 8 } },
        { "x flipped", -1.0f, 1.0f, { 2, 1, 0, 7, 6, 5, 4, 3, 8 } },
        { "y flipped", 1.0f, -4.0f, { 6, 5, 4, 3, 2, 1, 0, 7, 8 } },
    };
    Drawing drawing;
    for (const Case& c : cases) {
        for (int handle = 0; handle <= 8; ++handle) {
            SCOPED_TRACE(testing::Message() << c.name << " handle " << handle);
            CDScaleCommand command(drawing.model.Get());
            command.SetScale(c.sx, c.sy, handle);
            const std::unique_ptr<CDCommand> inverse = command.CreateInverse();
            const auto* back = dynamic_cast<const CDScaleCommand*>(inverse.get());
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->GetHandle(), c.handles[handle]);
            EXPECT_FLOAT_EQ(back->GetScaleX(), 1.0f / c.sx);
            EXPECT_FLOAT_EQ(back->GetScaleY(), 1.0f / c.sy);
        }
    }
}

TEST(RotateCommandTest, UndoTurnsBackAboutTheCentreBeforeTheRotation)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(20, 40, 60, 20);
    const Common::Rect before = rect->GetBounds();
    auto* command = new CDRotateCommand(drawing.model.Get());
    command->AddComponent(rect);
    command->SetAngle(900);
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(rect->GetBounds(), (Common::Rect { 40, 20, 60, 80 }));
    // Moved after the rotation, the rectangle still turns back about the old centre
    // (50, 50): its own centre (60, 50) goes a quarter turn round it, to (50, 40) or
    // (50, 60); about its present centre it would stay at (60, 50).
    rect->Translate(10, 0);
    drawing.model->Undo();
    const Common::Rect bounds = rect->GetBounds();
    EXPECT_TRUE(bounds == (Common::Rect { 20, 30, 80, 50 }) || bounds == (Common::Rect { 20, 50, 80, 70 }))
        << bounds.left << "," << bounds.top << "," << bounds.right << "," << bounds.bottom;
    EXPECT_EQ(bounds.Width(), before.Width());
}

TEST(OrderCommandTest, UndoRenumbersFromTheLowestAffectedIndex)
{
    Drawing drawing;
    std::vector<CDComponent*> rects;
    for (int i = 0; i < 5; ++i)
        rects.push_back(drawing.AddRect(10 * i, 0, 10, 10));
    auto* command = new CDOrderCommand(drawing.model.Get());
    command->AddComponents(Listing({ rects[1], rects[3] }));
    command->SetAction(CDOrderCommand::BringToFront);
    ASSERT_TRUE(drawing.model->Do(command));
    ASSERT_EQ(drawing.model->IndexOfChild(rects[1]), 3);
    drawing.model->Undo();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drawing.model->IndexOfChild(rects[i]), i);
        EXPECT_EQ(rects[i]->GetZIndex(), i);
    }
}

} // namespace
