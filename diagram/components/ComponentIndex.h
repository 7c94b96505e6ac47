#pragma once

class CDComponent;

// The spatial index of a drawing's components as a component sees it: a component whose
// region is rebuilt leaves the index that holds it and is added again with its new
// bounds. The drawing model owns its indexes; components never hold one.
class ComponentIndex
{
public:
    virtual ~ComponentIndex() = default;
    virtual void AddComponent(CDComponent* component) = 0;
    // Removes every entry of the component, wherever its old bounds put them.
    virtual void RemoveComponent(CDComponent* component) = 0;
};
