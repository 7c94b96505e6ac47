#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/SmartPtr.h"

#include <memory>
#include <vector>

// An ordered set of property values that answers the container interface itself: the
// value of an id is the first one in the set that answers it, a composite's members by
// sub-id. A new set holds the basic style, the 24 values a drawing's objects start with.
// The set owns its values: they enter it fresh (clones, new or just read), so a shared
// value from the cache is never changed through a set. Reference-counted; UI thread only.
class CDPropertySetContainer : public Common::CRefCountImpl<Common::CPropertyContainer<CDPropertySetContainer>>,
                               public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static Common::CPropertyClassMap<CDPropertySetContainer>& PropertyMap();

    CDPropertySetContainer();
    CDPropertySetContainer(const CDPropertySetContainer&) = delete;
    CDPropertySetContainer& operator=(const CDPropertySetContainer&) = delete;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // The schema 1, the count and every value as an archive object; reading replaces the values.
    void Serialize(platform::Archive& archive) override;

    [[nodiscard]] bool HasValue(int id) const override { return Find(id) != nullptr; }
    bool GetValue(int id, Common::Variant* value) const override;
    bool SetValue(int id, const Common::Variant& value) override;
    // The container of the composite whose own id is `id`.
    [[nodiscard]] Common::IPropertyContainer* GetNestedContainer(int id) override;
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

    // The first value whose own id is the given value's takes over its masked members.
    bool SetValues(const CDProperty& value, quint32 mask);
    // With `replace`, a value of the same id takes over all members of the given one,
    // which is dropped (false); otherwise the value is appended (true). Null gives false.
    bool AddValue(std::unique_ptr<CDProperty> value, bool replace);
    // Clones of every value of `other`, in its order, in place of this set's values.
    void CopyFrom(const CDPropertySetContainer& other);
    void RemoveAll() { m_values.clear(); }

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_values.size()); }
    [[nodiscard]] const CDProperty* GetAt(int index) const { return m_values[static_cast<size_t>(index)].Get(); }
    // The first value that answers `id`, or null.
    [[nodiscard]] CDProperty* Find(int id) const;

private:
    template <class Getter> bool Get(int id, Getter getter) const;
    template <class Setter> bool Set(int id, Setter setter);

    std::vector<SmartPtr<CDProperty>> m_values;
};
