#pragma once

// Mapping and zoom of CMvcViewport. Included by the file that instantiates the template.
#include "diagram/model/CMvcViewport.h"

#include "capture/printing/CDMeasure.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/gdi/GdiDc.h"

#include <cstdint>
#include <cstdlib>

namespace Common {

template <class L, class M, class C>
void CMvcViewport<L, M, C>::SetAxisExtents(int axis, int windowExtent, int viewportExtent)
{
    this->SetAxisExtentsUnchecked(axis, windowExtent, viewportExtent);
}

template <class L, class M, class C> AxisExtents CMvcViewport<L, M, C>::GetAxisExtents(int axis) const
{
    const QSize window = this->GetWindowExt();
    const QSize viewport = this->GetViewportExt();
    if (axis == 0)
        return { window.width(), viewport.width() };
    return { window.height(), viewport.height() };
}

template <class L, class M, class C> QSize CMvcViewport<L, M, C>::SetScale(float x, float y)
{
    m_zoomScale = { x, y };
    return GetLogicalSize();
}

template <class L, class M, class C> QSize CMvcViewport<L, M, C>::MultiplyScale(float fx, float fy)
{
    return SetScale(m_zoomScale.x * fx, m_zoomScale.y * fy);
}

template <class L, class M, class C>
bool CMvcViewport<L, M, C>::AdjustExtentForDevice(CGraphicsContext* context, QSize& extent)
{
    using namespace platform::gdi;
    const int mode = this->GetMapMode();
    if (context == nullptr || (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC))
        return false;
    const QSize screen = ScreenPixelsPerInch();
    const QSize target = context->GetPixelsPerInch();
    if (screen == target || screen.width() <= 0 || screen.height() <= 0)
        return false;
    extent = QSize(int(std::int64_t(target.width()) * extent.width() / screen.width()),
        int(std::int64_t(target.height()) * extent.height() / screen.height()));
    return true;
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::MapSize(QSize& size, Direction direction)
{
    if (this->GetWnd() == nullptr)
        return;
    typename L::DC dc(*this, L::DC::kApplyMapping, L::DC::Objects::Ignore);
    size = direction == Direction::ToDevice ? dc.LPtoDPSize(size) : dc.DPtoLPSize(size);
}

template <class L, class M, class C>
void CMvcViewport<L, M, C>::MapPoints(QPoint* points, int count, Direction direction)
{
    if (this->GetWnd() == nullptr || points == nullptr || count <= 0)
        return;
    typename L::DC dc(*this, L::DC::kApplyMapping, L::DC::Objects::Ignore);
    if (dc.GetAttribDC() == nullptr)
        return;
    const platform::gdi::Mapping& mapping = dc.GetAttribDC()->GetMapping();
    for (int i = 0; i < count; ++i)
        points[i] = direction == Direction::ToDevice ? mapping.LPtoDP(points[i]) : mapping.DPtoLP(points[i]);
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::LPtoDPRect(Rect& rect)
{
    QPoint corners[2] = { { rect.left, rect.top }, { rect.right, rect.bottom } };
    LPtoDPPoints(corners, 2);
    rect = { corners[0].x(), corners[0].y(), corners[1].x(), corners[1].y() };
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::DPtoLPRect(Rect& rect)
{
    QPoint corners[2] = { { rect.left, rect.top }, { rect.right, rect.bottom } };
    DPtoLPPoints(corners, 2);
    rect = { corners[0].x(), corners[0].y(), corners[1].x(), corners[1].y() };
}

template <class L, class M, class C> QSize CMvcViewport<L, M, C>::GetLogicalSize()
{
    QSize size = this->GetSize();
    DPtoLPSize(size);
    if (this->GetYDirection() < 0)
        size.setHeight(-size.height());
    return size;
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::PtInViewport(QPoint point)
{
    Rect visible = this->GetVisibleLogicalRect();
    this->LogicalToDeviceRect(visible);
    NormalizeRect(&visible);
    return point.x() >= visible.left && point.x() < visible.right && point.y() >= visible.top
        && point.y() < visible.bottom;
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::SetZoom(int xPercent, int yPercent)
{
    SetScale(100.0f / float(xPercent), 100.0f / float(yPercent));
}

template <class L, class M, class C> ZoomPercent CMvcViewport<L, M, C>::GetZoom() const
{
    return { SaturatingTruncate(100.0 / double(m_zoomScale.x) + 0.5),
        SaturatingTruncate(100.0 / double(m_zoomScale.y) + 0.5) };
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ZoomIn(int dxPercent, int dyPercent)
{
    const ZoomPercent zoom = GetZoom();
    SetZoom(zoom.x + dxPercent, zoom.y + dyPercent);
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ZoomOut(int dxPercent, int dyPercent)
{
    const ZoomPercent zoom = GetZoom();
    SetZoom(zoom.x - dxPercent, zoom.y - dyPercent);
}

template <class L, class M, class C> QSize CMvcViewport<L, M, C>::ScaleSize(QSize size) const
{
    // A magnitude below 2 becomes 1 so that no extent collapses to 0; the sign stays so
    // that an upward y axis keeps pointing up at every zoom.
    const auto scale = [](int value, float factor) {
        const int scaled = SaturatingTruncate(double(value) * double(factor));
        if (std::abs(std::int64_t(scaled)) < 2)
            return value < 0 ? -1 : 1;
        return scaled;
    };
    return { scale(size.width(), m_zoomScale.x), scale(size.height(), m_zoomScale.y) };
}

} // namespace Common
