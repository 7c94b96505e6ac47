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

CMvcCommand* MvcTransactionModel::MoveLatest(
    CCStack_T<CMvcCommand*>& from, CCStack_T<CMvcCommand*>& to, bool (CMvcCommand::*run)())
{
    while (CMvcCommand* command = from.Pop()) {
        const bool undoable = command->GetFlags() != 0;
        if (undoable)
            (command->*run)();
        // Both histories together hold at most 256, so nothing falls out here.
        delete to.Push(command);
        if (undoable)
            return command;
    }
    return nullptr;
}

CMvcCommand* MvcTransactionModel::Undo()
{
    return MoveLatest(m_undo, m_redo, &CMvcCommand::Unexecute);
}

CMvcCommand* MvcTransactionModel::Redo()
{
    return MoveLatest(m_redo, m_undo, &CMvcCommand::Execute);
}

} // namespace Common
