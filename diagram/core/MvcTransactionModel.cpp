#include "diagram/core/MvcTransactionModel.h"

#include <vector>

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
    if (command == nullptr)
        return false;
    delete m_undo.Push(command);
    ClearStack(m_redo);
    return true;
}

CMvcCommand* MvcTransactionModel::MoveLatest(
    CCStack_T<CMvcCommand*>& from, CCStack_T<CMvcCommand*>& to, bool (CMvcCommand::*run)())
{
    // Popped commands stay ours until they are pushed somewhere, so a failure puts them
    // back where they were, and a throw leaves none of them unowned.
    std::vector<CMvcCommand*> carried;
    auto putBack = [&] {
        for (auto it = carried.rbegin(); it != carried.rend(); ++it)
            from.Push(*it);
    };
    while (CMvcCommand* command = from.Pop()) {
        carried.push_back(command);
        if (command->GetFlags() == 0)
            continue;
        bool done = false;
        try {
            done = (command->*run)();
        } catch (...) {
            putBack();
            throw;
        }
        if (!done) {
            // What lies beyond the failed command in this direction can no longer be reached.
            ClearStack(from);
            putBack();
            return nullptr;
        }
        break;
    }
    // Both histories together hold at most 256, so nothing falls out here.
    for (CMvcCommand* command : carried)
        delete to.Push(command);
    return carried.empty() || carried.back()->GetFlags() == 0 ? nullptr : carried.back();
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
