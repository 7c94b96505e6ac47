#pragma once

#include "diagram/core/CDIntPairProperties.h"

// The composite value Line Orientation (260): where a label sits along a link, in per cent
// (sub-id 1), and its distance from the link (sub-id 3). UI thread only.
class CDLineOrientation : public CDIntPairProperties<CDLineOrientation>
{
public:
    static constexpr int kCompositeId = 260;
    static constexpr int kFirstSubId = 1;
    static constexpr int kSecondSubId = 3;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Half way along, on the link.
    explicit CDLineOrientation(int id = kCompositeId)
        : CDIntPairProperties(id, 50, 0)
    { }

    // Schema 2; records of schema 0 and 1 carry the legacy integer between the members.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDProperty* Clone() const override { return new CDLineOrientation(*this); }
    // Copies both members whatever the mask.
    void Assign(const CDProperty* other, quint32 mask) override;

    [[nodiscard]] int GetPercentAlong() const { return m_first; }
    [[nodiscard]] int GetDistance() const { return m_second; }

private:
    CDLineOrientation(const CDLineOrientation&) = default;
};
