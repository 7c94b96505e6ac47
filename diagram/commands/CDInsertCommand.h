#pragma once

#include "diagram/commands/CDIndexedCommand.h"

// Puts components into the drawing: all of them at the end, or each at its saved index
// when it has one, and gives every one a fresh name. Undone by deleting them. UI thread
// only.
class CDInsertCommand : public CDIndexedCommand
{
public:
    explicit CDInsertCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    virtual void MakeUniqueNames();

    // Off: components already in the drawing stay where they are (they are still renamed).
    // On, one with a saved index moves there; none is ever in the drawing twice.
    void SetInsertAll(int insertAll) { m_insertAll = insertAll; }
    [[nodiscard]] int GetInsertAll() const { return m_insertAll; }

private:
    static void MoveToIndex(CDModel& drawing, CDComponent* component, int index);

    int m_insertAll = 1;
};
