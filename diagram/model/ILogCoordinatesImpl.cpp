#include "diagram/model/ILogCoordinatesImpl.h"

#include "diagram/model/IZoom.h"

#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <limits>

namespace Common {

namespace {

using AxisRatio = ILogCoordinatesImpl::AxisRatio;

AxisRatio MakeRatio(int scaledWindowExtent, int viewportExtent)
{
    if (scaledWindowExtent == 0 || viewportExtent == 0)
        return {};
    return { scaledWindowExtent, viewportExtent };
}

int Saturate(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

// Both factors stay below 2^32 and 2^31 in magnitude, so the product fits in 64 bits;
// C++ division truncates toward zero.
int Scale(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    return Saturate(value * numerator / denominator);
}

int ToDevice(int logical, int logicalOrigin, int deviceOrigin, const AxisRatio& r)
{
    return Saturate(
        std::int64_t(deviceOrigin) + std::int64_t(logical - std::int64_t(logicalOrigin)) * r.device / r.logical);
}

int ToLogical(int device, int deviceOrigin, int logicalOrigin, const AxisRatio& r)
{
    return Saturate((std::int64_t(device) - deviceOrigin) * r.logical / r.device + logicalOrigin);
}

bool HasOppositeSigns(int a, int b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

} // namespace

QSize ILogCoordinatesImpl::GetLogicalSize()
{
    QSize size = GetDeviceSize();
    DeviceToLogicalSize(size);
    size.setHeight(Saturate(std::int64_t(size.height()) * GetYDirection()));
    return size;
}

int ILogCoordinatesImpl::GetYDirection() const
{
    using namespace platform::gdi;
    if (m_mapMode >= MM_LOMETRIC && m_mapMode <= MM_TWIPS)
        return -1;
    return HasOppositeSigns(m_windowExt.height(), m_viewportExt.height()) ? -1 : 1;
}

QSize ILogCoordinatesImpl::GetScaledWindowExt()
{
    auto* zoom = QueryFacet<IZoom>(this);
    return zoom ? zoom->ScaleSize(m_windowExt) : m_windowExt;
}

LogicalScale ILogCoordinatesImpl::GetScale()
{
    const QSize window = GetScaledWindowExt();
    LogicalScale scale;
    if (m_viewportExt.width() != 0 && window.width() != 0)
        scale.x = float(window.width()) / float(m_viewportExt.width());
    if (m_viewportExt.height() != 0 && window.height() != 0)
        scale.y = float(window.height()) / float(m_viewportExt.height());
    return scale;
}

ILogCoordinatesImpl::PointMapping ILogCoordinatesImpl::GetPointMapping()
{
    const QSize window = GetScaledWindowExt();
    return { MakeRatio(window.width(), m_viewportExt.width()), MakeRatio(window.height(), m_viewportExt.height()),
        m_logicalOrigin, GetDeviceOrigin() };
}

void ILogCoordinatesImpl::LogicalToDeviceSize(QSize& size)
{
    const PointMapping m = GetPointMapping();
    size = QSize(Scale(size.width(), m.x.device, m.x.logical), Scale(size.height(), m.y.device, m.y.logical));
}

void ILogCoordinatesImpl::DeviceToLogicalSize(QSize& size)
{
    const PointMapping m = GetPointMapping();
    size = QSize(Scale(size.width(), m.x.logical, m.x.device), Scale(size.height(), m.y.logical, m.y.device));
}

void ILogCoordinatesImpl::LogicalToDevicePoints(QPoint* points, int count)
{
    const PointMapping m = GetPointMapping();
    for (int i = 0; points != nullptr && i < count; ++i) {
        const QPoint p = points[i];
        points[i] = QPoint(ToDevice(p.x(), m.logicalOrigin.x(), m.deviceOrigin.x(), m.x),
            ToDevice(p.y(), m.logicalOrigin.y(), m.deviceOrigin.y(), m.y));
    }
}

void ILogCoordinatesImpl::DeviceToLogicalPoints(QPoint* points, int count)
{
    const PointMapping m = GetPointMapping();
    for (int i = 0; points != nullptr && i < count; ++i) {
        const QPoint p = points[i];
        points[i] = QPoint(ToLogical(p.x(), m.deviceOrigin.x(), m.logicalOrigin.x(), m.x),
            ToLogical(p.y(), m.deviceOrigin.y(), m.logicalOrigin.y(), m.y));
    }
}

void ILogCoordinatesImpl::LogicalToDeviceRect(Rect& rect)
{
    QPoint corners[2] = { { rect.left, rect.top }, { rect.right, rect.bottom } };
    LogicalToDevicePoints(corners, 2);
    rect = { corners[0].x(), corners[0].y(), corners[1].x(), corners[1].y() };
}

void ILogCoordinatesImpl::DeviceToLogicalRect(Rect& rect)
{
    QPoint corners[2] = { { rect.left, rect.top }, { rect.right, rect.bottom } };
    DeviceToLogicalPoints(corners, 2);
    rect = { corners[0].x(), corners[0].y(), corners[1].x(), corners[1].y() };
}

QPoint ILogCoordinatesImpl::SetLogOrigin(int x, int y)
{
    const QPoint previous = m_logicalOrigin;
    m_logicalOrigin = QPoint(x, y);
    return previous;
}

int ILogCoordinatesImpl::SetMapMode(int mode)
{
    const int previous = m_mapMode;
    m_mapMode = mode;
    return previous;
}

bool ILogCoordinatesImpl::IsFixedMapping() const
{
    return m_mapMode != platform::gdi::MM_ISOTROPIC && m_mapMode != platform::gdi::MM_ANISOTROPIC;
}

QSize ILogCoordinatesImpl::SetViewportExt(int cx, int cy)
{
    const QSize previous = m_viewportExt;
    if (!IsFixedMapping())
        m_viewportExt = QSize(cx, cy);
    return previous;
}

QSize ILogCoordinatesImpl::SetWindowExt(int cx, int cy)
{
    const QSize previous = m_windowExt;
    if (!IsFixedMapping())
        m_windowExt = QSize(cx, cy);
    return previous;
}

void ILogCoordinatesImpl::SetAxisExtentsUnchecked(int axis, int windowExtent, int viewportExtent)
{
    if (axis == 0) {
        m_windowExt.setWidth(windowExtent);
        m_viewportExt.setWidth(viewportExtent);
    } else {
        m_windowExt.setHeight(windowExtent);
        m_viewportExt.setHeight(viewportExtent);
    }
}

} // namespace Common
