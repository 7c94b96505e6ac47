#pragma once

#include "diagram/core/CDIntPairProperties.h"

// The composite value Orientation (70): the horizontal (sub-id 2) and vertical (sub-id 3)
// spacing of a label from what it belongs to. UI thread only.
class CDOrientationProperties : public CDIntPairProperties<CDOrientationProperties>
{
public:
    static constexpr int kCompositeId = 70;
    static constexpr int kFirstSubId = 2;
    static constexpr int kSecondSubId = 3;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDOrientationProperties(int id = kCompositeId)
        : CDIntPairProperties(id, 0, 0)
    { }

    // Schema 2; records of schema 0 and 1 carry the legacy integer before the spacings.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDProperty* Clone() const override { return new CDOrientationProperties(*this); }
    // Mask bit 0x2 copies both spacings; no other bit copies anything.
    void Assign(const CDProperty* other, quint32 mask) override;

    [[nodiscard]] int GetHorzSpacing() const { return m_first; }
    [[nodiscard]] int GetVertSpacing() const { return m_second; }

private:
    CDOrientationProperties(const CDOrientationProperties&) = default;
};
