#pragma once

// Scrolling of CMvcViewport. Included by the file that instantiates the template.
#include "diagram/model/CMvcViewport.h"

#include <algorithm>
#include <cstdint>

namespace Common {

namespace viewport_detail {

// The part of `delta` that keeps [start, start + extent] inside the virtual span; the
// low edge wins when the span is the shorter.
inline int ClampScrollDelta(int delta, int start, int extent, int virtualStart, int virtualExtent)
{
    const std::int64_t low = std::min<std::int64_t>(start, std::int64_t(start) + extent);
    const std::int64_t high = std::max<std::int64_t>(start, std::int64_t(start) + extent);
    const std::int64_t virtualLow = std::min<std::int64_t>(virtualStart, std::int64_t(virtualStart) + virtualExtent);
    const std::int64_t virtualHigh = std::max<std::int64_t>(virtualStart, std::int64_t(virtualStart) + virtualExtent);
    std::int64_t d = delta;
    if (high + d > virtualHigh)
        d = virtualHigh - high;
    if (low + d < virtualLow)
        d = virtualLow - low;
    return int(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
}

} // namespace viewport_detail

template <class L, class M, class C> Rect CMvcViewport<L, M, C>::ScrollBy(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return this->GetVisibleLogicalRect();
    const QPoint origin = this->GetLogicalOrigin();
    const QSize size = GetLogicalSize();
    const QPoint virtualOrigin = GetVirtualOrigin();
    const QSize virtualSize = GetVirtualSize();
    dx = viewport_detail::ClampScrollDelta(dx, origin.x(), size.width(), virtualOrigin.x(), virtualSize.width());
    dy = viewport_detail::ClampScrollDelta(dy, origin.y(), size.height(), virtualOrigin.y(), virtualSize.height());
    if (dx != 0 || dy != 0)
        this->SetLogOrigin(origin.x() + dx, origin.y() + dy);
    return this->GetVisibleLogicalRect();
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::CenterOn(int x, int y)
{
    const QPoint origin = this->GetLogicalOrigin();
    const QSize size = GetLogicalSize();
    ScrollBy(x - size.width() / 2 - origin.x(), y - size.height() / 2 - origin.y());
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ScrollLine(int axis, Step step)
{
    const QSize size = GetLogicalSize();
    const int sign = step == Step::Back ? -1 : 1;
    if (axis == 0)
        ScrollBy(sign * (size.width() / 45), 0);
    else if (axis == 1)
        ScrollBy(0, sign * (size.height() / 25));
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ScrollPage(int axis, Step step)
{
    const QSize size = GetLogicalSize();
    const int sign = step == Step::Back ? -1 : 1;
    if (axis == 0)
        ScrollBy(sign * size.width(), 0);
    else if (axis == 1)
        ScrollBy(0, sign * size.height());
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ScrollLineBack(int axis)
{
    ScrollLine(axis, Step::Back);
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ScrollLineForward(int axis)
{
    ScrollLine(axis, Step::Forward);
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ScrollPageBack(int axis)
{
    ScrollPage(axis, Step::Back);
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::ScrollPageForward(int axis)
{
    ScrollPage(axis, Step::Forward);
}

template <class L, class M, class C> QSize CMvcViewport<L, M, C>::GetLogicalMargins()
{
    QSize margins = GetMargins();
    this->DeviceToLogicalSize(margins);
    return margins;
}

template <class L, class M, class C> QPoint CMvcViewport<L, M, C>::GetVirtualOrigin()
{
    const QSize margins = GetLogicalMargins();
    return this->GetLogicalAreaOrigin() - QPoint(margins.width(), margins.height());
}

template <class L, class M, class C> QSize CMvcViewport<L, M, C>::GetVirtualSize()
{
    return this->GetLogicalAreaSize() + 2 * GetLogicalMargins();
}

} // namespace Common
