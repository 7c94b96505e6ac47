#include "details/editors/CWatermarkPreviewCtrl.h"

#include "app/DrawingHelpers.h"
#include "details/editors/EditorPainting.h"

#include <QPainter>

CWatermarkPreviewCtrl::CWatermarkPreviewCtrl(QWidget* parent)
    : QFrame(parent)
{ }

void CWatermarkPreviewCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_grid)
        FillTransparencyGrid(painter, rect());
    else
        painter.fillRect(rect(), Qt::white);
    if (m_format)
        DrawFormattedText(painter, m_text, QRectF(rect()), *m_format, m_brush);
}
