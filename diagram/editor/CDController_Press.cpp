// Presses, clicks and double-clicks in the selection states, vertex insertion and the
// format painter.
#include "diagram/editor/CDController.h"
#include "diagram/editor/ViewMappingOf.h"

#include "diagram/editor/ClickSelection.h"
#include "diagram/editor/EditPermissions.h"
#include "diagram/editor/SegmentFoot.h"
#include "diagram/editor/EditorCursorIds.h"

#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/IODVertices.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/view/CDViewport.h"

using namespace Common;
using namespace editpermissions;

namespace {

constexpr quint32 kFullChangeMask = 0xFFFF;
// What the format painter copies, in this order; the font goes through a font command.
constexpr int kPaintedProperties[] = { PROP_LINE, PROP_FILL, PROP_SHADOW, PROP_FONT, PROP_HORZ_ALIGN, PROP_VERT_ALIGN,
    PROP_WORDBREAK, PROP_MULTILINE, PROP_AUTOSIZE, PROP_FONT_COLOR };

} // namespace

void CDController::OnSelectButtonDown(WParam flags, int x, int y, int button)
{
    if (IgnoreSelectClick())
        return;
    EndTextEdit();
    QPoint logical(x, y);
    m_view.DPtoLPPoints(&logical, 1);
    const bool left = button == 1;
    bool marqueeMayFollow = true;

    if (CDComponent* ctrlRect = m_ctrlRectComponent.Get()) {
        if (BeginHandleDrag(flags, logical.x(), logical.y(), button))
            return;
        if (ctrlRect->GetRegion().HitTest(logical.x(), logical.y(), 0) != 0) {
            const Rect& inner = ctrlRect->GetControlRect();
            const Rect bounds = ctrlRect->GetBounds();
            const bool insideInner = logical.x() >= inner.left && logical.x() <= inner.right && logical.y() >= inner.top
                && logical.y() <= inner.bottom;
            if (left && !(inner == bounds) && insideInner) {
                // The tracker comes with the reference the controller keeps.
                CDComponent* tracker = ctrlRect->CreateTracker();
                m_controlTracker = tracker;
                if (tracker != nullptr)
                    tracker->Release();
                SetState(m_controlTracker.Get() != nullptr ? STATE_MOVE_PENDING : STATE_MARQUEE_PENDING);
            } else {
                SetState(STATE_MARQUEE_PENDING);
            }
            return;
        }
        EndControlRectEdit();
        marqueeMayFollow = false;
    }

    const int lx = logical.x();
    const int ly = logical.y();
    if (ApplyFormatPainter(flags, lx, ly, button) || OnSnapPointButtonDown(flags, lx, ly, button)
        || BeginHandleDrag(flags, lx, ly, button) || InsertVertexAt(flags, lx, ly, button)
        || SelectAtPoint(flags, lx, ly, button))
        return;

    if (m_selection.GetSize() > 0 && (flags & (MK_SHIFT | MK_CONTROL)) == 0)
        ClearSelection();
    if (left && marqueeMayFollow)
        SetState(STATE_MARQUEE_PENDING);
}

bool CDController::SelectAtPoint(WParam flags, int x, int y, int button)
{
    CDModel* model = GetDrawing();
    if (!IsEditMode())
        return false;
    CDComponent* component = m_view.HitTestComponent({ x, y });
    if (component == nullptr)
        return false;
    // A label stands for its owner until the owner is selected.
    if (auto* label = dynamic_cast<CDLabelComponent*>(component); label != nullptr && m_selection.Find(label) < 0) {
        CDComponent* owner = label->GetOwner();
        if (owner != nullptr && m_selection.Find(owner) < 0)
            component = owner;
    }
    if (component->GetParent() != model || IsLayerLocked(component) || !BothAllow(component, model, CanSelect))
        return false;
    m_hitComponent = component;

    ClickSelectionResult result = ApplyClickToSelection(
        m_selection, component, (flags & MK_SHIFT) != 0, (flags & MK_CONTROL) != 0, button == 2);
    m_deferredSingleSelect = result.deferSingleSelect;
    bool taken = result.taken;
    if (result.changed.GetSize() > 0) {
        NotifySelectionChanged(result.changed);
        taken = true;
        if (CDComponent* edited = m_textEditComponent.Get()) {
            if (CDTextCompEdit* editor = edited->GetEditWindow())
                editor->repaint();
        }
    }
    // Shift took it out of the selection: there is nothing of it to drag.
    if (result.removed) {
        SetState(STATE_POINTER);
        return true;
    }
    if (button == 2)
        return taken;
    if (m_state == STATE_POINTER) {
        if (BothAllow(component, model, MoveAllowed) && !IsLayerLocked(component)) {
            SetState(STATE_MOVE_PENDING);
            return true;
        }
    } else if (BothAllow(component, model, RotateAllowed) && !IsLayerLocked(component)) {
        SetState(STATE_ROTATE_PENDING);
        SetCursorById(kCursorRotatePending);
        return true;
    }
    return taken;
}

bool CDController::BeginHandleDrag(WParam, int x, int y, int button)
{
    CDModel* model = GetDrawing();
    if (button != 1 || !IsEditMode())
        return false;
    int index = -1;
    quint16 kind = 0;
    CDComponent* component = m_view.HitTestHandle({ x, y }, &index, &kind);
    if (component == nullptr)
        return false;
    int state = -1;
    if (kind == 2) {
        state = STATE_CTRL_HANDLE_PENDING;
    } else if (kind == 3) {
        state = STATE_RESIZE_PENDING;
    } else if (CanShowControlPoints(component) && BothAllow(component, model, VertexEditAllowed)) {
        state = STATE_VERTEX_PENDING;
        if (auto* link = dynamic_cast<CDLinkComponent*>(component)) {
            const int last = link->GetVertexCount() - 1;
            if (index == 0 || index == last) {
                m_draggedPort = link->GetEndPort(index == 0 ? 0 : 1);
                state = STATE_LINK_END_PENDING;
            }
        }
    } else if (BothAllow(component, model, ScaleAllowed) && !IsLayerLocked(component) && index <= 7) {
        state = STATE_RESIZE_PENDING;
    }
    if (state < 0)
        return false;
    m_hitComponent = component;
    m_handleIndex = index;
    SetState(state);
    return true;
}

bool CDController::InsertVertexAt(WParam flags, int x, int y, int button)
{
    CDModel* model = GetDrawing();
    if (button != 1 || (flags & MK_CONTROL) == 0 || !IsEditMode())
        return false;
    int segment = -1;
    CDComponent* component = m_view.HitTestVertex({ x, y }, &segment);
    if (component == nullptr || !component->CanInsertVertex() || !CanShowControlPoints(component)
        || !BothAllow(component, model, VertexEditAllowed))
        return false;
    IODVertices* vertices = QueryFacet<IODVertices>(component);
    const int count = vertices != nullptr ? vertices->GetVertexCount() : 0;
    if (segment < 0 || segment >= count)
        return false;
    // The closing segment of a closed outline runs from the last vertex back to the first.
    const QPoint start = vertices->GetVertex(segment);
    const QPoint end = vertices->GetVertex(segment + 1 == count ? 0 : segment + 1);
    const QPoint foot = FootOnSegment(start, end, { x, y });
    InsertVertex(component, segment + 1, foot.x(), foot.y());
    return true;
}

bool CDController::ApplyFormatPainter(WParam, int x, int y, int)
{
    CDModel* model = GetDrawing();
    if (m_state != STATE_FORMAT_PAINTER || !IsEditMode() || m_selection.GetSize() == 0)
        return false;
    CDComponent* target = m_view.HitTestComponent({ x, y });
    const CDEditProperties* targetEdit = EditBlockOf(target);
    const CDEditProperties* drawingEdit = EditBlockOf(model);
    if (target == nullptr || target->GetParent() != model || IsLayerLocked(target) || targetEdit == nullptr
        || drawingEdit == nullptr || !targetEdit->CanEditProperties() || !CanSelect(*targetEdit)
        || !CanSelect(*drawingEdit))
        return false;

    CDComponent* source = m_selection[0];
    auto macro = std::make_unique<CDMacroCommand>(model);
    macro->SetDescription(IDS_CMD_COPY_FORMAT);
    for (const int id : kPaintedProperties) {
        const CDProperty* value = source->FindProperty(id, false);
        if (value == nullptr)
            continue;
        std::unique_ptr<CDPropertyCommand> command
            = id == PROP_FONT ? std::make_unique<CDFontCommand>(model) : std::make_unique<CDPropertyCommand>(model);
        const SmartPtr<CDProperty> copy(value->Clone());
        command->SetProperty(copy.Get());
        command->SetMask(kFullChangeMask);
        if (auto* font = dynamic_cast<CDFontCommand*>(command.get()))
            font->SetViewMapping(editor::viewMappingOf(m_view));
        command->AddComponent(target);
        macro->AddCommand(std::move(command));
    }
    if (macro->GetCount() > 0)
        ExecuteCommand(macro.release());
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
    return true;
}

bool CDController::OnSnapPointButtonDown(WParam flags, int x, int y, int)
{
    if (m_state != STATE_SNAP_POINT_TOOL || !IsEditMode())
        return false;
    auto* port = dynamic_cast<CDCirclePort*>(m_view.FindPortAt(m_portHitRadius, false, { x, y }));
    if (port == nullptr) {
        if (SnapPointOwnerAt({ x, y }) == nullptr)
            return false;
        AddSnapPoint(flags, x, y);
        return true;
    }
    Common::CCArray_T<CDConnection*> connections;
    if (CDSymbolComponent* owner = port->GetOwner())
        owner->GetPortConnections(port, &connections);
    if ((flags & MK_CONTROL) != 0 && connections.GetSize() == 0) {
        Collection ports;
        ports.Add(port);
        DeletePorts(ports);
    } else {
        m_draggedPort = port;
        SetState(STATE_SNAP_POINT_PENDING);
    }
    return true;
}

void CDController::OnClickSelect(WParam flags, int, int)
{
    ReleaseMouse();
    m_controlTracker = nullptr;
    if (m_deferredSingleSelect && m_hitComponent != nullptr) {
        m_deferredSingleSelect = false;
        Collection changed = m_selection;
        m_selection.RemoveAll();
        m_selection.Add(m_hitComponent);
        NotifySelectionChanged(changed);
        if (m_state == STATE_ROTATE_PENDING) {
            SetState(STATE_ROTATE_TOOL);
            SetCursorById(kCursorRotateOver);
        } else {
            SetState(STATE_POINTER);
            SetCursorById(IDC_ARROW);
        }
    } else {
        SetState(STATE_POINTER);
        SetCursorById(IDC_ARROW);
    }
    DispatchMouse(MouseEvent::Move, flags, m_lastMousePoint);
}

void CDController::OnSelectDoubleClick(WParam flags, int x, int y)
{
    if (IgnoreSelectClick())
        return;
    QPoint logical(x, y);
    m_view.DPtoLPPoints(&logical, 1);
    if (CDComponent* ctrlRect = m_ctrlRectComponent.Get()) {
        if (ctrlRect->GetRegion().HitTest(logical.x(), logical.y(), 0) != 0 && ctrlRect->OnDoubleClick(this, logical))
            return;
        EndControlRectEdit();
        return;
    }
    if (CDComponent* component = m_view.HitTestComponent(logical)) {
        if (!component->OnDoubleClick(this, logical))
            BeginTextEdit(flags, x, y);
        return;
    }
    CDModel* model = GetDrawing();
    CDComponent* background = model != nullptr ? model->GetBackground() : nullptr;
    if (background != nullptr && background->GetRegion().HitTest(logical.x(), logical.y(), 0) != 0)
        background->OnDoubleClick(this, logical);
}
