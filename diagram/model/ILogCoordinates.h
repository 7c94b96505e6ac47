#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/Rect.h"
#include "diagram/model/ViewInterfaceIds.h"

#include <QPoint>
#include <QSize>

namespace Common {

// Logical units per device pixel along each axis.
struct LogicalScale
{
    float x = 1.0f;
    float y = 1.0f;

    friend bool operator==(const LogicalScale&, const LogicalScale&) = default;
};

// The logical coordinates of a visual part: a logical origin shown at the part's device
// origin (the top-left of its bounds), a Win32-style map mode with window and viewport
// extents, and the scrollable logical area. The Device/Logical conversions are
// arithmetic and truncate toward zero; the LPtoDP/DPtoLP ones map as a device context
// with the part's mapping applied does (rounding), and do nothing without a window.
// Sizes convert as vectors.
class ILogCoordinates : public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_ILogCoordinates;

    [[nodiscard]] virtual QPoint GetLogicalOrigin() const = 0;
    // The bounds' device size in logical units, y multiplied by GetYDirection.
    [[nodiscard]] virtual QSize GetLogicalSize() = 0;
    [[nodiscard]] virtual QPoint GetLogicalAreaOrigin() = 0;
    [[nodiscard]] virtual QSize GetLogicalAreaSize() = 0;
    [[nodiscard]] virtual int GetMapMode() const = 0;
    [[nodiscard]] virtual QSize GetViewportExt() const = 0;
    [[nodiscard]] virtual QSize GetWindowExt() const = 0;
    // -1 when logical y grows upwards, else 1.
    [[nodiscard]] virtual int GetYDirection() const = 0;

    virtual void LogicalToDeviceSize(QSize& size) = 0;
    virtual void LogicalToDeviceRect(Rect& rect) = 0;
    virtual void LogicalToDevicePoints(QPoint* points, int count) = 0;
    virtual void DeviceToLogicalSize(QSize& size) = 0;
    virtual void DeviceToLogicalRect(Rect& rect) = 0;
    virtual void DeviceToLogicalPoints(QPoint* points, int count) = 0;
    virtual void LPtoDPSize(QSize& size) = 0;
    virtual void LPtoDPRect(Rect& rect) = 0;
    virtual void LPtoDPPoints(QPoint* points, int count) = 0;
    virtual void DPtoLPSize(QSize& size) = 0;
    virtual void DPtoLPRect(Rect& rect) = 0;
    virtual void DPtoLPPoints(QPoint* points, int count) = 0;

    // Each setter returns what it replaced, where it says so.
    virtual QPoint SetLogOrigin(int x, int y) = 0;
    // Sets the bounds' device size to the logical size in device units.
    virtual void SetLogicalSize(int cx, int cy) = 0;
    virtual void SetLogicalAreaOrigin(int x, int y) = 0;
    virtual void SetLogicalAreaSize(QSize size) = 0;
    virtual void SetLogicalAreaSize(int cx, int cy) = 0;
    virtual int SetMapMode(int mode) = 0;
    // Both extents change only while the mapping is not fixed.
    virtual QSize SetViewportExt(int cx, int cy) = 0;
    virtual QSize SetWindowExt(int cx, int cy) = 0;
    // True unless the map mode is isotropic or anisotropic.
    [[nodiscard]] virtual bool IsFixedMapping() const = 0;
    [[nodiscard]] virtual LogicalScale GetScale() = 0;
};

} // namespace Common
