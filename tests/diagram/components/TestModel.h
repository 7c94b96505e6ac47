#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/IPropertyNotifySink.h"
#include "diagram/components/IdRegistry.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

#include <map>
#include <set>
#include <vector>

namespace componenttest {

// The least of a drawing model that components lean on: the root of a tree that hands
// out and keeps component ids, whose own values end every inherited lookup, and whose
// port display symbols read. Ids are drawn in order from 1000, so tests can name them.
class TestModel : public CDComponent, public IdRegistry
{
public:
    ~TestModel() override { RemoveAllChildren(); }

    [[nodiscard]] IdRegistry* GetIdGenerator() const override { return const_cast<TestModel*>(this); }
    [[nodiscard]] CDComponent* GetModel() const override { return const_cast<TestModel*>(this); }

    int NewId() override
    {
        do
            ++m_lastId;
        while (m_ids.contains(m_lastId));
        return m_lastId;
    }

    bool RegisterId(int id, CDComponent* component) override
    {
        if (id == 0)
            return false;
        if (const auto it = m_ids.find(id); it != m_ids.end())
            return it->second == component;
        if (const auto previous = m_ids.find(component->GetId());
            previous != m_ids.end() && previous->second == component)
            m_ids.erase(previous);
        m_ids[id] = component;
        component->SetId(id);
        return true;
    }

    bool UnregisterComponent(CDComponent* component) override { return m_ids.erase(component->GetId()) > 0; }

    [[nodiscard]] CDComponent* FindComponent(int id) const override
    {
        const auto it = m_ids.find(id);
        return it == m_ids.end() ? nullptr : it->second;
    }

    [[nodiscard]] size_t RegisteredCount() const { return m_ids.size(); }

    // On at first, as in a new drawing.
    [[nodiscard]] int GetPortDisplay() const override { return m_portDisplay; }
    void SetPortDisplay(int display) { m_portDisplay = display; }

private:
    int m_lastId = 999;
    int m_portDisplay = 1;
    std::map<int, CDComponent*> m_ids;
};

// A drawing model that also keeps its components' property-change sinks, numbers their
// Tabindex values from one process-wide counter, and has an edit mode (1 at first) whose
// changes it reports to the sinks.
class SinkTestModel : public TestModel
{
public:
    SinkTestModel() { AddProperty(CDIntProperty(Common::PROP_EDIT_MODE, 1)); }
    ~SinkTestModel() override { RemoveAllChildren(); }

    void RegisterIds(CDComponent* child) override
    {
        TestModel::RegisterIds(child);
        IPropertyNotifySink* sink = Common::QueryFacet<IPropertyNotifySink>(child);
        if (sink == nullptr)
            return;
        m_sinks.emplace_back(sink);
        if (child->HasValue(Common::PROP_TABINDEX))
            child->SetIntValue(Common::PROP_TABINDEX, s_nextTabIndex++);
    }

    void SetEditMode(int mode)
    {
        SetIntValue(Common::PROP_EDIT_MODE, mode);
        for (const SmartPtr<IPropertyNotifySink>& sink : m_sinks)
            sink->OnChanged(Common::PROP_EDIT_MODE);
    }

private:
    static inline int s_nextTabIndex = 0;
    std::vector<SmartPtr<IPropertyNotifySink>> m_sinks;
};

// A component that notes its death, the hooks it saw and each reported value change.
class TrackedComponent : public CDComponent
{
public:
    TrackedComponent(int name, std::set<int>& deaths)
        : m_name(name)
        , m_deaths(deaths)
    { }
    ~TrackedComponent() override { m_deaths.insert(m_name); }

    [[nodiscard]] CDComponent* Clone() const override { return new TrackedComponent(*this); }
    void OnAttach(CDComponent* parent) override { attachedTo = parent; }
    void OnDetach(CDComponent* parent) override
    {
        detachedFrom = parent;
        parentWhenDetached = GetParent();
    }
    void OnPropertyChanged(CDProperty* value) override { changes.push_back(value->GetId()); }

    [[nodiscard]] int Name() const { return m_name; }

    CDComponent* attachedTo = nullptr;
    CDComponent* detachedFrom = nullptr;
    CDComponent* parentWhenDetached = nullptr;
    std::vector<int> changes;

private:
    TrackedComponent(const TrackedComponent& other)
        : CDComponent(other)
        , m_name(other.m_name + 100)
        , m_deaths(other.m_deaths)
    { }

    int m_name;
    std::set<int>& m_deaths;
};

} // namespace componenttest
