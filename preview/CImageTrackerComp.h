#pragma once

#include "diagram/components/CDRectComponent.h"

#include "diagram/core/Rect.h"

// The rectangle that stands for a screenshot's control rectangle while it is edited: it
// stays inside the screenshot's bounds and keeps each side at least 14 units while the
// screenshot allows that. UI thread only.
class CImageTrackerComp : public CDRectComponent
{
public:
    static constexpr int kMinSide = 14;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CImageTrackerComp() = default;

    // Schema 1, the bounding rectangle as left, top, right, bottom, then the rectangle's
    // record. A short bounding rectangle raises the archive's end-of-file error.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;

    void SetBoundingRect(const Common::Rect& bounds) { m_bounds = bounds; }
    [[nodiscard]] const Common::Rect& GetBoundingRect() const { return m_bounds; }

    // The top-left that keeps the proposed rectangle inside the bounds; the right and
    // bottom edges win when it is the larger.
    [[nodiscard]] QPoint ConstrainPosition(const Common::Rect& proposed) const override;
    // The proposed rectangle cut to the bounds, each side at least min(14, the bounds' side).
    [[nodiscard]] QSize ConstrainSize(const Common::Rect& proposed) const override;

protected:
    CImageTrackerComp(const CImageTrackerComp& source) = default;

private:
    Common::Rect m_bounds;
};
