#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/model/ViewInterfaceIds.h"

#include <QSize>

namespace Common {

// A zoom in integer percent per axis.
struct ZoomPercent
{
    int x = 100;
    int y = 100;

    friend bool operator==(const ZoomPercent&, const ZoomPercent&) = default;
};

// The zoom of a view, kept as a float scale per axis (100 / percent).
class IZoom : public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_IZoom;

    virtual void SetZoom(int xPercent, int yPercent) = 0;
    // Each axis rounded to the nearest percent.
    [[nodiscard]] virtual ZoomPercent GetZoom() const = 0;
    virtual void ZoomIn(int dxPercent, int dyPercent) = 0;
    virtual void ZoomOut(int dxPercent, int dyPercent) = 0;
    // Each component times the scale, truncated; a magnitude below 2 becomes 1 with the
    // component's sign, so no extent ever becomes 0.
    [[nodiscard]] virtual QSize ScaleSize(QSize size) const = 0;
};

} // namespace Common
