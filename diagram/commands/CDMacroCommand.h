#pragma once

#include "diagram/core/CDCommand.h"

#include <memory>
#include <vector>

// An ordered list of commands done as one: Execute runs them first to last, Unexecute
// takes them back last to first. Owns its children; a child is never on a history by
// itself. The macro's components are its children's, each once. UI thread only.
class CDMacroCommand : public CDCommand
{
public:
    using Commands = std::vector<std::unique_ptr<CDCommand>>;

    explicit CDMacroCommand(Common::CMvcModel* model);
    ~CDMacroCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    // The children's results are not asked: a macro is done once its children ran.
    bool Execute() override;
    bool Unexecute() override;

    virtual void AddCommand(std::unique_ptr<CDCommand> command);
    virtual void AddCommands(Commands commands);
    virtual void RemoveAllCommands();
    [[nodiscard]] virtual int GetCount() const { return int(m_commands.size()); }
    // Both raise std::invalid_argument outside 0 to count - 1.
    [[nodiscard]] virtual CDCommand* GetAt(int index) const;
    [[nodiscard]] virtual std::unique_ptr<CDCommand>* GetAtPtr(int index);
    [[nodiscard]] virtual const Commands& GetCommands() const { return m_commands; }

protected:
    // Deletes one child without touching the components.
    void RemoveCommandAt(int index);

private:
    void CheckIndex(int index) const;

    Commands m_commands;
};
