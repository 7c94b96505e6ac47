// The cursor the mouse shows over handles, vertices and components, and in the
// snap-point tool.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditPermissions.h"
#include "diagram/editor/EditorCursorIds.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

using namespace Common;
using namespace editpermissions;

namespace {

// The size cursor of a handle, numbered clockwise from the top-left corner. With the y
// axis pointing up the diagonals swap.
int SizeCursorFor(int handle, bool yUp)
{
    switch (handle) {
    case 0:
    case 4:
        return yUp ? CDController::IDC_SIZENESW : CDController::IDC_SIZENWSE;
    case 2:
    case 6:
        return yUp ? CDController::IDC_SIZENWSE : CDController::IDC_SIZENESW;
    case 1:
    case 5:
        return CDController::IDC_SIZENS;
    default:
        return CDController::IDC_SIZEWE;
    }
}

} // namespace

void CDController::OnHover(WParam flags, int x, int y)
{
    QPoint logical(x, y);
    m_view.DPtoLPPoints(&logical, 1);
    if (CDComponent* ctrlRect = m_ctrlRectComponent.Get()) {
        if (HoverHandle(flags, logical.x(), logical.y()))
            return;
        const Rect& inner = ctrlRect->GetControlRect();
        const bool inside = logical.x() >= inner.left && logical.x() <= inner.right && logical.y() >= inner.top
            && logical.y() <= inner.bottom;
        SetCursorById(inside ? kCursorMove : IDC_ARROW);
        return;
    }
    if (HoverHandle(flags, logical.x(), logical.y()) || HoverControlPoint(flags, logical.x(), logical.y())
        || HoverComponent(flags, logical.x(), logical.y()))
        return;
    SetCursorById(m_state == STATE_ROTATE_TOOL ? kCursorRotateTool
            : m_state == STATE_FORMAT_PAINTER  ? kCursorPainter
                                               : IDC_ARROW);
}

bool CDController::HoverHandle(WParam flags, int x, int y)
{
    CDModel* model = GetDrawing();
    if (!IsEditMode() || (m_state != STATE_POINTER && m_state != STATE_ROTATE_TOOL))
        return false;
    int index = -1;
    quint16 kind = 0;
    CDComponent* component = m_view.HitTestHandle({ x, y }, &index, &kind);
    if (component == nullptr)
        return false;
    m_hoveredHandle = index;
    const int pressed = (flags & MK_LBUTTON) != 0 ? 1 : 0;
    if (kind == 2) {
        SetCursorById(kCursorControlHandle + pressed);
        return true;
    }
    if (CanShowControlPoints(component) && BothAllow(component, model, VertexEditAllowed)) {
        const bool deletes = (flags & MK_CONTROL) != 0 && component->CanDeleteVertex();
        SetCursorById(deletes ? kCursorDeleteVertex : kCursorVertex + pressed);
        return true;
    }
    if (BothAllow(component, model, ScaleAllowed) && !IsLayerLocked(component)) {
        if (index <= 7)
            SetCursorById(SizeCursorFor(index, m_view.GetYDirection() < 0));
        return true;
    }
    return false;
}

bool CDController::HoverControlPoint(WParam flags, int x, int y)
{
    CDModel* model = GetDrawing();
    if ((flags & MK_CONTROL) == 0 || !IsEditMode())
        return false;
    int segment = -1;
    CDComponent* component = m_view.HitTestVertex({ x, y }, &segment);
    if (component == nullptr || !CanShowControlPoints(component) || !BothAllow(component, model, VertexEditAllowed))
        return false;
    SetCursorById(kCursorInsertVertex);
    return true;
}

bool CDController::HoverComponent(WParam, int x, int y)
{
    CDModel* model = GetDrawing();
    if (!IsEditMode())
        return false;
    CDComponent* component = m_view.HitTestComponent({ x, y });
    if (component == nullptr || IsLayerLocked(component))
        return false;
    if (m_state == STATE_POINTER) {
        if (!BothAllow(component, model, MoveAllowed))
            return false;
        SetCursorById(component->HasHyperlink() ? kCursorHyperlink : kCursorMove);
        return true;
    }
    if (m_state == STATE_FORMAT_PAINTER) {
        SetCursorById(kCursorPainterOver);
        return true;
    }
    if (!BothAllow(component, model, RotateAllowed))
        return false;
    SetCursorById(kCursorRotateOver);
    return true;
}

void CDController::OnSnapPointHover(WParam flags, int x, int y)
{
    QPoint logical(x, y);
    m_view.DPtoLPPoints(&logical, 1);
    if (dynamic_cast<CDCirclePort*>(m_view.FindPortAt(m_portHitRadius, false, logical)) != nullptr) {
        SetCursorById((flags & MK_CONTROL) != 0 ? kCursorSnapPointDelete : kCursorSnapPoint);
        return;
    }
    SetCursorById(SnapPointOwnerAt(logical) != nullptr ? kCursorSnapOverSymbol : kCursorSnapTool);
}
