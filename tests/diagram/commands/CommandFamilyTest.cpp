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

#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/CommandTypes.h"

#include "tests/diagram/commands/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Factory = std::function<std::unique_ptr<CDCommand>(Common::CMvcModel*)>;

template <class Command> Factory Make()
{
    return [](Common::CMvcModel* model) { return std::make_unique<Command>(model); };
}

struct FamilyRow
{
    const char* name;
    Factory make;
    int typeId;
    const char* caption;
    int hint;
};

// The whole family: type id, the caption shown for Undo and Redo, and the hint views get.
const FamilyRow kFamily[] = {
    { "move", Make<CDMoveCommand>(), 1, "Move Object", 2 },
    { "rotate", Make<CDRotateCommand>(), 2, "Rotate Object", 2 },
    { "scale", Make<CDScaleCommand>(), 3, "Change Scale", 2 },
    { "insert vertex", Make<CDInsertVertexCommand>(), 4, "Insert Vertex", 2 },
    { "delete vertex", Make<CDDeleteVertexCommand>(), 5, "Delete Vertex", 2 },
    { "move vertex", Make<CDMoveVertexCommand>(), 6, "Move Vertex", 2 },
    { "property", Make<CDPropertyCommand>(), 7, "Change Properties", 2 },
    { "font", Make<CDFontCommand>(), 8, "Change Font", 2 },
    { "name", Make<CDNameCommand>(), 9, "Change Name", 1 },
    { "text", Make<CDTextCommand>(), 10, "Set Text", 2 },
    { "link", Make<CDLinkCommand>(), 12, "Link Objects", 1 },
    { "update", Make<CDUpdateCommand>(), 13, "Update Objects", 1 },
    { "insert", Make<CDInsertCommand>(), 14, "Insert Object", 1 },
    { "delete", Make<CDDeleteCommand>(), 15, "Delete Object", 1 },
    { "group", Make<CDGroupCommand>(), 16, "Group", 1 },
    { "ungroup", Make<CDUngroupCommand>(), 17, "Ungroup", 1 },
    { "order", Make<CDOrderCommand>(), 20, "Change Order", 1 },
    { "macro", Make<CDMacroCommand>(), 21, "Macro command", 1 },
    { "align", Make<CDAlignCommand>(), 22, "Align Objects", 1 },
    { "move link end", Make<CDMoveLinksPortCommand>(), 23, "Move Connection", 2 },
    { "size", Make<CDSizeCommand>(), 24, "Change Size", 2 },
    { "spacing", Make<CDSpacingCommand>(), 25, "Distribute Objects", 2 },
    { "control handles", Make<CDMoveCtrlHandlesCommand>(), 29, "Modify Control", 2 },
    { "set background", Make<CDInsertBkgndCommand>(), 31, "Set Background", 1 },
    { "clear background", Make<CDDeleteBkgndCommand>(), 32, "Clear Background", 1 },
    { "insert port", Make<CDInsertPortCommand>(), 33, "Insert SnapPoint", 1 },
    { "delete port", Make<CDDeletePortCommand>(), 34, "Delete SnapPoint", 1 },
    { "move port", Make<CDMovePortCommand>(), 35, "Move SnapPoint", 2 },
    { "theme colours", Make<CDThemeColorsCmd>(), 36, "Change Theme Colors", 1 },
    { "canvas", Make<CDCanvasCommand>(), 38, "Change Canvas", 3 },
};

TEST(CommandFamilyTest, EachKindHasItsTypeCaptionAndHint)
{
    commandtest::Drawing drawing;
    for (const FamilyRow& row : kFamily) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<CDCommand> command = row.make(drawing.model.Get());
        EXPECT_EQ(command->GetTypeId(), row.typeId);
        EXPECT_EQ(command->GetDescription(), QString::fromUtf8(row.caption));
        EXPECT_EQ(command->GetUpdateHint(), row.hint);
        EXPECT_NE(command->GetFlags(), 0) << "every kind is undoable";
    }
}

TEST(CommandFamilyTest, UnusedTypeIdsBelongToNoKind)
{
    std::set<int> used;
    for (const FamilyRow& row : kFamily)
        used.insert(row.typeId);
    for (const int unused : { 11, 18, 19, 26, 27, 28, 30, 37 })
        EXPECT_FALSE(used.contains(unused)) << unused;
}

TEST(CommandFamilyTest, ClonesDoTheSameOnTheSameComponents)
{
    commandtest::Drawing drawing;
    CDComponent* rect = drawing.AddRect(10, 10, 20, 20);
    struct Row
    {
        const char* name;
        std::unique_ptr<CDCommand> command;
    };
    auto move = std::make_unique<CDMoveCommand>(drawing.model.Get());
    move->SetOffset(5, 7);
    auto scale = std::make_unique<CDScaleCommand>(drawing.model.Get());
    scale->SetScale(2.0f, 3.0f, 4);
    auto theme = std::make_unique<CDThemeColorsCmd>(drawing.model.Get());
    theme->SetNewIndex(4);
    std::vector<Row> rows;
    rows.push_back({ "move", std::move(move) });
    rows.push_back({ "scale", std::move(scale) });
    rows.push_back({ "theme", std::move(theme) });
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.command->GetTypeId() != CMDTYPE_THEME_COLORS)
            row.command->AddComponent(rect);
        const std::unique_ptr<CDCommand> clone = row.command->Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetTypeId(), row.command->GetTypeId());
        EXPECT_EQ(clone->GetOwnComponents().Items(), row.command->GetOwnComponents().Items());
        // From the same state, the clone leaves what the original left.
        const QString before = drawing.Snapshot();
        ASSERT_TRUE(row.command->Execute());
        const QString byOriginal = drawing.Snapshot();
        ASSERT_TRUE(row.command->Unexecute());
        ASSERT_EQ(drawing.Snapshot(), before);
        ASSERT_TRUE(clone->Execute());
        EXPECT_EQ(drawing.Snapshot(), byOriginal);
        ASSERT_TRUE(clone->Unexecute());
    }
}

TEST(CommandFamilyTest, MacroIndexOutsideItsChildrenRaises)
{
    commandtest::Drawing drawing;
    CDMacroCommand macro(drawing.model.Get());
    macro.AddCommand(std::make_unique<CDMoveCommand>(drawing.model.Get()));
    EXPECT_NO_THROW((void)macro.GetAt(0));
    for (const int index : { -1, 1 }) {
        EXPECT_THROW((void)macro.GetAt(index), std::invalid_argument) << index;
        EXPECT_THROW((void)macro.GetAtPtr(index), std::invalid_argument) << index;
    }
}

TEST(CommandFamilyTest, MacroListsItsChildrensComponentsOnce)
{
    commandtest::Drawing drawing;
    CDComponent* a = drawing.AddRect(10, 10, 20, 20);
    CDComponent* b = drawing.AddRect(40, 10, 20, 20);
    CDMacroCommand macro(drawing.model.Get());
    for (const auto& listing : { commandtest::Listing({ a, b }), commandtest::Listing({ b }) }) {
        auto child = std::make_unique<CDMoveCommand>(drawing.model.Get());
        child->AddComponents(listing);
        macro.AddCommand(std::move(child));
    }
    EXPECT_EQ(macro.GetCount(), 2);
    const std::vector<Common::CMvcVisualComponent*> expected { a, b };
    EXPECT_EQ(macro.GetOwnComponents().Items(), expected);
}

} // namespace
