#include "preview/CVodurirComponent.h"

#include "preview/CImageTrackerComp.h"

#include "diagram/editor/CDController.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "capture/image/CGDib.h"

#include "platform/gdi/GdiDc.h"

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

int CVodurirComponent::GetImageInterpolation(const CGraphicsContext& context) const
{
    return DrawsExactPixels(context) ? CGDib::InterpolationModeNearestNeighbor : CGDib::InterpolationModeDefault;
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

bool CVodurirComponent::OnDoubleClick(void* controller, QPoint)
{
    if (controller == nullptr || IsControlHandleMode())
        return false;
    return static_cast<CDController*>(controller)->BeginControlRectEdit(this) != 0;
}
