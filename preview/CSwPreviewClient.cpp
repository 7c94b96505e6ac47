#include "preview/CSwPreviewClient.h"

#include "preview/CSwViewport.h"

#include "platform/kit/VisualManager.h"

#include <QPainter>
#include <QResizeEvent>

CSwPreviewClient::CSwPreviewClient(QWidget* parent)
    : QWidget(parent)
{
    setProperty("controlId", kControlId);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSwPreviewClient::SetViewport(CSwViewport* viewport)
{
    m_viewport = viewport;
    if (m_viewport != nullptr)
        m_viewport->setParent(this);
}

void CSwPreviewClient::SetTopEdgeShown(bool shown)
{
    if (std::exchange(m_topEdgeShown, shown) == shown)
        return;
    // Before its first resize the client has Qt's placeholder size, and the view's
    // initial update would fit the capture to that; the first resize lays it out.
    if (!m_lastSize.isEmpty()) {
        m_lastSize = {};
        OnSize(size());
    }
    update();
}

QRect CSwPreviewClient::ViewRect() const
{
    return rect().adjusted(1, m_topEdgeShown ? 1 : 0, -1, -1);
}

void CSwPreviewClient::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(event->size());
}

void CSwPreviewClient::OnSize(QSize size)
{
    if (m_viewport == nullptr || size == m_lastSize || size.isEmpty())
        return;
    m_lastSize = size;
    // Rendered once, when the view has its size, bars, margins and zoom.
    m_viewport->SetPaintingEnabled(false);
    const QRect area = ViewRect();
    m_viewport->setGeometry(area);
    m_viewport->SetViewportRect({ 0, 0, area.width(), area.height() });
    if (!m_viewport->IsInitialised()) {
        m_viewport->OnInitialUpdate();
        m_viewport->SetInitialised(true);
    } else if (m_viewport->KeepsStartZoom()) {
        m_viewport->ApplyStartZoom();
    }
    m_viewport->SetPaintingEnabled(true);
    m_viewport->Invalidate(true, false);
    m_viewport->show();
}

void CSwPreviewClient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(platform::kit::visualManager().colors().shadow);
    painter.setBrush(Qt::NoBrush);
    // The top edge lies above the client area under an expanded ribbon.
    painter.drawRect(QRect(0, m_topEdgeShown ? 0 : -1, width() - 1, height() - (m_topEdgeShown ? 1 : 0)));
}
