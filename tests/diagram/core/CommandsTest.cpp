#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/MvcTransactionModel.h"
#include "platform/StringTable.h"
#include "tests/diagram/core/DiagramFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Common;
using diagramtest::CountedComponent;
using diagramtest::DeathLog;
using diagramtest::Outcome;
using diagramtest::ScriptedCommand;

namespace {

struct CaptionCase
{
    int typeId;
    int stringId;
    const char* caption;
};

constexpr CaptionCase kCaptionCases[] = {
    { 1, 11215, "Move Object" },
    { 2, 11207, "Rotate Object" },
    { 3, 11206, "Change Scale" },
    { 4, 11219, "Insert Vertex" },
    { 5, 11225, "Delete Vertex" },
    { 6, 11211, "Move Vertex" },
    { 7, 11208, "Change Properties" },
    { 8, 11224, "Change Font" },
    { 9, 11210, "Change Name" },
    { 10, 11203, "Set Text" },
    { 12, 11217, "Link Objects" },
    { 13, 11200, "Update Objects" },
    { 14, 11221, "Insert Object" },
    { 15, 11227, "Delete Object" },
    { 16, 11223, "Group" },
    { 17, 11201, "Ungroup" },
    { 20, 11209, "Change Order" },
    { 21, 11216, "Macro command" },
    { 23, 11213, "Move Connection" },
    { 24, 11205, "Change Size" },
    { 25, 11204, "Distribute Objects" },
    { 29, 11214, "Modify Control" },
    { 31, 11222, "Set Background" },
    { 32, 11228, "Clear Background" },
    { 33, 11220, "Insert SnapPoint" },
    { 34, 11226, "Delete SnapPoint" },
    { 35, 11212, "Move SnapPoint" },
    { 36, 11235, "Change Theme Colors" },
    { 38, 11237, "Change Canvas" },
    // No class, or a caption its maker sets.
    { 0, 0, "" },
    { 11, 0, "" },
    { 18, 0, "" },
    { 19, 0, "" },
    { 22, 0, "" },
    { 26, 0, "" },
    { 27, 0, "" },
    { 28, 0, "" },
    { 30, 0, "" },
    { 37, 0, "" },
    { 39, 0, "" },
};

TEST(CommandTypeTest, EachTypeHasItsCaption)
{
    for (const auto& c : kCaptionCases) {
        SCOPED_TRACE(c.typeId);
        EXPECT_EQ(CommandCaptionId(c.typeId), c.stringId);
        EXPECT_EQ(CommandCaption(c.typeId), QString::fromUtf8(c.caption));
    }
}

TEST(CommandTypeTest, CaptionsNoTypeUsesAreInTheStringTable)
{
    const std::pair<int, const char*> rows[] = {
        { 11202, "Set Transparency" },
        { 11218, "Change Layer" },
        { 11229, "Clear Style" },
        { 11230, "Apply Style" },
        { 11231, "Align Objects" },
        { 11232, "Copy format" },
        { 11233, "Increase Font Size" },
        { 11234, "Decrease Font Size" },
        { 11236, "Change Image" },
    };
    for (const auto& [id, text] : rows)
        EXPECT_EQ(platform::loadString(id), QString::fromUtf8(text)) << id;
    EXPECT_TRUE(platform::loadString(11199).isEmpty());
    EXPECT_TRUE(platform::loadString(11238).isEmpty());
}

TEST(UpdateCommandTest, IsTypeThirteenWithItsCaptionAndDefaults)
{
    CMvcModel model;
    CDUpdateCommand command(&model);
    EXPECT_EQ(command.GetTypeId(), 13);
    EXPECT_EQ(command.GetDescription(), QStringLiteral("Update Objects"));
    EXPECT_EQ(command.GetFlags(), 1);
    EXPECT_EQ(command.GetUpdateHint(), 1);
    EXPECT_EQ(command.GetHintArgument(), 0);
    EXPECT_EQ(command.GetModel(), &model);
    command.SetDescription(11223);
    EXPECT_EQ(command.GetDescription(), QStringLiteral("Group"));
}

TEST(CommandComponentsTest, EachComponentIsHeldOnceWhateverIsAdded)
{
    DeathLog deaths;
    auto* a = new CountedComponent(1, deaths);
    auto* b = new CountedComponent(2, deaths);
    a->AddRef(); // the test's references
    b->AddRef();
    {
        CDUpdateCommand command(nullptr);
        command.AddComponent(a);
        command.AddComponent(a);
        command.AddComponent(nullptr);
        CDCommand::ComponentArray more;
        more.Add(b);
        more.Add(a);
        command.AddComponents(more);
        EXPECT_EQ(a->Count(), 2);
        EXPECT_EQ(b->Count(), 2);

        CDCommand::ComponentArray listed;
        listed.Add(nullptr);
        command.GetComponents(listed); // appends
        EXPECT_EQ(listed.Items(), (std::vector<CMvcVisualComponent*> { nullptr, a, b }));

        const CDCommand& asBase = command;
        auto clone = asBase.Clone(); // the copy a macro or a repeat makes of any command
        EXPECT_EQ(a->Count(), 3);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetTypeId(), 13);
        DeathLog commandDeaths;
        EXPECT_EQ(ScriptedCommand(1, commandDeaths).Clone(), nullptr); // a command that cannot be copied
        clone.reset();
        EXPECT_EQ(a->Count(), 2);

        command.RemoveComponent(a);
        command.RemoveComponent(a);
        EXPECT_EQ(a->Count(), 1);
    }
    // The command's destruction released b.
    EXPECT_EQ(b->Count(), 1);
    EXPECT_TRUE(deaths.empty());
    a->Release();
    b->Release();
    EXPECT_EQ(deaths, (DeathLog { 1, 2 }));
}

// Removing a component, from the middle or the end, lets it be added again at the end;
// what stays keeps its order and is still held once.
TEST(CommandComponentsTest, ARemovedComponentMayComeBackAtTheEnd)
{
    DeathLog deaths;
    std::vector<CountedComponent*> c;
    for (int id = 1; id <= 3; ++id) {
        c.push_back(new CountedComponent(id, deaths));
        c.back()->AddRef();
    }
    {
        CDUpdateCommand command(nullptr);
        for (CountedComponent* component : c)
            command.AddComponent(component);
        command.RemoveComponent(c[1]);
        command.AddComponent(c[0]);
        command.AddComponent(c[1]);
        EXPECT_EQ(command.GetOwnComponents().Items(), (std::vector<CMvcVisualComponent*> { c[0], c[2], c[1] }));
        command.RemoveComponent(c[1]);
        command.AddComponent(c[2]);
        command.AddComponent(c[1]);
        EXPECT_EQ(command.GetOwnComponents().Items(), (std::vector<CMvcVisualComponent*> { c[0], c[2], c[1] }));
        for (CountedComponent* component : c)
            EXPECT_EQ(component->Count(), 2);
    }
    for (CountedComponent* component : c)
        EXPECT_EQ(component->Count(), 1);
    for (CountedComponent* component : c)
        component->Release();
    EXPECT_EQ(deaths.size(), 3U);
}

TEST(CommandComponentsTest, CommandKeepsItsLastComponentAliveUntilItDies)
{
    DeathLog deaths;
    auto command = std::make_unique<CDUpdateCommand>(nullptr);
    command->AddComponent(new CountedComponent(1, deaths));
    command->AddComponent(new CountedComponent(2, deaths));
    EXPECT_TRUE(deaths.empty());
    command->RemoveAllComponents();
    EXPECT_EQ(deaths, (DeathLog { 1, 2 }));
}

// An inverse that counts its runs and notes its deletion.
class CountingInverse : public CDCommand
{
public:
    CountingInverse(int& runs, bool& deleted)
        : CDCommand(nullptr)
        , m_runs(runs)
        , m_deleted(deleted)
    { }
    ~CountingInverse() override { m_deleted = true; }
    int GetTypeId() const override { return CMDTYPE_MOVE; }
    bool Execute() override { return ++m_runs, true; }

private:
    int& m_runs;
    bool& m_deleted;
};

class InvertibleCommand : public CDCommand
{
public:
    explicit InvertibleCommand(bool hasInverse)
        : CDCommand(nullptr)
        , m_hasInverse(hasInverse)
    { }
    int GetTypeId() const override { return CMDTYPE_MOVE; }
    std::unique_ptr<CDCommand> CreateInverse() override
    {
        return m_hasInverse ? std::make_unique<CountingInverse>(inverseRuns, inverseDeleted) : nullptr;
    }

    int inverseRuns = 0;
    bool inverseDeleted = false;

private:
    bool m_hasInverse;
};

TEST(CommandUnexecuteTest, RunsAndDeletesTheInverseAndSucceedsWithoutOne)
{
    InvertibleCommand with(true);
    EXPECT_TRUE(with.Unexecute());
    EXPECT_EQ(with.inverseRuns, 1);
    EXPECT_TRUE(with.inverseDeleted);
    InvertibleCommand without(false);
    EXPECT_TRUE(without.Unexecute());
    EXPECT_EQ(without.inverseRuns, 0);
}

// Everything observable of a transaction model and its commands.
struct HistoryState
{
    int undoCount;
    int redoCount;
    int undoTop; // type id of the top command, 0 for none
    int redoTop;
    DeathLog deaths;

    friend bool operator==(const HistoryState&, const HistoryState&) = default;
};

void PrintTo(const HistoryState& s, std::ostream* os)
{
    *os << "undo " << s.undoCount << " (top " << s.undoTop << "), redo " << s.redoCount << " (top " << s.redoTop
        << "), deleted {";
    for (int d : s.deaths)
        *os << d << " ";
    *os << "}";
}

class TransactionModelTest : public ::testing::Test
{
protected:
    HistoryState state() const
    {
        auto top = [](CMvcCommand* c) { return c ? c->GetTypeId() : 0; };
        return { history->GetUndoCount(), history->GetRedoCount(), top(history->GetUndoCommand()),
            top(history->GetRedoCommand()), deaths };
    }

    ScriptedCommand* make(int id, bool undoable = true, bool executes = true)
    {
        return new ScriptedCommand(id, deaths, undoable, executes);
    }

    DeathLog deaths;
    std::unique_ptr<MvcTransactionModel> history = std::make_unique<MvcTransactionModel>();
};

TEST_F(TransactionModelTest, TheOldestCommandFallsOutAfter256)
{
    std::vector<ScriptedCommand*> commands;
    for (int i = 1; i <= 257; ++i) {
        commands.push_back(make(i));
        ASSERT_TRUE(history->Do(commands.back()));
    }
    EXPECT_EQ(state(), (HistoryState { 256, 0, 257, 0, { 1 } }));
    int undone = 0;
    while (CMvcCommand* c = history->Undo()) {
        EXPECT_EQ(c->GetTypeId(), 257 - undone);
        ++undone;
    }
    EXPECT_EQ(undone, 256);
    EXPECT_EQ(commands[1]->unexecuted, 1);
    EXPECT_EQ(state(), (HistoryState { 0, 256, 0, 2, { 1 } }));
    EXPECT_TRUE(history->IsTransactional());
}

TEST_F(TransactionModelTest, DoAfterTwoUndoDeletesBothUndoneCommands)
{
    ScriptedCommand* first = make(1);
    history->Do(first);
    history->Do(make(2));
    history->Do(make(3));
    EXPECT_EQ(history->Undo()->GetTypeId(), 3);
    EXPECT_EQ(history->Undo()->GetTypeId(), 2);
    EXPECT_EQ(state(), (HistoryState { 1, 2, 1, 2, {} }));
    history->Do(make(4));
    EXPECT_EQ(state(), (HistoryState { 2, 0, 4, 0, { 2, 3 } }));
    EXPECT_EQ(first->unexecuted, 0);
}

TEST_F(TransactionModelTest, NonUndoableCommandsAreCarriedWithTheNextUndoableOne)
{
    ScriptedCommand* undoable = make(1);
    ScriptedCommand* notUndoable = make(2, false);
    history->Do(undoable);
    history->Do(notUndoable);

    EXPECT_EQ(history->Undo(), undoable);
    EXPECT_EQ(undoable->unexecuted, 1);
    EXPECT_EQ(notUndoable->unexecuted, 0);
    EXPECT_EQ(state(), (HistoryState { 0, 2, 0, 1, {} }));

    EXPECT_EQ(history->Redo(), undoable);
    EXPECT_EQ(undoable->executed, 2);
    EXPECT_EQ(state(), (HistoryState { 1, 1, 1, 2, {} }));
    // The carried command comes back with no undoable one after it: nothing to return.
    EXPECT_EQ(history->Redo(), nullptr);
    EXPECT_EQ(notUndoable->executed, 1);
    EXPECT_EQ(state(), (HistoryState { 2, 0, 2, 0, {} }));
}

TEST_F(TransactionModelTest, UndoAndRedoOnEmptyHistoriesChangeNothing)
{
    EXPECT_EQ(history->Undo(), nullptr);
    EXPECT_EQ(history->Redo(), nullptr);
    EXPECT_EQ(state(), (HistoryState { 0, 0, 0, 0, {} }));
    history->Do(make(1, false));
    EXPECT_EQ(history->Undo(), nullptr); // only a command that cannot be undone
    EXPECT_EQ(state(), (HistoryState { 0, 1, 0, 1, {} }));
}

TEST_F(TransactionModelTest, FailedExecuteIsNeitherLoggedNorDeleted)
{
    history->Do(make(1));
    std::unique_ptr<ScriptedCommand> failing(make(2, true, false));
    EXPECT_FALSE(history->Do(failing.get()));
    EXPECT_EQ(failing->executed, 1);
    EXPECT_EQ(state(), (HistoryState { 1, 0, 1, 0, {} }));
    EXPECT_FALSE(history->Do(nullptr));
    failing.reset(); // still ours: deleting it must not upset the history
    EXPECT_EQ(history->Undo()->GetTypeId(), 1);
}

TEST_F(TransactionModelTest, ResetAndDestructionDeleteEveryCommand)
{
    for (int i = 1; i <= 4; ++i)
        history->Do(make(i));
    history->Undo();
    history->Reset();
    EXPECT_EQ(state(), (HistoryState { 0, 0, 0, 0, { 1, 2, 3, 4 } }));
    history->Do(make(5));
    history->Do(make(6));
    history->Undo();
    history.reset();
    EXPECT_EQ(deaths, (DeathLog { 1, 2, 3, 4, 5, 6 }));
}

TEST_F(TransactionModelTest, DroppedCommandsReleaseTheirComponents)
{
    DeathLog componentDeaths;
    auto* command = make(1);
    command->AddComponent(new CountedComponent(10, componentDeaths));
    history->Do(command);
    history->Undo();
    EXPECT_TRUE(componentDeaths.empty()); // the undone command still holds it
    history->Do(make(2)); // clears the redo history
    EXPECT_EQ(componentDeaths, (DeathLog { 10 }));
}

TEST_F(TransactionModelTest, FailedUndoMovesNothingAndDropsTheOlderHistory)
{
    for (int i = 1; i <= 3; ++i)
        history->Do(make(i));
    ScriptedCommand* top = make(4);
    history->Do(top);
    history->Do(make(5, false)); // carried with 4, so it must come back with it too
    top->unexecuteOutcome = Outcome::Fails;

    EXPECT_EQ(history->Undo(), nullptr);
    EXPECT_EQ(state(), (HistoryState { 2, 0, 5, 0, { 1, 2, 3 } }));
    // A second try fails the same way instead of undoing a change that was never made.
    EXPECT_EQ(history->Undo(), nullptr);
    EXPECT_EQ(top->unexecuted, 2);

    top->unexecuteOutcome = Outcome::Succeeds;
    EXPECT_EQ(history->Undo(), top);
    EXPECT_EQ(state(), (HistoryState { 0, 2, 0, 4, { 1, 2, 3 } }));
}

TEST_F(TransactionModelTest, FailedRedoMovesNothingAndDropsTheRestOfTheRedoHistory)
{
    for (int i = 1; i <= 3; ++i)
        history->Do(make(i));
    while (history->Undo() != nullptr) { }
    auto* first = static_cast<ScriptedCommand*>(history->GetRedoCommand());
    first->executeOutcome = Outcome::Fails;

    EXPECT_EQ(history->Redo(), nullptr);
    EXPECT_EQ(state(), (HistoryState { 0, 1, 0, 1, { 2, 3 } }));
    first->executeOutcome = Outcome::Succeeds;
    EXPECT_EQ(history->Redo(), first);
    EXPECT_EQ(state(), (HistoryState { 1, 0, 1, 0, { 2, 3 } }));
}

TEST_F(TransactionModelTest, ThrowingCommandStaysInTheHistoryThatHeldIt)
{
    ScriptedCommand* undoThrows = make(1);
    history->Do(undoThrows);
    history->Do(make(2, false));
    undoThrows->unexecuteOutcome = Outcome::Throws;
    EXPECT_THROW(history->Undo(), std::runtime_error);
    EXPECT_EQ(state(), (HistoryState { 2, 0, 2, 0, {} }));

    undoThrows->unexecuteOutcome = Outcome::Succeeds;
    ASSERT_EQ(history->Undo(), undoThrows);
    undoThrows->executeOutcome = Outcome::Throws;
    EXPECT_THROW(history->Redo(), std::runtime_error);
    EXPECT_EQ(state(), (HistoryState { 0, 2, 0, 1, {} }));

    history.reset(); // the leak checker sees any command the throws left unowned
    EXPECT_EQ(deaths, (DeathLog { 1, 2 }));
}

TEST_F(TransactionModelTest, LogRefusesNullAndKeepsClearingTheRedoHistory)
{
    history->Do(make(1));
    history->Do(make(2));
    history->Undo();
    EXPECT_FALSE(history->Log(nullptr));
    EXPECT_EQ(state(), (HistoryState { 1, 1, 1, 2, {} }));
    EXPECT_TRUE(history->Log(make(3)));
    EXPECT_EQ(state(), (HistoryState { 2, 0, 3, 0, { 2 } }));
}

} // namespace
