#include "details/editors/CShadowPreviewCtrl.h"

#include "app/settings/ColorRef.h"
#include "details/editors/EditorPainting.h"

#include <QPainter>

CShadowPreviewCtrl::CShadowPreviewCtrl(QWidget* parent)
    : QFrame(parent)
{ }

void CShadowPreviewCtrl::Render()
{
    if (!m_sample.IsValid())
        return;
    m_rendered.CopyFrom(m_sample);
    m_rendered.ApplyDropShadow(nullptr, nullptr, QColor(colorRefToRgb(m_params.color)), m_params.opacity, m_params.size,
        m_params.enlarge, m_params.blur, m_params.angle, m_params.distance);
}

void CShadowPreviewCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_grid)
        FillTransparencyGrid(painter, rect());
    else
        painter.fillRect(rect(), m_background);
    if (!m_rendered.IsValid())
        return;
    const QImage& picture = m_rendered.GetBitmap();
    painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
}
