#pragma once

#include "diagram/commands/CDIndexedCommand.h"

#include "diagram/core/SmartPtr.h"

// Gathers top-level components into a group (the maker's, else a new one) that takes
// their place at the top of the drawing; undo puts them back at their old places. The
// group made by the first Execute is reused by every Redo. UI thread only.
class CDGroupCommand : public CDIndexedCommand
{
public:
    explicit CDGroupCommand(Common::CMvcModel* model);
    ~CDGroupCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    // Tells the views only when the group received a component.
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetGroup(CDComponent* group);
    [[nodiscard]] CDComponent* GetGroup() const { return m_group.Get(); }

private:
    SmartPtr<CDComponent> m_group;
};
