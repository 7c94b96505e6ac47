#include "diagram/components/CDMarkerComponent.h"

#include "diagram/components/SelectionHandleSize.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include <QBrush>

#include <optional>

using namespace Common;
using platform::Archive;
namespace gdi = platform::gdi;

namespace {

constexpr qint32 kSchema = 1;
constexpr gdi::COLORREF kYellow = 0x00FFFF;
constexpr int kFillAlpha = 0x20;
constexpr quint32 kLineThemeColor = 4;

} // namespace

const platform::RuntimeClass CDMarkerComponent::s_runtimeClass("CDMarkerComponent", kSchema, true,
    &CDRectComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDMarkerComponent>);

template <>
const platform::RuntimeClass CDRedMarkerComp::s_runtimeClass("CDRedMarkerComp", kSchema, true,
    &CDMarkerComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDRedMarkerComp>);
template <>
const platform::RuntimeClass CDBrightGreenMarkerComp::s_runtimeClass("CDBrightGreenMarkerComp", kSchema, true,
    &CDMarkerComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDBrightGreenMarkerComp>);
template <>
const platform::RuntimeClass CDTurquoiseMarkerComp::s_runtimeClass("CDTurquoiseMarkerComp", kSchema, true,
    &CDMarkerComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDTurquoiseMarkerComp>);
template <>
const platform::RuntimeClass CDPinkMarkerComp::s_runtimeClass("CDPinkMarkerComp", kSchema, true,
    &CDMarkerComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDPinkMarkerComp>);
template <>
const platform::RuntimeClass CDBlueMarkerComp::s_runtimeClass("CDBlueMarkerComp", kSchema, true,
    &CDMarkerComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDBlueMarkerComp>);

CDMarkerComponent::CDMarkerComponent()
    : CDMarkerComponent(kYellow)
{ }

CDMarkerComponent::CDMarkerComponent(gdi::COLORREF color)
    : m_markerColor(color)
{
    RemoveProperty(PROP_SHADOW);
}

void CDMarkerComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema << qint32(m_markerColor);
    } else {
        qint32 version = 0;
        qint32 color = 0;
        archive >> version >> color;
        m_markerColor = gdi::COLORREF(color);
    }
    CDRectComponent::Serialize(archive);
}

CDComponent* CDMarkerComponent::Clone() const
{
    auto* clone = new CDMarkerComponent(m_markerColor);
    clone->CopyFrom(*this);
    return clone;
}

void CDMarkerComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDComponent::SetDefaultProperties(values);
    CDFillProperties fill;
    fill.SetFillStyle(1);
    fill.SetFillColor(m_markerColor);
    SetProperty(fill);
    CDLineProperties line;
    line.SetLineColor(kLineThemeColor);
    // (2 × small-icon width) ÷ 16 points: half a selection handle.
    line.SetLineWidth(SelectionHandleSize().width() / 2);
    line.SetLineStyle(0);
    SetProperty(line);
}

void CDMarkerComponent::OnDraw(CGraphicsContext* context)
{
    // The Fill colour at a fixed low opacity, whatever its style says.
    std::optional<QBrush> marker;
    if (const auto* fill = dynamic_cast<const CDFillProperties*>(FindProperty(PROP_FILL, false))) {
        const gdi::COLORREF color
            = MapThemeColor(dynamic_cast<const IThemeIndexSource*>(GetModel()), fill->GetFillColor());
        marker = QBrush(QColor(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color), kFillAlpha));
    }
    const QBrush* passBrush = context->GetFillBrush();
    context->SetFillBrush(marker ? &*marker : nullptr);
    CD2DShapeComponent::OnDraw(context);
    context->SetFillBrush(passBrush);
}
