#include "diagram/model/MvcVisualPart.h"

#include "diagram/components/RectFunctions.h"
#include "diagram/model/ILogCoordinates.h"
#include "diagram/model/IZoom.h"

#include <QWidget>

namespace Common {

namespace {

// Edges given backwards are swapped first, so the exclusive edges stay exclusive.
QRect ToQRect(Rect rect)
{
    NormalizeRect(&rect);
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

void MvcVisualPart::PrepareDC(CGraphicsContext* context)
{
    if (context == nullptr)
        return;
    const QPoint deviceOrigin = GetOrigin();
    context->SetViewportOrg(deviceOrigin.x(), deviceOrigin.y());
    if (auto* coordinates = QueryFacet<ILogCoordinates>(this)) {
        const QPoint logicalOrigin = coordinates->GetLogicalOrigin();
        context->SetWindowOrg(logicalOrigin.x(), logicalOrigin.y());
        context->SetMapMode(coordinates->GetMapMode());
        const QSize window = coordinates->GetWindowExt();
        const QSize viewport = coordinates->GetViewportExt();
        context->SetWindowExt(window.width(), window.height());
        context->SetViewportExt(viewport.width(), viewport.height());
    } else {
        context->SetMapMode(platform::gdi::MM_TEXT);
    }
    auto* zoom = QueryFacet<IZoom>(this);
    const HDC attributes = context->GetAttribDC();
    if (zoom == nullptr || attributes == nullptr)
        return;
    context->SetMapMode(platform::gdi::MM_ANISOTROPIC);
    const QSize window = zoom->ScaleSize(attributes->GetMapping().GetWindowExt());
    const QSize viewport = attributes->GetMapping().GetViewportExt();
    context->SetWindowExt(window.width(), window.height());
    context->SetViewportExt(viewport.width(), viewport.height());
}

void MvcVisualPart::InvalidateDeviceRect(const Rect& rect, bool)
{
    if (!m_window)
        return;
    const QRect area = ToQRect(rect);
    if (area.isEmpty())
        return;
    m_pendingUpdate += area;
    m_window->update(area);
}

void MvcVisualPart::ValidateDeviceRect(const Rect& rect)
{
    if (m_window)
        m_pendingUpdate -= ToQRect(rect);
}

bool MvcVisualPart::GetUpdateRect(Rect& rect, bool)
{
    if (!m_window || m_pendingUpdate.isEmpty()) {
        rect = {};
        return false;
    }
    const QRect box = m_pendingUpdate.boundingRect();
    rect = { box.left(), box.top(), box.right() + 1, box.bottom() + 1 };
    return true;
}

void MvcVisualPart::UpdateWindow()
{
    if (m_window && !m_pendingUpdate.isEmpty())
        m_window->repaint(m_pendingUpdate);
}

} // namespace Common
