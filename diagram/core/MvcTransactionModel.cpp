#include "diagram/core/MvcTransactionModel.h"

namespace Common {

MvcTransactionModel::MvcTransactionModel()
{
    m_undo.SetCapacity(kHistorySize);
    m_redo.SetCapacity(kHistorySize);
}

MvcTransactionModel::~MvcTransactionModel()
{
    Reset();
}

void MvcTransactionModel::ClearStack(CCStack_T<CMvcCommand*>& stack)
{
    while (CMvcCommand* command = stack.Pop())
        delete command;
}

void MvcTransactionModel::Reset()
{
    ClearStack(m_undo);
    ClearStack(m_redo);
}

bool MvcTransactionModel::Do(CMvcCommand* command)
{
    if (command == nullptr || !command->Execute())
        return false;
    return Log(command);
}

bool MvcTransactionModel::Log(CMvcCommand* command)
{
    delete m_undo.Push(command);
    ClearStack(m_redo);
    return true;
}

CMvcCommand* MvcTransactionModel::Undo()
{
    while (CMvcCommand* command = m_undo.Pop()) {
        const bool undoable = command->GetFlags() != 0;
        if (undoable)
            command->Unexecute();
        // Both histories together hold at most 256, so nothing falls out here.
        delete m_redo.Push(command);
        if (undoable)
            return command;
    }
    return nullptr;
}

CMvcCommand* MvcTransactionModel::Redo()
{
    while (CMvcCommand* command = m_redo.Pop()) {
        const bool undoable = command->GetFlags() != 0;
        if (undoable)
            command->Execute();
        delete m_undo.Push(command);
        if (undoable)
            return command;
    }
    return nullptr;
}

} // namespace Common
