#include "program/DiagramClasses.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/commands/CDComponentTracker.h"
#include "diagram/components/CD2DShapeComponent.h"
#include "diagram/components/CDBkgndComponent.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDControlComponent.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDImageEntry.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDLinkLabelComponent.h"
#include "diagram/components/CDMarkerComponent.h"
#include "diagram/components/CDMetafileComponent.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/CDRulerComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextComponent.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/CDWndComponent.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillPattern.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLayer.h"
#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/CDThemeColors.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CD1DShapeComponent.h"
#include "diagram/shapes/CDArrowComponent.h"
#include "diagram/shapes/CDArrowLinkShape.h"
#include "diagram/shapes/CDBezierLinkShape.h"
#include "diagram/shapes/CDClosedCurveComponent.h"
#include "diagram/shapes/CDClosedCurveDesigns.h"
#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDCurveLinkShape.h"
#include "diagram/shapes/CDEllipseComponent.h"
#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/CDLineLinkShape.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDOrthogonalLinkShape.h"
#include "diagram/shapes/CDPolyLineComponent.h"
#include "diagram/shapes/CDPolygonComponent.h"
#include "diagram/shapes/CDTextBlockComponent.h"
#include "diagram/shapes/CDTextBoxComponent.h"

#include <array>

namespace {

const std::array kClasses = {
    &CD1DShapeComponent::s_runtimeClass,
    &CD2DShapeComponent::s_runtimeClass,
    &CDArrowComponent::s_runtimeClass,
    &CDArrowLinkShape::s_runtimeClass,
    &CDBezierLinkShape::s_runtimeClass,
    &CDBkgndComponent::s_runtimeClass,
    &CDBlueMarkerComp::s_runtimeClass,
    &CDBoolProperty::s_runtimeClass,
    &CDBrightGreenMarkerComp::s_runtimeClass,
    &CDButtonComponent::s_runtimeClass,
    &CDCirclePort::s_runtimeClass,
    &CDClosedCurveComponent::s_runtimeClass,
    &CDCloudComponent::s_runtimeClass,
    &CDComponent::s_runtimeClass,
    &CDComponentPosition::s_runtimeClass,
    &CDComponentSetTracker::s_runtimeClass,
    &CDComponentTracker::s_runtimeClass,
    &CDConnection::s_runtimeClass,
    &CDControlComponent::s_runtimeClass,
    &CDCurveComponent::s_runtimeClass,
    &CDCurveLinkShape::s_runtimeClass,
    &CDDWordProperty::s_runtimeClass,
    &CDEditComponent::s_runtimeClass,
    &CDEditProperties::s_runtimeClass,
    &CDEllipseComponent::s_runtimeClass,
    &CDEmptyEllipseComponent::s_runtimeClass,
    &CDEmptyRectComponent::s_runtimeClass,
    &CDEndpointProperty::s_runtimeClass,
    &CDFillPattern::s_runtimeClass,
    &CDFillProperties::s_runtimeClass,
    &CDFontProperties::s_runtimeClass,
    &CDGroupComponent::s_runtimeClass,
    &CDHeartComponent::s_runtimeClass,
    &CDImageComponent::s_runtimeClass,
    &CDImageEntry::s_runtimeClass,
    &CDIntProperty::s_runtimeClass,
    &CDLabelComponent::s_runtimeClass,
    &CDLayer::s_runtimeClass,
    &CDLineArrowComponent::s_runtimeClass,
    &CDLineComponent::s_runtimeClass,
    &CDLineDoubleArrowComponent::s_runtimeClass,
    &CDLineLinkShape::s_runtimeClass,
    &CDLineOrientation::s_runtimeClass,
    &CDLineProperties::s_runtimeClass,
    &CDLinkComponent::s_runtimeClass,
    &CDLinkLabelComponent::s_runtimeClass,
    &CDListBoxComponent::s_runtimeClass,
    &CDMarkerComponent::s_runtimeClass,
    &CDMetafileComponent::s_runtimeClass,
    &CDModel::s_runtimeClass,
    &CDOrientationProperties::s_runtimeClass,
    &CDOrthogonalLinkShape::s_runtimeClass,
    &CDPinkMarkerComp::s_runtimeClass,
    &CDPointComponent::s_runtimeClass,
    &CDPolyLineComponent::s_runtimeClass,
    &CDPolygonComponent::s_runtimeClass,
    &CDPortComponent::s_runtimeClass,
    &CDProperty::s_runtimeClass,
    &CDPropertySetContainer::s_runtimeClass,
    &CDPureTextBoxComponent::s_runtimeClass,
    &CDRectComponent::s_runtimeClass,
    &CDRedMarkerComp::s_runtimeClass,
    &CDRichEditComponent::s_runtimeClass,
    &CDRulerComponent::s_runtimeClass,
    &CDShadowProperties::s_runtimeClass,
    &CDStringProperty::s_runtimeClass,
    &CDStyle::s_runtimeClass,
    &CDSymbolComponent::s_runtimeClass,
    &CDTextBlockComponent::s_runtimeClass,
    &CDTextBoxComponent::s_runtimeClass,
    &CDTextComponent::s_runtimeClass,
    &CDThemeColors::s_runtimeClass,
    &CDTransform::s_runtimeClass,
    &CDTurquoiseMarkerComp::s_runtimeClass,
    &CDWndComponent::s_runtimeClass,
};

} // namespace

std::span<const platform::RuntimeClass* const> DiagramClasses()
{
    return kClasses;
}
