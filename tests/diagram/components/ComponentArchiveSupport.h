#pragma once

#include "diagram/components/CDComponent.h"

#include "diagram/core/SmartPtr.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "platform/Archive.h"

#include <QByteArray>

#include <vector>

namespace componenttest {

// Reads one component record; raises the archive error for bad input.
inline SmartPtr<CDComponent> LoadComponent(const QByteArray& bytes)
{
    platform::Archive archive(bytes);
    return dynamic_cast<CDComponent*>(archive.ReadObject(&CDComponent::s_runtimeClass));
}

// A component record with no transform, values, children or attached object.
inline QByteArray BareComponentRecord()
{
    return diagramtest::Ints({ 2, 0, 0, 0, 0, 0 }) + diagramtest::kNullTag + diagramtest::Ints({ 0, 0 })
        + diagramtest::kNullTag;
}

// Takes every value off a component, so that its record holds only what a test adds.
inline void RemoveAllValues(CDComponent& component)
{
    std::vector<int> ids;
    for (const SmartPtr<CDProperty>& value : component.GetProperties())
        ids.push_back(value->GetId());
    for (const int id : ids)
        component.RemoveProperty(id);
}

} // namespace componenttest
