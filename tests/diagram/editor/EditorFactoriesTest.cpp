#include "diagram/editor/CDController.h"

#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDThemeColorsCmd.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"

#include "platform/StringTable.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Common;
using editortest::EditorTest;

namespace {

class EditorFactoriesTest : public EditorTest
{
protected:
    CDController::Collection Of(std::initializer_list<CDComponent*> components)
    {
        CDController::Collection out;
        for (CDComponent* component : components)
            out.Add(component);
        return out;
    }
    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    CMvcCommand* UndoTop() const { return model->GetTransactionModel()->GetUndoCommand(); }
};

// A font of 1 to 1024 points stays in range: a step that would leave it is skipped, and
// a size of 1 is not written (a font keeps 2 points at least).
TEST_F(EditorFactoriesTest, StepFontSizeKeepsSizesBetweenOneAnd1024)
{
    struct Row
    {
        const char* name;
        int points;
        int step;
        int children;
        int after;
    };
    const Row rows[] = {
        { "up one", 10, 1, 1, 11 },
        { "down one", 10, -1, 1, 9 },
        { "2 down to 1 is made but keeps 2", 2, -1, 1, 2 },
        { "1 down to 0 is skipped", 1, -1, 0, 1 },
        { "1024 up to 1025 is skipped", 1024, 1, 0, 1024 },
        { "1023 up to 1024", 1023, 1, 1, 1024 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDComponent* text = Add(10, 10, 50, 20);
        CDFontProperties font(PROP_FONT);
        if (row.points >= 2)
            font.SetFontSize(row.points);
        else
            font.SetFontHeight(2); // 1.5 points, truncated
        ASSERT_EQ(font.GetFontSize(), row.points);
        text->ReplaceProperty(font);

        auto* macro = dynamic_cast<CDMacroCommand*>(editor->StepFontSize(Of({ text }), row.step));

        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->GetDescription(), platform::loadString(row.step >= 1 ? 11233 : 11234));
        ASSERT_EQ(macro->GetCount(), row.children);
        if (row.children > 0) {
            auto* command = dynamic_cast<CDFontCommand*>(macro->GetCommands()[0].get());
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->GetMask(), 2u);
        }
        const auto* now = dynamic_cast<const CDFontProperties*>(text->FindProperty(PROP_FONT, false));
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetFontSize(), row.after);
    }
}

TEST_F(EditorFactoriesTest, MoveByNothingStillMakesAMoveCommand)
{
    CDComponent* rect = Add(10, 10, 50, 20);
    CDCommand* move = editor->MoveComponents(Of({ rect }), 0, 0);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move, UndoTop());
    EXPECT_EQ(move->GetTypeId(), CMDTYPE_MOVE);
    EXPECT_EQ(move->GetDescription(), platform::loadString(11215));
    EXPECT_EQ(move->GetUpdateHint(), 2);
}

// A command whose Execute fails, noting its own end.
class RefusedCommand : public CDCommand
{
public:
    RefusedCommand(CMvcModel* model, bool* deleted)
        : CDCommand(model)
        , m_deleted(deleted)
    { }
    ~RefusedCommand() override { *m_deleted = true; }
    [[nodiscard]] int GetTypeId() const override { return CMDTYPE_INSERT; }
    bool Execute() override { return false; }

private:
    bool* m_deleted;
};

TEST_F(EditorFactoriesTest, ACommandTheModelRefusesIsDeletedAndChangesNothing)
{
    CDComponent* rect = Add(10, 10, 50, 20);
    bool deleted = false;
    auto command = std::make_unique<RefusedCommand>(model.Get(), &deleted);
    command->AddComponent(rect);

    EXPECT_EQ(editor->ExecuteCommand(command.release()), nullptr);

    EXPECT_TRUE(deleted);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(editor->GetSelection().GetSize(), 0);
}

// Each factory hands back the command the model logged, and the selection follows it.
TEST_F(EditorFactoriesTest, FactoriesLogTheirCommandAndTheSelectionFollows)
{
    CDComponent* a = Add(10, 10, 50, 20);
    CDComponent* b = Add(100, 10, 50, 20);
    const SmartPtr<CDComponent> fresh = editortest::MakeRect(200, 10, 30, 30);

    CDCommand* insert = editor->InsertComponents(Of({ fresh.Get() }), 0);
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert, UndoTop());
    EXPECT_EQ(fresh->GetParent(), model.Get());
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], fresh.Get());

    CDCommand* group = editor->GroupComponents(Of({ a, b }));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, UndoTop());
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    CDComponent* made = editor->GetSelection()[0];
    EXPECT_EQ(a->GetParent(), made);
    EXPECT_TRUE(made->CanContain());
    QString type;
    made->GetStringValue(PROP_TYPE, &type);
    EXPECT_EQ(type, platform::loadString(12522));

    CDCommand* removed = editor->DeleteComponents(Of({ made }));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(editor->GetSelection().GetSize(), 0);
    EXPECT_EQ(UndoCount(), 3);
}

// Each factory builds its kind, the model logs it, and the factory hands it back.
TEST_F(EditorFactoriesTest, EachFactoryLogsTheKindItBuilds)
{
    CDComponent* a = Add(10, 10, 50, 20);
    CDComponent* b = Add(100, 40, 30, 20);
    const CDController::Collection both = Of({ a, b });
    struct Row
    {
        const char* name;
        std::function<CDCommand*()> run;
        int type;
    };
    const Row rows[] = {
        { "order", [&] { return editor->ChangeOrder(both, 0); }, CMDTYPE_ORDER },
        { "rotate", [&] { return editor->RotateComponents(both, 900); }, CMDTYPE_ROTATE },
        { "scale", [&] { return editor->ScaleComponents(both, 2.0f, 1.0f, 0); }, CMDTYPE_SCALE },
        { "align", [&] { return editor->AlignComponents(both, 0); }, CMDTYPE_ALIGN },
        { "space across", [&] { return editor->SpaceAcross(both); }, CMDTYPE_SPACING },
        { "same width", [&] { return editor->MakeSameWidth(both, 40); }, CMDTYPE_SIZE },
        { "canvas", [&] { return editor->ChangeCanvas(0, 0, 900, 900, 0, nullptr); }, CMDTYPE_CANVAS },
        { "theme", [&] { return editor->ChangeThemeColors(3); }, CMDTYPE_THEME_COLORS },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = UndoCount();
        CDCommand* command = row.run();
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command, UndoTop());
        EXPECT_EQ(command->GetTypeId(), row.type);
        EXPECT_EQ(UndoCount(), before + 1);
    }
    // The old theme is filled in when the command runs.
    auto* theme = dynamic_cast<CDThemeColorsCmd*>(UndoTop());
    ASSERT_NE(theme, nullptr);
    EXPECT_NE(theme->GetOldIndex(), -1);
}

TEST_F(EditorFactoriesTest, InsertWithADescriptionTakesItAsTheCaption)
{
    const SmartPtr<CDComponent> fresh = editortest::MakeRect(200, 10, 30, 30);
    const QString caption = QStringLiteral("Insert Rectangle");
    CDCommand* insert = editor->InsertComponent(fresh.Get(), 0, &caption);
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->GetDescription(), caption);
}

// Making a background empties the selection; clearing it leaves the selection alone.
TEST_F(EditorFactoriesTest, BackgroundFactoriesLeaveTheSelectionTheirOwnWay)
{
    CDComponent* a = Add(10, 10, 50, 20);
    CDComponent* b = Add(100, 40, 30, 20);
    const_cast<CDController::Collection&>(editor->GetSelection()).Add(b);

    ASSERT_NE(editor->SetBackground(Of({ a })), nullptr);
    EXPECT_EQ(editor->GetSelection().GetSize(), 0);

    const_cast<CDController::Collection&>(editor->GetSelection()).Add(b);
    ASSERT_NE(editor->ClearBackground(), nullptr);
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], b);
}

// A new group's centre port accepts links.
TEST_F(EditorFactoriesTest, AGroupsCentrePortIsFree)
{
    const SmartPtr<CDComponent> group = editor->CreateGroupComponent({});
    auto* symbol = dynamic_cast<CDSymbolComponent*>(group.Get());
    ASSERT_NE(symbol, nullptr);
    CDCirclePort* centre = symbol->GetCenterPort();
    ASSERT_NE(centre, nullptr);
    int free = 0;
    EXPECT_TRUE(centre->GetIntValue(PROP_PORT_FREE, &free));
    EXPECT_EQ(free, 1);
}

} // namespace
