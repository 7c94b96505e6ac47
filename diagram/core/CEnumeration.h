#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/Variant.h"

#include <QString>

#include <vector>

namespace Common {

// The named values a property may take. Items keep the order they were added in;
// nothing sorts or merges them, so two items may share a name or a value.
class IEnumeration : public virtual IQueryGuid, public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IEnumeration;

    [[nodiscard]] virtual int GetCount() const = 0;
    // Getters and setters do nothing for an index outside the items.
    virtual void GetItemValue(int index, Variant* value) const = 0;
    virtual void SetItemValue(int index, const Variant& value) = 0;
    virtual void GetItemName(int index, QString* name) const = 0;
    virtual void SetItemName(int index, const QString& name) = 0;
    // Appends copies of both, or nothing when copying fails.
    virtual void AddItem(const Variant& value, const QString& name) = 0;
};

class CEnumeration : public CRefCountImpl<IEnumeration>
{
public:
    CEnumeration() = default;

    bool QueryGuid(const Guid& id, void** facet) override;

    [[nodiscard]] int GetCount() const override;
    void GetItemValue(int index, Variant* value) const override;
    void SetItemValue(int index, const Variant& value) override;
    void GetItemName(int index, QString* name) const override;
    void SetItemName(int index, const QString& name) override;
    void AddItem(const Variant& value, const QString& name) override;

private:
    [[nodiscard]] bool HasIndex(int index) const;

    std::vector<Variant> m_values;
    std::vector<QString> m_names;
};

// The base of the fixed enumerations: items from integers, named by a text or a
// string-table id. Values are stored as VT_I4.
class CBaseEnumeration : public CEnumeration
{
public:
    using CEnumeration::AddItem;
    void AddItem(int stringId, int value);
    void AddItem(const QString& name, int value);
};

} // namespace Common
