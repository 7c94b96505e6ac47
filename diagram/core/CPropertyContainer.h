#pragma once

#include "diagram/core/CPropertyAccessor.h"
#include "diagram/core/IPropertyContainer.h"
#include "diagram/core/PropertyTable.h"

#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace Common {

// The descriptors of a class (by id or sub-id), the accessors of a composite value's
// members, and whether the class's registration has succeeded. One per class, a
// function-local static made on first use.
template <class T> struct CPropertyClassMap
{
    CPropertyDescriptorMap descriptors;
    std::map<int, CPropertyAccessor<T>> accessors;
    bool registered = false;

    void Clear()
    {
        descriptors.clear();
        accessors.clear();
    }
};

// Registers a composite value class's members once: `makeMembers` gives (sub-id,
// accessor) pairs in registration order, each described by the table row of
// compositeId + sub-id. Called at every construction; the members are made only while
// the class is not yet registered.
template <class T, class MakeMembers>
void RegisterMembers(CPropertyClassMap<T>& map, int compositeId, MakeMembers makeMembers)
{
    RegisterOnce(
        map.registered,
        [&map, compositeId, &makeMembers] {
            CPropertyRegistration run(map.descriptors);
            const std::vector<std::pair<int, CPropertyAccessor<T>>> members = makeMembers();
            for (const auto& [subId, accessor] : members) {
                if (!run.Add(compositeId + subId, subId))
                    return false;
                map.accessors.insert_or_assign(subId, accessor);
            }
            return true;
        },
        [&map] { map.Clear(); });
}

// The descriptor queries, variant access through the accessors and the text forms of a
// container class T, which supplies `static CPropertyClassMap<T>& PropertyMap()` and the
// typed operations. Classes whose values are not members (components, property sets)
// register no accessors and supply GetValue and SetValue themselves.
template <class T> class CPropertyContainer : public IPropertyContainer
{
public:
    [[nodiscard]] int GetDescriptorCount() const override { return static_cast<int>(Descriptors().size()); }

    [[nodiscard]] IProperty* GetDescriptorAt(int position) const override
    {
        if (position < 0 || position >= GetDescriptorCount())
            return nullptr;
        return std::next(Descriptors().begin(), position)->second.Get();
    }

    [[nodiscard]] IProperty* GetDescriptor(int id) const override
    {
        const auto it = Descriptors().find(id);
        return it == Descriptors().end() ? nullptr : it->second.Get();
    }

    [[nodiscard]] IProperty* FindDescriptorByName(const QString& name) const override
    {
        for (const auto& [id, descriptor] : Descriptors()) {
            if (descriptor->GetName() == name)
                return descriptor.Get();
        }
        return nullptr;
    }

    bool GetValue(int id, Variant* value) const override
    {
        const auto& accessors = T::PropertyMap().accessors;
        const auto it = accessors.find(id);
        if (it == accessors.end())
            return false;
        it->second.Get(static_cast<const T&>(*this), value);
        return true;
    }

    // True whenever the id has an accessor, also when the variant's type was refused.
    bool SetValue(int id, const Variant& value) override
    {
        const auto& accessors = T::PropertyMap().accessors;
        const auto it = accessors.find(id);
        if (it == accessors.end())
            return false;
        it->second.Set(static_cast<T&>(*this), value);
        return true;
    }

    [[nodiscard]] IPropertyContainer* GetNestedContainer(int) override { return nullptr; }

    bool GetValueText(int id, QString* text) const override { return GetPropertyValueText(*this, id, text); }
    bool SetValueText(int id, const QString& text) override { return SetPropertyValueText(*this, id, text); }

    [[nodiscard]] const CPropertyDescriptorMap& GetDescriptorMap() const override { return Descriptors(); }

private:
    static const CPropertyDescriptorMap& Descriptors() { return T::PropertyMap().descriptors; }
};

} // namespace Common
