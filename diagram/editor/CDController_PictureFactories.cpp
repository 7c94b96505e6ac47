// Placement: the components that pasted and dropped pictures become.
#include "diagram/editor/CDController.h"

#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDMetafileComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/Variant.h"
#include "diagram/view/CDViewport.h"

#include "capture/image/CGDib.h"
#include "capture/printing/CDMeasure.h"

namespace {

constexpr int kMetafileTypeName = 12515;
constexpr int kHundredthsPerMillimetre = 100;

} // namespace

SmartPtr<CDComponent> CDController::CreateImageComponent(const Common::CGDib& image)
{
    Common::CGDib argb(image.GetBitmap());
    if (!argb.ConvertTo32bppARGB())
        return {};
    const SmartPtr<CDImageComponent> component(new CDImageComponent);
    if (component->SetImage(argb) == 0)
        return {};
    return WrapInSymbol(component.Get());
}

SmartPtr<CDComponent> CDController::CreateMetafileComponent(const QByteArray* svg, const QString& fileName)
{
    const SmartPtr<CDMetafileComponent> component(new CDMetafileComponent);
    component->SetVertexCount(4);
    component->SetCorners({ 0, 0, 100, 100 });
    CDRgn region;
    component->RecalcRegion(&region, false);
    if (!component->SetTypeName(kMetafileTypeName))
        return {};
    const int read = svg != nullptr ? component->SetMetafile(*svg) : component->LoadFromFile(fileName);
    if (read == 0)
        return {};
    Common::Rect corners;
    if (const CDRuler* ruler = m_view.GetRuler()) {
        // The frame is in hundredths of a millimetre; the ruler turns millimetres into units.
        const QSize frame = component->GetFrame();
        const auto units = [ruler](int hundredths) {
            float logical = 0;
            ruler->MeasureToLogical(
                CDMeasure(CDMeasureUnit::Millimeters, float(hundredths) / kHundredthsPerMillimetre), logical, true);
            return int(logical);
        };
        corners = { 0, 0, units(frame.width()), units(frame.height()) };
    }
    component->SetCorners(corners);
    ApplyDefaultProperties(component.Get());
    component->SetValue(Common::PROP_LINE_STYLE, Common::Variant::FromInt(0));
    component->SetValue(Common::PROP_FILL_STYLE, Common::Variant::FromInt(0));
    return WrapInSymbol(component.Get());
}
