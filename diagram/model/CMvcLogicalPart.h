#pragma once

#include "diagram/model/ILogCoordinatesImpl.h"
#include "diagram/model/MvcVisualPart.h"

namespace Common {

// A visual part with logical coordinates: its bounds' top-left is the device origin of
// the mapping, and invalidation is asked for in logical units. Owned by its creator.
// UI thread only.
class CMvcLogicalPart : public MvcVisualPart, public ILogCoordinatesImpl
{
public:
    bool QueryGuid(const Guid& id, void** facet) override;

    // Sets the bounds' device size from a logical size.
    void SetLogicalSize(int cx, int cy) override;

    // The rectangle grown by one unit to the right and bottom, in device pixels, joins
    // the window's pending update; with `updateNow` the window paints at once. Nothing
    // happens without a window.
    void InvalidateLogicalRect(const Rect& rect, bool erase, bool updateNow) override;
    // The visible logical rectangle for the part itself, the bounds for any other part.
    void InvalidateVisual(CMvcVisualComponent* visual, bool erase, bool updateNow) override;

    // The logical origin and GetLogicalSize, normalised.
    [[nodiscard]] Rect GetVisibleLogicalRect();

protected:
    [[nodiscard]] QPoint GetDeviceOrigin() const override { return GetOrigin(); }
    [[nodiscard]] QSize GetDeviceSize() const override { return GetSize(); }
};

} // namespace Common
