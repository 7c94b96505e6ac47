#pragma once

#include "diagram/core/CCStack_T.h"
#include "diagram/core/CMvcCommand.h"
#include "diagram/core/CMvcModel.h"

namespace Common {

// A model that executes commands and keeps them for undo and redo: 256 each, and never
// more than 256 in all. It owns every command it has logged and deletes it when it falls
// out of the undo history, when a new command clears the redo history, on Reset and at
// its own destruction. Nobody else deletes a logged command. UI thread only.
class MvcTransactionModel : public CMvcModel
{
public:
    static constexpr int kHistorySize = 256;

    MvcTransactionModel();
    ~MvcTransactionModel() override;

    [[nodiscard]] bool IsTransactional() const override { return true; }
    // Deletes every command of both histories.
    void Reset() override;

    // Executes the command and logs it. True when it ran and was logged: the model then
    // owns it. False when it failed (or is null): it stays the caller's to delete.
    bool Do(CMvcCommand* command);
    // Logs an executed command, taking ownership; clears the redo history. A null command
    // is refused (false).
    bool Log(CMvcCommand* command);
    // Takes back the latest undoable command, carrying the commands that are not undoable
    // above it to the redo history with it. Returns it, or null when there was none.
    // When its Unexecute fails, nothing moves, the older undo history is deleted (it can no
    // longer be reached) and the answer is null. When Unexecute throws, nothing moves and
    // the exception goes on; the command stays in the history.
    CMvcCommand* Undo();
    // Executes again the latest undone undoable command, with the same carrying and the
    // same handling of a failed or throwing Execute (the rest of the redo history is
    // deleted on failure).
    CMvcCommand* Redo();

    [[nodiscard]] CMvcCommand* GetUndoCommand() const { return m_undo.Top(); }
    [[nodiscard]] CMvcCommand* GetRedoCommand() const { return m_redo.Top(); }
    [[nodiscard]] int GetUndoCount() const { return m_undo.GetCount(); }
    [[nodiscard]] int GetRedoCount() const { return m_redo.GetCount(); }

private:
    static void ClearStack(CCStack_T<CMvcCommand*>& stack);
    // Moves commands off `from` onto `to` up to and including the first undoable one,
    // which alone is run; returns it, or null when `from` ran out or the run failed.
    static CMvcCommand* MoveLatest(
        CCStack_T<CMvcCommand*>& from, CCStack_T<CMvcCommand*>& to, bool (CMvcCommand::*run)());

    CCStack_T<CMvcCommand*> m_undo;
    CCStack_T<CMvcCommand*> m_redo;
};

} // namespace Common
