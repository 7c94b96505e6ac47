#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/CPropertyContainer.h"

#include <array>

// The composite value Edit (50, and 60 in the drawing model): nine flags that say what the
// editor may do with a component, the sub-ids 1 ReadOnly, 2 CanSelect, 3 CanMove,
// 4 CanRotate, 5 CanScale, 6 CanStretch, 7 CanEditProps, 8 CanContain, 9 CanEditVertices.
// A flag is true when non-zero and is stored as given. UI thread only.
class CDEditProperties : public CDProperty, public Common::CPropertyContainer<CDEditProperties>
{
public:
    static constexpr int kFlagCount = 9;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static Common::CPropertyClassMap<CDEditProperties>& PropertyMap();

    // ReadOnly and CanContain off, every other flag on.
    explicit CDEditProperties(int id = 50);

    // The value's own variant access and the container's access by sub-id.
    using CDProperty::GetValue;
    using CDProperty::SetValue;
    using Common::CPropertyContainer<CDEditProperties>::GetValue;
    using Common::CPropertyContainer<CDEditProperties>::SetValue;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] bool HasId(int id) const override { return id >= m_id && id <= m_id + kFlagCount; }
    [[nodiscard]] CDProperty* Clone() const override { return new CDEditProperties(*this); }
    // Copies the flag of sub-id n when mask bit 1 << (n - 1) is set.
    void Assign(const CDProperty* other, quint32 mask) override;
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override;
    [[nodiscard]] size_t GetHashKey() const override;

    [[nodiscard]] bool HasValue(int id) const override { return IsFlag(id); }
    bool GetDWordValue(int id, quint32* value) const override;
    bool GetLongValue(int id, qint32* value) const override;
    bool GetIntValue(int id, int* value) const override;
    bool GetStringValue(int id, QString* value) const override;
    bool SetDWordValue(int id, quint32 value) override;
    bool SetLongValue(int id, qint32 value) override;
    bool SetIntValue(int id, int value) override;
    bool SetStringValue(int id, const QString& value) override;

    // The flag of a sub-id 1 to 9.
    [[nodiscard]] int GetFlag(int subId) const { return m_flags[static_cast<size_t>(subId - 1)]; }
    void SetFlag(int subId, int value) { m_flags[static_cast<size_t>(subId - 1)] = value; }

    [[nodiscard]] bool CanEditProperties() const;
    [[nodiscard]] bool IsMoveAllowed() const;
    [[nodiscard]] bool IsRotateAllowed() const;
    [[nodiscard]] bool IsScaleAllowed() const;
    [[nodiscard]] bool IsVertexEditAllowed() const;

private:
    CDEditProperties(const CDEditProperties&) = default;
    [[nodiscard]] static bool IsFlag(int id) { return id >= 1 && id <= kFlagCount; }
    // Raises for a flag (they hold integers only); false for any other id.
    [[nodiscard]] static bool WrongKind(int id);
    [[nodiscard]] bool Allowed(int subId) const;

    std::array<int, kFlagCount> m_flags;
};
