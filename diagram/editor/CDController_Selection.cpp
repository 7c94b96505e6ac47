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
    (void)flags;
    (void)x;
    (void)y;
    switch (handler) {
    // The family's handlers go here, one case each.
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
