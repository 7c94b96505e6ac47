#include "diagram/core/GraphicsContexts.h"

#include "capture/printing/CDMeasure.h"

#include <QWidget>

namespace Common {

using platform::gdi::GdiDc;

CWindowGraphicsContextBase::CWindowGraphicsContextBase(QWidget* window)
    : m_window(window)
{
    if (!window)
        return;
    if (window->testAttribute(Qt::WA_WState_InPaintEvent))
        m_dc = std::make_unique<GdiDc>(window);
    else
        m_dc = std::make_unique<GdiDc>(QSize(window->logicalDpiX(), window->logicalDpiY()));
    m_hDC = m_hAttribDC = m_dc.get();
}

CWindowGraphicsContextBase::~CWindowGraphicsContextBase()
{
    if (m_dc)
        ReleaseHandle();
    m_hDC = m_hAttribDC = nullptr;
}

bool CWindowGraphicsContextBase::ReleaseHandle()
{
    const bool held = m_dc != nullptr;
    m_dc.reset();
    m_window = nullptr;
    return held;
}

CMemoryGraphicsContext::CMemoryGraphicsContext(const CGraphicsContext* compatible)
    : m_dc(GdiDc::CreateMemory(compatible ? compatible->GetPixelsPerInch() : ScreenPixelsPerInch()))
{
    m_hDC = m_hAttribDC = m_dc.get();
}

CMemoryGraphicsContext::~CMemoryGraphicsContext()
{
    if (m_dc)
        ReleaseHandle();
    m_hDC = m_hAttribDC = nullptr;
}

bool CMemoryGraphicsContext::ReleaseHandle()
{
    const bool held = m_dc != nullptr;
    m_dc.reset();
    return held;
}

CMetafileGraphicsContext::CMetafileGraphicsContext(const CGraphicsContext* reference)
    : m_picture(std::make_unique<QPicture>())
{
    const QSize ppi = reference ? reference->GetPixelsPerInch() : ScreenPixelsPerInch();
    m_dc = std::make_unique<GdiDc>(m_picture.get());
    // A picture has no resolution of its own; measure as the reference does.
    m_dc->SetMeasuringResolution(ppi);
    m_hDC = m_hAttribDC = m_dc.get();
}

CMetafileGraphicsContext::~CMetafileGraphicsContext()
{
    if (m_dc)
        ReleaseHandle();
    m_hDC = m_hAttribDC = nullptr;
}

bool CMetafileGraphicsContext::ReleaseHandle()
{
    const bool held = m_dc != nullptr;
    m_dc.reset();
    m_picture.reset();
    return held;
}

QPicture CMetafileGraphicsContext::TakePicture()
{
    m_dc.reset(); // ends the recording
    m_hDC = m_hAttribDC = nullptr;
    QPicture picture = m_picture ? *m_picture : QPicture();
    m_picture.reset();
    return picture;
}

} // namespace Common
