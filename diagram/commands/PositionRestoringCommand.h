#pragma once

#include "diagram/core/CDCommand.h"
#include "diagram/core/SmartPtr.h"

#include <memory>
#include <unordered_map>

class CDComponent;
class CDComponentPosition;

// What the spacing and size commands share: each component's whole position, and that of
// what follows it, is saved when it is added, and undo restores exactly that and lets the
// links follow, so Undo always gives back the state the command was built in. Holds a reference to every component it saved. UI thread only.
class PositionRestoringCommand : public CDCommand
{
public:
    explicit PositionRestoringCommand(Common::CMvcModel* model);
    ~PositionRestoringCommand() override;

    bool Unexecute() override;
    void AddComponent(Common::CMvcVisualComponent* component) override;
    void RemoveComponent(Common::CMvcVisualComponent* component) override;

private:
    struct Saved
    {
        SmartPtr<CDComponent> component;
        std::unique_ptr<CDComponentPosition> position;
    };
    std::unordered_map<const Common::CMvcVisualComponent*, Saved> m_saved;
    // What follows the components when they move or change size (their labels), each
    // with its position when it was first met.
    std::unordered_map<const CDComponent*, Saved> m_dependents;
};
