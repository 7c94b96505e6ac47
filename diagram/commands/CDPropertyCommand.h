#pragma once

#include "diagram/core/CDCommand.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/core/Variant.h"

#include <unordered_map>

class CDComponent;

// Sets one property on the components and on everything inside them: either a property
// value applied through a mask of its sub-fields, or an id with a plain value. Undo puts
// back the value objects each component owned before; values are shared and immutable,
// so keeping the old object keeps the old value. UI thread only.
class CDPropertyCommand : public CDCommand
{
public:
    explicit CDPropertyCommand(Common::CMvcModel* model);
    ~CDPropertyCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    // Holds the value (or none) and takes its id.
    void SetProperty(CDProperty* property);
    [[nodiscard]] CDProperty* GetProperty() const { return m_property.Get(); }
    [[nodiscard]] int GetPropertyId() const { return m_propertyId; }
    void SetPropertyId(int id) { m_propertyId = id; }

    // The plain value of the id form, and which sub-fields the value form applies.
    void SetValue(const Common::Variant& value) { m_value = value; }
    void SetMask(quint32 mask) { m_mask = mask; }
    [[nodiscard]] quint32 GetMask() const { return m_mask; }

protected:
    struct OldValue
    {
        SmartPtr<CDComponent> component; // keeps the key's address from being reused
        SmartPtr<CDProperty> value;
    };
    using OldValues = std::unordered_map<const CDComponent*, OldValue>;

    // The values owned now by the components and their subtrees.
    void SaveOldValues();
    // The new value on the components, through the drawing.
    void ApplyValue();
    // The saved values back, last to first through each subtree.
    void RestoreOldValues();
    void CopyOldValuesTo(CDPropertyCommand& clone) const;

private:
    void SaveOldValue(CDComponent* component);
    void RestoreOldValue(CDComponent* component);

    Common::Variant m_value;
    SmartPtr<CDProperty> m_property;
    int m_propertyId = 0;
    quint32 m_mask = 0xFFFF;
    OldValues m_oldValues;
};
