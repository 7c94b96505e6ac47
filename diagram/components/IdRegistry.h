#pragma once

class CDComponent;

// The component ids of a drawing, kept by the drawing model. Components reach it through
// CDComponent::GetIdGenerator; without one (outside a model) they get no ids.
class IdRegistry
{
public:
    // A fresh id that is neither 0 nor registered.
    [[nodiscard]] virtual int NewId() = 0;
    // Binds `id` to `component` and stores it in the component, dropping the component's
    // previous id. False for 0 and for an id bound to another component.
    virtual bool RegisterId(int id, CDComponent* component) = 0;
    // Drops the binding of the component's id; false when that id is not registered.
    virtual bool UnregisterComponent(CDComponent* component) = 0;
    [[nodiscard]] virtual CDComponent* FindComponent(int id) const = 0;

protected:
    ~IdRegistry() = default;
};
