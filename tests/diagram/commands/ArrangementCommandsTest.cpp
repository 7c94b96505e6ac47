#include "diagram/commands/CDAlignCommand.h"
#include "diagram/commands/CDCanvasCommand.h"
#include "diagram/commands/CDSpacingCommand.h"
#include "diagram/commands/CDThemeColorsCmd.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

#include "tests/diagram/commands/CommandTestSupport.h"

#include <gtest/gtest.h>

namespace {

using commandtest::Drawing;
using commandtest::Listing;
using Common::Rect;
using modeltest::Seen;

TEST(AlignCommandTest, AlignsWithTheLastComponent)
{
    struct Case
    {
        const char* name;
        int mode;
        Rect first; // where the first of (0, 0, 20, 20) and (30, 40, 40, 45) ends
        Rect second;
    };
    // The reference spans (100, 100)-(130, 105): its middle y is 102 with a truncated half.
    const Case cases[] = {
        { "top", CDAlignCommand::Top, { 0, 100, 20, 120 }, { 30, 100, 40, 105 } },
        { "horizontal centres", CDAlignCommand::HorizontalCentres, { 0, 92, 20, 112 }, { 30, 100, 40, 105 } },
        { "bottom", CDAlignCommand::Bottom, { 0, 85, 20, 105 }, { 30, 100, 40, 105 } },
        { "left", CDAlignCommand::Left, { 100, 0, 120, 20 }, { 100, 40, 110, 45 } },
        { "vertical centres", CDAlignCommand::VerticalCentres, { 105, 0, 125, 20 }, { 110, 40, 120, 45 } },
        { "right", CDAlignCommand::Right, { 110, 0, 130, 20 }, { 120, 40, 130, 45 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing;
        CDComponent* first = drawing.AddRect(0, 0, 20, 20);
        CDComponent* second = drawing.AddRect(30, 40, 10, 5);
        CDComponent* reference = drawing.AddRect(100, 100, 30, 5);
        auto* command = new CDAlignCommand(drawing.model.Get());
        command->SetMode(c.mode);
        command->AddComponents(Listing({ first, second, reference }));
        ASSERT_EQ(command->GetCount(), 3);
        ASSERT_TRUE(drawing.model->Do(command));
        EXPECT_EQ(first->GetBounds(), c.first);
        EXPECT_EQ(second->GetBounds(), c.second);
        EXPECT_EQ(reference->GetBounds(), (Rect { 100, 100, 130, 105 }));
        drawing.model->Undo();
        EXPECT_EQ(first->GetBounds(), (Rect { 0, 0, 20, 20 }));
        EXPECT_EQ(second->GetBounds(), (Rect { 30, 40, 40, 45 }));
    }
}

TEST(AlignCommandTest, SingleComponentMovesNothingAndTellsTheViewsOnce)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(10, 10, 20, 20);
    auto* command = new CDAlignCommand(drawing.model.Get());
    command->AddComponent(rect);
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(rect->GetBounds(), (Rect { 10, 10, 30, 30 }));
    EXPECT_EQ(drawing.observer.seen, (std::vector<Seen> { { CMDTYPE_MOVE, 2, 1 } }));
}

TEST(AlignCommandTest, RemovingAComponentDropsItsMove)
{
    Drawing drawing;
    CDComponent* a = drawing.AddRect(0, 0, 10, 10);
    CDComponent* b = drawing.AddRect(50, 50, 10, 10);
    CDAlignCommand command(drawing.model.Get());
    command.AddComponents(Listing({ a, b }));
    command.RemoveComponent(a);
    ASSERT_EQ(command.GetCount(), 1);
    CDCommand::ComponentArray moved;
    command.GetAt(0)->GetComponents(moved);
    EXPECT_EQ(moved.Items(), (std::vector<Common::CMvcVisualComponent*> { b }));
}

TEST(SpacingCommandTest, UndoGivesBackThePositionsOfWhenItWasBuilt)
{
    Drawing drawing;
    CDComponent* a = drawing.AddRect(0, 0, 10, 10);
    CDComponent* b = drawing.AddRect(15, 0, 10, 10);
    CDComponent* c = drawing.AddRect(100, 0, 10, 10);
    auto* command = new CDSpacingCommand(drawing.model.Get());
    command->SetHorizontal(CDSpacingCommand::Evenly, 0);
    command->AddComponents(Listing({ a, b, c }));
    const QString built = drawing.Snapshot();
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(b->GetBounds(), (Rect { 50, 0, 60, 10 }));
    // Moved by hand after the spacing, b still goes back to where the command found it.
    b->Translate(0, 30);
    drawing.model->Undo();
    EXPECT_EQ(drawing.Snapshot(), built);
}

TEST(ThemeColorsCommandTest, IndexPastTheTableIsKeptForUndoAndRedoKeepsTheFirstOldIndex)
{
    Drawing drawing;
    drawing.model->SetThemeIndex(5);
    auto* command = new CDThemeColorsCmd(drawing.model.Get());
    command->SetNewIndex(22);
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(drawing.model->GetThemeIndex(), 5);
    EXPECT_EQ(drawing.model->GetUndoCommand(), command);
    drawing.model->SetThemeIndex(7);
    drawing.model->Undo();
    EXPECT_EQ(drawing.model->GetThemeIndex(), 5);
    EXPECT_EQ(command->GetOldIndex(), 5);
}

TEST(CanvasCommandTest, ChangesTheCanvasAndUndoGivesTheOldOneBack)
{
    Drawing drawing;
    auto* command = new CDCanvasCommand(drawing.model.Get());
    command->SetNewCanvas({ 10, 20 }, { 300, 150 });
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(drawing.model->GetBounds(), (Rect { 10, 20, 310, 170 }));
    ASSERT_FALSE(drawing.observer.seen.empty());
    EXPECT_EQ(drawing.observer.seen.back(), (Seen { CMDTYPE_CANVAS, UPDATE_HINT_CANVAS, 0 }));
    drawing.model->Undo();
    EXPECT_EQ(drawing.model->GetBounds(), (Rect { 0, 0, 200, 200 }));
}

} // namespace
