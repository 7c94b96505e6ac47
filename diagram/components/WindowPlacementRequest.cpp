#include "diagram/components/WindowPlacementRequest.h"

#include <QWidget>

WindowPlacementRequest::WindowPlacementRequest(QWidget* window)
    : QObject(window)
    , m_window(window)
{ }

void WindowPlacementRequest::Request(const QRect& geometry, bool show)
{
    const bool pending = m_geometry.has_value();
    m_geometry = geometry;
    m_show = show;
    if (!pending)
        QMetaObject::invokeMethod(this, &WindowPlacementRequest::Apply, Qt::QueuedConnection);
}

void WindowPlacementRequest::Apply()
{
    if (!m_geometry)
        return;
    m_window->setGeometry(*m_geometry);
    if (m_show)
        m_window->show();
    m_geometry.reset();
    m_show = false;
}
