#include "diagram/commands/CDMacroCommand.h"

#include "diagram/core/CommandTypes.h"

#include <stdexcept>

CDMacroCommand::CDMacroCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_MACRO));
}

CDMacroCommand::~CDMacroCommand() = default;

int CDMacroCommand::GetTypeId() const
{
    return CMDTYPE_MACRO;
}

bool CDMacroCommand::Execute()
{
    for (const std::unique_ptr<CDCommand>& command : m_commands)
        command->Execute();
    return true;
}

bool CDMacroCommand::Unexecute()
{
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        (*it)->Unexecute();
    return true;
}

void CDMacroCommand::AddCommand(std::unique_ptr<CDCommand> command)
{
    if (command == nullptr)
        return;
    // The child's own components only, and without the kinds' own adding: what a child
    // lists for repainting is not what the macro works on.
    for (Common::CMvcVisualComponent* component : command->GetOwnComponents().Items())
        CDCommand::AddComponent(component);
    m_commands.push_back(std::move(command));
}

void CDMacroCommand::AddCommands(Commands commands)
{
    for (std::unique_ptr<CDCommand>& command : commands)
        AddCommand(std::move(command));
}

void CDMacroCommand::RemoveAllCommands()
{
    m_commands.clear();
}

CDCommand* CDMacroCommand::GetAt(int index) const
{
    CheckIndex(index);
    return m_commands[size_t(index)].get();
}

std::unique_ptr<CDCommand>* CDMacroCommand::GetAtPtr(int index)
{
    CheckIndex(index);
    return &m_commands[size_t(index)];
}

void CDMacroCommand::RemoveCommandAt(int index)
{
    CheckIndex(index);
    m_commands.erase(m_commands.begin() + index);
}

void CDMacroCommand::CheckIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::invalid_argument("macro command index out of range");
}
