#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/CPropertyContainer.h"

#include <QHashFunctions>

#include <utility>
#include <vector>

// What the orientation and the line orientation share: two integers at two of the sub-ids
// 1 to 3 (the third sub-id is answered but holds nothing) and a legacy integer that only
// old records carry. T gives its composite id and the sub-ids of the two members.
template <class T> class CDIntPairProperties : public CDProperty, public Common::CPropertyContainer<T>
{
public:
    static Common::CPropertyClassMap<T>& PropertyMap()
    {
        static Common::CPropertyClassMap<T> map;
        return map;
    }

    // The value's own variant access and the container's access by sub-id.
    using CDProperty::GetValue;
    using CDProperty::SetValue;
    using Common::CPropertyContainer<T>::GetValue;
    using Common::CPropertyContainer<T>::SetValue;

    // The integer records of schema 0 and 1 carry (old component records keep their
    // control point there); 0 otherwise. Never written.
    [[nodiscard]] qint32 GetLegacyInteger() const { return m_legacy; }

    bool QueryGuid(const Common::Guid& id, void** facet) override
    {
        if (id == Common::IID_IODPropertyContainer || id == Common::IID_IPropertyContainer)
            return Common::AnswerFacet<Common::IPropertyContainer>(this, facet);
        return CDProperty::QueryGuid(id, facet);
    }

    [[nodiscard]] bool HasId(int id) const override { return id >= m_id && id <= m_id + 3; }
    // The legacy integer is not compared.
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override
    {
        if (!CDProperty::IsEqual(other))
            return false;
        const auto& pair = static_cast<const CDIntPairProperties&>(other);
        return m_first == pair.m_first && m_second == pair.m_second;
    }
    [[nodiscard]] size_t GetHashKey() const override { return qHashMulti(CDProperty::GetHashKey(), m_first, m_second); }

    [[nodiscard]] bool HasValue(int id) const override { return IsSubId(id); }
    bool GetDWordValue(int id, quint32*) const override { return WrongKind(id); }
    bool GetLongValue(int id, qint32*) const override { return WrongKind(id); }
    bool GetStringValue(int id, QString*) const override { return WrongKind(id); }
    bool SetDWordValue(int id, quint32) override { return WrongKind(id); }
    bool SetLongValue(int id, qint32) override { return WrongKind(id); }
    bool SetStringValue(int id, const QString&) override { return WrongKind(id); }

    bool GetIntValue(int id, int* value) const override
    {
        const int* member = Member(*this, id);
        if (member)
            *value = *member;
        return member != nullptr;
    }

    bool SetIntValue(int id, int value) override
    {
        int* member = Member(*this, id);
        if (member)
            *member = value;
        return member != nullptr;
    }

protected:
    CDIntPairProperties(int id, int first, int second)
        : CDProperty(id)
        , m_first(first)
        , m_second(second)
    {
        Register();
    }
    CDIntPairProperties(const CDIntPairProperties&) = default;

    qint32 m_legacy = 0;
    qint32 m_first;
    qint32 m_second;

private:
    [[nodiscard]] static bool IsSubId(int id) { return id >= 1 && id <= 3; }

    static bool WrongKind(int id)
    {
        if (IsSubId(id))
            throw CDSPropCvtException();
        return false;
    }

    // The member of a sub-id; raises for the sub-id that holds nothing, null outside 1 to 3.
    template <class Self> static auto* Member(Self& self, int id)
    {
        if (id == T::kFirstSubId)
            return &self.m_first;
        if (id == T::kSecondSubId)
            return &self.m_second;
        if (IsSubId(id))
            throw CDSPropCvtException();
        return static_cast<decltype(&self.m_first)>(nullptr);
    }

    static void Register()
    {
        using Accessor = Common::CPropertyAccessor<T>;
        Common::RegisterMembers(PropertyMap(), T::kCompositeId, [] {
            return std::vector<std::pair<int, Accessor>> {
                { T::kFirstSubId,
                    Accessor(
                        Common::PVK_INT, [](const T& value) { return value.m_first; },
                        [](T& value, int member) { value.m_first = member; }) },
                { T::kSecondSubId,
                    Accessor(
                        Common::PVK_INT, [](const T& value) { return value.m_second; },
                        [](T& value, int member) { value.m_second = member; }) },
            };
        });
    }
};
