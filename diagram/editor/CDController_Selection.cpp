// Selection, hover and clicks: the press, hover, click, double-click and marquee handlers.
#include "diagram/editor/CDController.h"

#include "diagram/components/CDComponent.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/shapes/CDClosedCurveComponent.h"
#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/CDLinkComponent.h"

bool CDController::RunSelectionHandler(MouseHandler handler, WParam flags, int x, int y)
{
    switch (handler) {
    case MouseHandler::SelectButtonDownLeft:
        OnSelectButtonDown(flags, x, y, 1);
        return true;
    case MouseHandler::SelectButtonDownRight:
        OnSelectButtonDown(flags, x, y, 2);
        return true;
    case MouseHandler::Hover:
        OnHover(flags, x, y);
        return true;
    case MouseHandler::ClickSelect:
        OnClickSelect(flags, x, y);
        return true;
    case MouseHandler::SelectDoubleClick:
        OnSelectDoubleClick(flags, x, y);
        return true;
    case MouseHandler::MarqueeStartThenDrag:
        OnMarqueeStart(flags, x, y);
        OnMarqueeDrag(flags, x, y);
        return true;
    case MouseHandler::MarqueeDrag:
        OnMarqueeDrag(flags, x, y);
        return true;
    case MouseHandler::MarqueeEnd:
        OnMarqueeEnd(flags, x, y);
        return true;
    case MouseHandler::SnapPointHover:
        OnSnapPointHover(flags, x, y);
        return true;
    default:
        return false;
    }
}

bool CDController::IsLineShape(CDComponent* component) const
{
    if (dynamic_cast<CDLineComponent*>(component) != nullptr || dynamic_cast<CDLinkComponent*>(component) != nullptr)
        return true;
    return dynamic_cast<CDCurveComponent*>(component) != nullptr
        && dynamic_cast<CDClosedCurveComponent*>(component) == nullptr;
}

bool CDController::CanEditControlPoints(CDComponent* component) const
{
    if (component == nullptr)
        return false;
    const auto* edit = dynamic_cast<const CDEditProperties*>(component->FindProperty(Common::PROP_EDIT, false));
    return edit != nullptr && edit->IsVertexEditAllowed() && (IsLineShape(component) || component->HasVertexHandles());
}

bool CDController::CanShowControlPoints(CDComponent* component) const
{
    if (component == nullptr || IsLayerLocked(component))
        return false;
    return IsLineShape(component) || (CanEditControlPoints(component) && m_controlPointsMode != 0);
}

bool CDController::IsLayerLocked(const CDComponent* component)
{
    int flags = 0;
    return component->GetIntValue(Common::PROP_LAYER_FLAGS, &flags) && (flags & 4) != 0;
}

CDComponent* CDController::GetLastSelected() const
{
    return m_selection.GetSize() > 0 ? m_selection.Items().back() : nullptr;
}
