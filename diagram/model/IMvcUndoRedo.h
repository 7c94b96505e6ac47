#pragma once

namespace Common {

class CMvcCommand;

// The undo and redo face of a drawing model. Each call goes to the model's transaction
// model unchanged; commands it logged are the transaction model's to delete.
class IMvcUndoRedo
{
public:
    // Executes the command and logs it for undo. True when it ran and was logged (the
    // transaction model then owns it); false leaves it the caller's.
    virtual bool Do(CMvcCommand* command) = 0;
    // The command taken back or done again, or null when there was none or it failed.
    virtual CMvcCommand* Undo() = 0;
    virtual CMvcCommand* Redo() = 0;
    [[nodiscard]] virtual CMvcCommand* GetUndoCommand() const = 0;
    [[nodiscard]] virtual CMvcCommand* GetRedoCommand() const = 0;

protected:
    ~IMvcUndoRedo() = default;
};

} // namespace Common
