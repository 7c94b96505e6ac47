#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDNameCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/commands/CDTextCommand.h"
#include "diagram/commands/CDUngroupCommand.h"

#include "diagram/shapes/CDTextBoxComponent.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CommandTypes.h"

#include "tests/diagram/commands/CommandTestSupport.h"

#include <gtest/gtest.h>

namespace {

using commandtest::Drawing;
using commandtest::Listing;
using Common::PROP_TEXT;
using modeltest::Seen;

int IntValue(const CDComponent& component, int id)
{
    int value = -1;
    component.GetIntValue(id, &value);
    return value;
}

std::unique_ptr<CDPropertyCommand> SetInt(Drawing& drawing, CDComponent* component, int id, int value)
{
    auto command = std::make_unique<CDPropertyCommand>(drawing.model.Get());
    command->AddComponent(component);
    command->SetProperty(new CDIntProperty(id, value));
    return command;
}

TEST(MacroCommandTest, EmptyMacroIsLoggedAndChangesNothing)
{
    Drawing drawing;
    drawing.AddRect(10, 10, 20, 20);
    const QString before = drawing.Snapshot();
    auto* macro = new CDMacroCommand(drawing.model.Get());
    ASSERT_TRUE(drawing.model->Do(macro));
    EXPECT_EQ(drawing.model->GetUndoCommand(), macro);
    EXPECT_EQ(drawing.model->Undo(), macro);
    EXPECT_EQ(drawing.model->Redo(), macro);
    EXPECT_EQ(drawing.Snapshot(), before);
    EXPECT_TRUE(drawing.observer.seen.empty()) << "a macro tells the views nothing itself";
}

TEST(MacroCommandTest, UndoRunsTheChildrenLastToFirst)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(10, 10, 20, 20);
    const int flags = Common::PROP_LAYER_FLAGS;
    const int original = IntValue(*rect, flags);
    auto* macro = new CDMacroCommand(drawing.model.Get());
    for (const int value : { 11, 12, 13 })
        macro->AddCommand(SetInt(drawing, rect, flags, value));
    ASSERT_TRUE(drawing.model->Do(macro));
    EXPECT_EQ(IntValue(*rect, flags), 13);
    drawing.model->Undo();
    // In the order first, second, third the value would end as the first command found it (11 → 12).
    EXPECT_EQ(IntValue(*rect, flags), original);
}

TEST(PropertyCommandTest, ComponentWithoutTheValueIsLeftAlone)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(10, 10, 20, 20);
    auto* label = new CDTextBoxComponent();
    label->Create({ 50, 50, 90, 70 });
    drawing.Add(label);
    const QString before = drawing.Snapshot();
    auto command = std::make_unique<CDPropertyCommand>(drawing.model.Get());
    command->AddComponents(Listing({ rect }));
    command->SetProperty(new CDIntProperty(Common::PROP_AUTOSIZE, 0));
    ASSERT_TRUE(command->Execute());
    EXPECT_EQ(drawing.Snapshot(), before) << "a rectangle has no AutoSize value";
    ASSERT_TRUE(command->Unexecute());
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST(PropertyCommandTest, RedoSavesTheValuesOfThatMoment)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(10, 10, 20, 20);
    const int flags = Common::PROP_LAYER_FLAGS;
    auto command = SetInt(drawing, rect, flags, 9);
    ASSERT_TRUE(command->Execute());
    ASSERT_TRUE(command->Unexecute());
    rect->SetIntValue(flags, 2);
    ASSERT_TRUE(command->Execute());
    ASSERT_TRUE(command->Unexecute());
    EXPECT_EQ(IntValue(*rect, flags), 2);
}

TEST(FontCommandTest, AutoSizedBoxGrowsAndUndoGivesBackItsFrameBeforeItsFont)
{
    Drawing drawing;
    auto* box = new CDTextBoxComponent();
    box->Create({ 20, 20, 40, 30 });
    box->SetStringValue(PROP_TEXT, QStringLiteral("TenLetters"));
    drawing.Add(box);
    const Common::Rect frame = box->GetTextRect();
    auto* command = new CDFontCommand(drawing.model.Get());
    command->AddComponent(box);
    auto* font = new CDFontProperties();
    font->SetFontSize(30);
    command->SetProperty(font);
    command->SetMask(0x02);
    // The views hear of the change before the refit, and only once.
    Common::Rect frameWhenTold;
    drawing.observer.during = [&] { frameWhenTold = box->GetTextRect(); };
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(frameWhenTold, frame);
    EXPECT_EQ(drawing.observer.seen, (std::vector<Seen> { { CMDTYPE_FONT, 2, 1 } }));
    EXPECT_GT(box->GetTextRect().Height(), frame.Height()) << "the text wraps at its width and grows down";
    drawing.observer.during = nullptr;
    drawing.model->Undo();
    EXPECT_EQ(box->GetTextRect(), frame);
}

TEST(NameCommandTest, RenamesTheListedComponentsOnlyAndRedoSavesNamesAgain)
{
    Drawing drawing;
    CDComponent* outer = drawing.AddRect(10, 10, 20, 20);
    outer->SetName(QStringLiteral("Outer"));
    const SmartPtr<CDComponent> inner = modeltest::MakeRect(12, 12, 5, 5);
    outer->AppendChild(inner.Get());
    inner->SetName(QStringLiteral("Inner"));
    CDNameCommand command(drawing.model.Get());
    command.AddComponent(outer);
    command.SetNewName(QStringLiteral("Renamed"));
    ASSERT_TRUE(command.Execute());
    EXPECT_EQ(outer->GetName(), "Renamed");
    EXPECT_EQ(inner->GetName(), "Inner");
    ASSERT_TRUE(command.Unexecute());
    EXPECT_EQ(outer->GetName(), "Outer");
    outer->SetName(QStringLiteral("Changed"));
    ASSERT_TRUE(command.Execute());
    ASSERT_TRUE(command.Unexecute());
    EXPECT_EQ(outer->GetName(), "Changed");
}

TEST(TextCommandTest, TextlessComponentIsUnchangedButTheDrawingIsModified)
{
    Drawing drawing;
    drawing.AddRect(10, 10, 20, 20)->RemoveProperty(PROP_TEXT);
    drawing.model->SetModified(0);
    const QString before = drawing.Snapshot();
    auto* command = new CDTextCommand(drawing.model.Get());
    command->AddComponent(drawing.model->GetChild(0));
    command->SetNewText(QStringLiteral("Hello"));
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(drawing.Snapshot(), before);
    EXPECT_EQ(drawing.model->IsModified(), 1);
}

TEST(TextCommandTest, UndoGivesBackTheTextAndTheFrame)
{
    Drawing drawing;
    auto* box = new CDTextBoxComponent();
    box->Create({ 20, 20, 40, 30 });
    drawing.Add(box);
    const QString before = drawing.Snapshot();
    auto* command = new CDTextCommand(drawing.model.Get());
    command->AddComponent(box);
    command->SetNewText(QStringLiteral("A much longer text"));
    ASSERT_TRUE(drawing.model->Do(command));
    QString text;
    box->GetStringValue(PROP_TEXT, &text);
    EXPECT_EQ(text, "A much longer text");
    EXPECT_NE(drawing.Snapshot(), before);
    drawing.model->Undo();
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST(DeleteCommandTest, UndoGivesFreshNamesFromTheType)
{
    Drawing drawing;
    CDComponent* rect = drawing.AddRect(10, 10, 20, 20);
    rect->SetType(QStringLiteral("Box"));
    rect->SetName(QStringLiteral("Box1"));
    auto* command = new CDDeleteCommand(drawing.model.Get());
    command->AddComponent(rect);
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(drawing.model->GetChildCount(), 0);
    drawing.observer.seen.clear();
    drawing.model->Undo();
    // Back in the drawing, its own old name is taken when the new one is chosen.
    EXPECT_EQ(rect->GetName(), "Box2");
    const std::vector<Seen> told { { CMDTYPE_NAME, 1, 0 }, { CMDTYPE_INSERT, 1, 1 } };
    EXPECT_EQ(drawing.observer.seen, told);
}

TEST(DeleteCommandTest, ComponentInsideAnotherIsNotDeletedButViewsAreTold)
{
    Drawing drawing;
    CDComponent* outer = drawing.AddRect(10, 10, 20, 20);
    const SmartPtr<CDComponent> inner = modeltest::MakeRect(12, 12, 5, 5);
    outer->AppendChild(inner.Get());
    const QString before = drawing.Snapshot();
    CDDeleteCommand command(drawing.model.Get());
    command.AddComponent(inner.Get());
    ASSERT_TRUE(command.Execute());
    EXPECT_EQ(drawing.Snapshot(), before);
    EXPECT_EQ(drawing.observer.seen, (std::vector<Seen> { { CMDTYPE_DELETE, 1, 1 } }));
}

TEST(InsertCommandTest, WithoutInsertAllComponentsInTheDrawingStayButAreRenamed)
{
    Drawing drawing;
    CDComponent* present = drawing.AddRect(10, 10, 20, 20);
    drawing.AddRect(40, 10, 20, 20);
    present->SetType(QStringLiteral("Box"));
    present->SetName(QStringLiteral("Box1"));
    const SmartPtr<CDComponent> fresh = modeltest::MakeRect(70, 10, 20, 20);
    fresh->SetType(QStringLiteral("Box"));
    CDInsertCommand command(drawing.model.Get());
    command.SetInsertAll(0);
    command.AddComponents(Listing({ present, fresh.Get() }));
    command.SetIndex(fresh.Get(), 1);
    ASSERT_TRUE(command.Execute());
    EXPECT_EQ(drawing.model->GetChildCount(), 3);
    EXPECT_EQ(drawing.model->IndexOfChild(present), 0);
    EXPECT_EQ(drawing.model->IndexOfChild(fresh.Get()), 1);
    EXPECT_EQ(present->GetName(), "Box2");
    EXPECT_EQ(fresh->GetName(), "Box1");
}

} // namespace

namespace {

TEST(UngroupCommandTest, UndoGathersTheMembersIntoTheirGroupAgain)
{
    Drawing drawing;
    drawing.AddRect(0, 0, 10, 10);
    const SmartPtr<CDSymbolComponent> group(new CDSymbolComponent());
    group->SetCanContain(true);
    CDComponent* a = drawing.AddRect(20, 20, 10, 10);
    CDComponent* b = drawing.AddRect(50, 40, 10, 20);
    CDModel::Collection members;
    members.Add(a);
    members.Add(b);
    drawing.model->GroupComponents(&members, group.Get(), -1);
    drawing.AddRect(100, 100, 10, 10);
    ASSERT_TRUE(group->IsGroup());
    ASSERT_EQ(drawing.model->IndexOfChild(group.Get()), 1);
    const Common::Rect boundsA = a->GetBounds();
    const Common::Rect boundsB = b->GetBounds();
    auto* command = new CDUngroupCommand(drawing.model.Get());
    command->AddComponent(group.Get());
    ASSERT_TRUE(drawing.model->Do(command));
    EXPECT_EQ(a->GetParent(), drawing.model.Get());
    EXPECT_EQ(drawing.model->GetChildCount(), 4);
    drawing.model->Undo();
    EXPECT_EQ(a->GetParent(), group.Get());
    EXPECT_EQ(b->GetParent(), group.Get());
    EXPECT_EQ(drawing.model->GetChildCount(), 3);
    EXPECT_EQ(drawing.model->IndexOfChild(group.Get()), 1);
    EXPECT_EQ(a->GetBounds(), boundsA);
    EXPECT_EQ(b->GetBounds(), boundsB);
}

} // namespace
