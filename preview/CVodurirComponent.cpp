#include "preview/CVodurirComponent.h"

#include "preview/CImageTrackerComp.h"

#include "diagram/components/LogicalPainter.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "capture/image/CGDib.h"

#include "platform/gdi/GdiDc.h"

#include <array>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
const QString kScreenShot = QStringLiteral("ScreenShot");

} // namespace

const platform::RuntimeClass CVodurirComponent::s_runtimeClass("CVodurirComponent", kSchema, true,
    &CDImageComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CVodurirComponent>);

void CVodurirComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema;
    } else {
        qint32 schema = 0;
        archive >> schema;
    }
    CDImageComponent::Serialize(archive);
}

CDComponent* CVodurirComponent::Clone() const
{
    return new CVodurirComponent(*this);
}

int CVodurirComponent::LoadImage(const CGDib* image)
{
    if (image == nullptr || image->GetBitmap().width() <= 0 || image->GetBitmap().height() <= 0)
        return 0;
    if (SetImage(*image) == 0)
        return 0;
    m_captureImage = image;
    SetStringValue(PROP_TYPE, kScreenShot);
    SetName(kScreenShot);
    return 1;
}

bool DrawsExactPixels(const CGraphicsContext& context)
{
    const platform::gdi::GdiDc* dc = context.GetSafeHdc();
    if (dc == nullptr || dc != context.GetAttribDC() || context.IsPrinting())
        return false;
    const platform::gdi::Mapping& mapping = dc->GetMapping();
    const int window = mapping.GetWindowExt().width();
    if (window == 0)
        return false;
    const int zoom = mapping.GetViewportExt().width() * 100 / window;
    return zoom == 100 || zoom >= 200;
}

void CVodurirComponent::OnDraw(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain()) {
        if (context->GetSafeHdc() != nullptr)
            context->GetSafeHdc()->Polygon(m_world.data(), int(m_world.size()));
        return;
    }
    const CDImageEntry* entry = GetImageEntry();
    if (entry == nullptr || m_world.size() < 4)
        return;
    const LogicalPainter painter(context);
    if (painter.Get() == nullptr)
        return;
    const std::array<QPointF, 4> corners
        = { QPointF(m_world[0]), QPointF(m_world[1]), QPointF(m_world[2]), QPointF(m_world[3]) };
    const int interpolation
        = DrawsExactPixels(*context) ? CGDib::InterpolationModeNearestNeighbor : CGDib::InterpolationModeDefault;
    entry->GetImage().DrawTransformed(*painter.Get(), corners, interpolation);
}

CDComponent* CVodurirComponent::CreateTracker()
{
    const Rect& control = GetControlRect();
    if (control.Width() <= 0 || control.Height() <= 0)
        return nullptr;
    SmartPtr<CImageTrackerComp> tracker(new CImageTrackerComp);
    if (tracker->Create(control) == 0)
        return nullptr;
    tracker->SetBoundingRect(GetBounds());
    CImageTrackerComp* referenced = tracker.Get();
    referenced->AddRef();
    return referenced;
}
