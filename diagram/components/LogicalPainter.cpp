#include "diagram/components/LogicalPainter.h"

#include "diagram/core/CGraphicsContext.h"

#include "platform/gdi/GdiDc.h"

LogicalPainter::LogicalPainter(Common::CGraphicsContext* context)
{
    platform::gdi::GdiDc* dc = context != nullptr ? context->GetSafeHdc() : nullptr;
    m_painter = dc != nullptr ? dc->Painter() : nullptr;
    if (m_painter == nullptr)
        return;
    m_painter->save();
    m_painter->setTransform(dc->DeviceTransform());
    m_painter->setRenderHint(QPainter::Antialiasing, true);
}

LogicalPainter::~LogicalPainter()
{
    if (m_painter != nullptr)
        m_painter->restore();
}
