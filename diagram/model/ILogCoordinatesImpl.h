#pragma once

#include "diagram/model/ILogCoordinates.h"

#include <cstdint>

namespace Common {

// The logical coordinates of a visual part: the mapping state and its arithmetic.
// Conversions are exact integer arithmetic on the extents (the zoom's scaled window
// extent over the viewport extent), truncated toward zero and saturated at the 32-bit
// limits; an axis with a zero extent maps one to one. Here the LPtoDP/DPtoLP forms
// forward to the arithmetic ones; a viewport maps them through a device context. The
// logical area is stored here; a view may keep it elsewhere (its model's canvas).
// The part supplies its device origin and size. UI thread only.
class ILogCoordinatesImpl : public ILogCoordinates
{
public:
    // One axis of a conversion: `logical` units per `device` pixels.
    struct AxisRatio
    {
        std::int64_t logical = 1;
        std::int64_t device = 1;
    };

    [[nodiscard]] QPoint GetLogicalOrigin() const override { return m_logicalOrigin; }
    [[nodiscard]] QSize GetLogicalSize() override;
    [[nodiscard]] QPoint GetLogicalAreaOrigin() override { return m_areaOrigin; }
    [[nodiscard]] QSize GetLogicalAreaSize() override { return m_areaSize; }
    [[nodiscard]] int GetMapMode() const override { return m_mapMode; }
    [[nodiscard]] QSize GetViewportExt() const override { return m_viewportExt; }
    [[nodiscard]] QSize GetWindowExt() const override { return m_windowExt; }
    [[nodiscard]] int GetYDirection() const override;

    void LogicalToDeviceSize(QSize& size) override;
    void LogicalToDeviceRect(Rect& rect) override;
    void LogicalToDevicePoints(QPoint* points, int count) override;
    void DeviceToLogicalSize(QSize& size) override;
    void DeviceToLogicalRect(Rect& rect) override;
    void DeviceToLogicalPoints(QPoint* points, int count) override;
    void LPtoDPSize(QSize& size) override { LogicalToDeviceSize(size); }
    void LPtoDPRect(Rect& rect) override { LogicalToDeviceRect(rect); }
    void LPtoDPPoints(QPoint* points, int count) override { LogicalToDevicePoints(points, count); }
    void DPtoLPSize(QSize& size) override { DeviceToLogicalSize(size); }
    void DPtoLPRect(Rect& rect) override { DeviceToLogicalRect(rect); }
    void DPtoLPPoints(QPoint* points, int count) override { DeviceToLogicalPoints(points, count); }

    QPoint SetLogOrigin(int x, int y) override;
    void SetLogicalAreaOrigin(int x, int y) override { m_areaOrigin = QPoint(x, y); }
    void SetLogicalAreaSize(QSize size) override { SetLogicalAreaSize(size.width(), size.height()); }
    void SetLogicalAreaSize(int cx, int cy) override { m_areaSize = QSize(cx, cy); }
    int SetMapMode(int mode) override;
    QSize SetViewportExt(int cx, int cy) override;
    QSize SetWindowExt(int cx, int cy) override;
    [[nodiscard]] bool IsFixedMapping() const override;
    [[nodiscard]] LogicalScale GetScale() override;

protected:
    [[nodiscard]] virtual QPoint GetDeviceOrigin() const = 0;
    [[nodiscard]] virtual QSize GetDeviceSize() const = 0;
    // Sets one axis's extents whatever the map mode (axis 0 = x, any other = y).
    void SetAxisExtentsUnchecked(int axis, int windowExtent, int viewportExtent);

private:
    struct PointMapping
    {
        AxisRatio x;
        AxisRatio y;
        QPoint logicalOrigin;
        QPoint deviceOrigin;
    };

    // The window extent as the zoom scales it, when the part zooms.
    [[nodiscard]] QSize GetScaledWindowExt();
    [[nodiscard]] PointMapping GetPointMapping();

    int m_mapMode = 1; // MM_TEXT until the owner chooses
    QPoint m_logicalOrigin;
    QSize m_windowExt { 1, 1 };
    QSize m_viewportExt { 1, 1 };
    QPoint m_areaOrigin;
    QSize m_areaSize { 0, 0 };
};

} // namespace Common
