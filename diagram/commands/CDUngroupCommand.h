#pragma once

#include "diagram/commands/CDIndexedCommand.h"

#include "diagram/core/SmartPtr.h"

#include <unordered_map>
#include <vector>

// Dissolves top-level groups, their children taking the group's place in the drawing;
// undo gathers the same children into the same groups again at the groups' old places.
// UI thread only.
class CDUngroupCommand : public CDIndexedCommand
{
public:
    explicit CDUngroupCommand(Common::CMvcModel* model);
    ~CDUngroupCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    // The children `group` had when the last Execute dissolved it; empty for another.
    [[nodiscard]] std::vector<CDComponent*> GetFormerChildren(CDComponent* group) const;

private:
    // Each dissolved group's children, in child order, as they were before.
    std::unordered_map<CDComponent*, std::vector<SmartPtr<CDComponent>>> m_formerChildren;
};
