#include "diagram/model/MvcVisualPart.h"

namespace Common {

MvcVisualPart::DC::DC(MvcVisualPart& part, int flags, Objects objects)
    : CClientGraphicsContext(part.GetWnd())
{
    if (GetSafeHdc() == nullptr)
        return;
    if (objects == Objects::Record) {
        // Selecting a stock object hands back what was selected; put that back at once.
        m_pen = SelectStockObject(platform::gdi::BLACK_PEN).GetHandle();
        SelectObject(CGDIPen(m_pen, false));
        m_brush = SelectStockObject(platform::gdi::NULL_BRUSH).GetHandle();
        SelectObject(CGDIBrush(m_brush, false));
        m_font = SelectStockObject(platform::gdi::SYSTEM_FONT).GetHandle();
        SelectObject(CGDIFont(m_font, false));
        m_recorded = true;
    }
    if (flags & kApplyMapping)
        part.PrepareDC(this);
}

MvcVisualPart::DC::~DC()
{
    if (!m_recorded || GetSafeHdc() == nullptr)
        return;
    SelectObject(CGDIPen(m_pen, false));
    SelectObject(CGDIBrush(m_brush, false));
    SelectObject(CGDIFont(m_font, false));
}

} // namespace Common
