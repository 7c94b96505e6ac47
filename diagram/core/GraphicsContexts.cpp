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
        AttachOwnedDC(std::make_unique<GdiDc>(window));
    else
        AttachOwnedDC(std::make_unique<GdiDc>(QSize(window->logicalDpiX(), window->logicalDpiY())));
}

CWindowGraphicsContextBase::~CWindowGraphicsContextBase() { ReleaseOwnedDC(); }

bool CWindowGraphicsContextBase::ReleaseHandle()
{
    m_window = nullptr;
    return ReleaseOwnedDC();
}

CMemoryGraphicsContext::CMemoryGraphicsContext(const CGraphicsContext* compatible)
{
    AttachOwnedDC(GdiDc::CreateMemory(compatible ? compatible->GetPixelsPerInch() : ScreenPixelsPerInch()));
}

CMemoryGraphicsContext::~CMemoryGraphicsContext() { ReleaseOwnedDC(); }

bool CMemoryGraphicsContext::ReleaseHandle() { return ReleaseOwnedDC(); }

CMetafileGraphicsContext::CMetafileGraphicsContext(const CGraphicsContext* reference)
    : m_picture(std::make_unique<QPicture>())
{
    auto dc = std::make_unique<GdiDc>(m_picture.get());
    // A picture has no resolution of its own; measure as the reference does.
    dc->SetMeasuringResolution(reference ? reference->GetPixelsPerInch() : ScreenPixelsPerInch());
    AttachOwnedDC(std::move(dc));
}

// The recording ends before the picture it writes into goes.
CMetafileGraphicsContext::~CMetafileGraphicsContext() { ReleaseHandle(); }

bool CMetafileGraphicsContext::ReleaseHandle()
{
    const bool held = ReleaseOwnedDC();
    m_picture.reset();
    return held;
}

QPicture CMetafileGraphicsContext::TakePicture()
{
    ReleaseOwnedDC(); // ends the recording
    QPicture picture = m_picture ? *m_picture : QPicture();
    m_picture.reset();
    return picture;
}

} // namespace Common
