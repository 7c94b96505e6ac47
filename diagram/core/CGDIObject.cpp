#include "diagram/core/CGDIObject.h"

#include "capture/printing/CDMeasure.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/SaturatingCast.h"

#include <QImage>

namespace Common {

using namespace platform::gdi;

CGDIObject& CGDIObject::operator=(CGDIObject&& other) noexcept
{
    if (this != &other) {
        const bool owned = other.IsOwned();
        Attach(other.Detach(), owned);
    }
    return *this;
}

CGDIObject::~CGDIObject()
{
    if (m_owned && m_handle)
        DeleteHandle();
}

bool CGDIObject::DeleteHandle()
{
    if (!m_handle)
        return false;
    const HGDIOBJ handle = std::exchange(m_handle, 0);
    m_owned = false;
    if ((handle & kStockBit) != 0)
        return true;
    // A bitmap still drawn into by a memory context goes when the context lets it go.
    return DeleteObjectWhenDeselected(handle);
}

CGDIPen::CGDIPen(int style, int width, COLORREF color)
    : CGDIObject(CreatePen(style, width, color), true)
{
}

CGDIBrush::CGDIBrush(COLORREF color)
    : CGDIObject(CreateSolidBrush(color), true)
{
}

bool CGDIBitmap::CreateCompatibleBitmap(CGraphicsContext* context, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.fill(Qt::black);
    const QSize ppi = context ? context->GetPixelsPerInch() : ScreenPixelsPerInch();
    image.setDotsPerMeterX(SaturatingRound(ppi.width() / 0.0254));
    image.setDotsPerMeterY(SaturatingRound(ppi.height() / 0.0254));
    Attach(CreateBitmap(image), true);
    return true;
}

} // namespace Common
