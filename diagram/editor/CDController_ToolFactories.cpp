// Drawing tools: the factories of the shapes they make.
#include "diagram/editor/CDController.h"

#include "diagram/components/CD2DShapeComponent.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/Variant.h"
#include "diagram/shapes/CD1DShapeComponent.h"
#include "diagram/shapes/CDClosedCurveComponent.h"
#include "diagram/shapes/CDEllipseComponent.h"
#include "diagram/shapes/CDPolygonComponent.h"
#include "diagram/shapes/CDTextBlockComponent.h"
#include "diagram/view/CDViewport.h"

#include "platform/Archive.h"

namespace {

// A new shape of the pending class when one is set, else of `shapeClass`; null when the
// class makes something else. `typeNameId` gets the pending type name's id (0 for none).
// The pending class is used once: it is cleared before anything can fail.
template <class Shape>
SmartPtr<Shape> CreatePendingOr(const platform::RuntimeClass* shapeClass, const platform::RuntimeClass*& pending,
    int& pendingTypeNameId, int* typeNameId)
{
    const platform::RuntimeClass* used = pending != nullptr ? pending : shapeClass;
    *typeNameId = pending != nullptr ? pendingTypeNameId : 0;
    pending = nullptr;
    pendingTypeNameId = 0;
    platform::Serializable* made = used != nullptr && used->create != nullptr ? used->create() : nullptr;
    auto* shape = dynamic_cast<Shape*>(made);
    if (shape == nullptr) {
        delete made;
        return {};
    }
    return SmartPtr<Shape>(shape);
}

} // namespace

void CDController::SetPendingClass(const platform::RuntimeClass* shapeClass, int typeNameId)
{
    m_pendingClass = shapeClass;
    m_pendingTypeNameId = typeNameId;
}

SmartPtr<CDComponent> CDController::WrapInSymbol(CDComponent* component)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent);
    symbol->ResetCenterPort();
    symbol->SetType(component->GetTypeName());
    if (!symbol->AppendChild(component))
        return {};
    CDRgn region;
    symbol->RecalcRegion(&region, false);
    return symbol.Get();
}

SmartPtr<CDComponent> CDController::CreateRectangle(int left, int top, int right, int bottom)
{
    const SmartPtr<CDComponent> rect(new CDRectComponent);
    if (rect->Create({ left, top, right, bottom }) == 0)
        return {};
    ApplyDefaultProperties(rect.Get());
    return WrapInSymbol(rect.Get());
}

SmartPtr<CDComponent> CDController::CreateEllipse(const Common::Rect& rect)
{
    const SmartPtr<CDComponent> ellipse(new CDEllipseComponent);
    if (ellipse->Create(rect) == 0)
        return {};
    ApplyDefaultProperties(ellipse.Get());
    return WrapInSymbol(ellipse.Get());
}

SmartPtr<CDComponent> CDController::CreateTextBox(const QString* text, int left, int top, int right, int bottom)
{
    // The text is measured as the view's window shows it.
    CDViewport::DC dc(m_view, 0);
    m_view.PrepareDC(&dc, false);
    const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent);
    if (text != nullptr)
        block->SetValue(Common::PROP_TEXT, Common::Variant::FromString(*text));
    const bool fitted = left == right && top == bottom ? block->AutoSize(left, top, &dc)
                                                       : block->SetFrame({ left, top, right, bottom }, &dc);
    if (!fitted)
        return {};
    ApplyDefaultProperties(block.Get());
    block->SetValue(Common::PROP_AUTOSIZE, Common::Variant::FromInt(1));
    // A new text box ends control-rectangle mode.
    EndControlRectEdit();
    return WrapInSymbol(block.Get());
}

SmartPtr<CDComponent> CDController::CreateShapeFromPoints(
    const std::vector<QPoint>& points, const platform::RuntimeClass* shapeClass)
{
    int typeNameId = 0;
    const SmartPtr<CD1DShapeComponent> shape
        = CreatePendingOr<CD1DShapeComponent>(shapeClass, m_pendingClass, m_pendingTypeNameId, &typeNameId);
    if (!shape)
        return {};
    shape->SetPoints(points);
    if (typeNameId != 0)
        shape->SetTypeName(typeNameId);
    return shape.Get();
}

SmartPtr<CDComponent> CDController::CreateClosedShapeFromPoints(
    const std::vector<QPoint>& points, const platform::RuntimeClass* shapeClass)
{
    int typeNameId = 0;
    const SmartPtr<CD2DShapeComponent> shape
        = CreatePendingOr<CD2DShapeComponent>(shapeClass, m_pendingClass, m_pendingTypeNameId, &typeNameId);
    if (!shape || shape->SetPoints(&points) == 0)
        return {};
    if (typeNameId != 0)
        shape->SetTypeName(typeNameId);
    ApplyDefaultProperties(shape.Get());
    if (m_wrapClosedShapes == 0)
        return shape.Get();
    if (SmartPtr<CDComponent> symbol = WrapInSymbol(shape.Get()))
        return symbol;
    return shape.Get();
}

SmartPtr<CDComponent> CDController::CreatePolygon(const std::vector<QPoint>& points)
{
    return CreateClosedShapeFromPoints(points, &CDPolygonComponent::s_runtimeClass);
}

SmartPtr<CDComponent> CDController::CreateClosedCurve(const std::vector<QPoint>& points)
{
    return CreateClosedShapeFromPoints(points, &CDClosedCurveComponent::s_runtimeClass);
}
