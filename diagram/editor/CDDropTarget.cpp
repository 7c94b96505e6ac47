#include "diagram/editor/CDDropTarget.h"

#include "diagram/editor/CDController.h"
#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/MoveOffset.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include "platform/Archive.h"
#include "platform/WaitCursor.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

using Common::WParam;

namespace {

WParam KeysOf(Qt::KeyboardModifiers modifiers)
{
    WParam keys = 0;
    if (modifiers & Qt::ControlModifier)
        keys |= Common::MK_CONTROL;
    if (modifiers & Qt::ShiftModifier)
        keys |= Common::MK_SHIFT;
    return keys;
}

// The components with what moves along with them: a symbol's labels are not records of
// their own but arrive, and must fit, all the same.
Common::CCArray_T<CDComponent*> WithMoveDependents(const Common::CCArray_T<CDComponent*>& components)
{
    return CollectWithDependents(components, StreamDependents::Move);
}

bool LiesInsideCanvas(const CDModel& model, const CDController::Collection& components)
{
    const Common::CCArray_T<CDComponent*> arriving = WithMoveDependents(components);
    int dx = 0;
    int dy = 0;
    return model.ClampMoveOffset(&arriving, &dx, &dy, nullptr) != 0 && dx == 0 && dy == 0;
}

} // namespace

CDDropTarget::CDDropTarget(CDController& controller)
    : m_controller(controller)
{ }

CDDropTarget::~CDDropTarget()
{
    ClearTarget();
}

void CDDropTarget::Register(CDViewport* view)
{
    m_view = view;
    if (view == nullptr)
        return;
    view->setAcceptDrops(true);
    view->installEventFilter(this);
}

bool CDDropTarget::Accepts(const QMimeData& data) const
{
    return OffersEditorData(data, m_controller.IsTextPasteEnabled() != 0, m_controller.IsMetafileEnabled() != 0);
}

Qt::DropAction CDDropTarget::ChooseAction(const QMimeData& data, Qt::DropActions allowed, WParam keys) const
{
    const bool stream = data.hasFormat(kDrawingMimeType);
    if (stream && (keys & Common::MK_CONTROL) == 0 && (allowed & Qt::MoveAction))
        return Qt::MoveAction;
    // Another program is never told to delete what it offered.
    if (allowed & Qt::CopyAction)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

bool CDDropTarget::IsDragFromThisDrawing() const
{
    const CDModel* model = m_view ? m_view->GetDrawing() : nullptr;
    return model != nullptr && model->IsDragActive();
}

void CDDropTarget::ClearTarget()
{
    EraseFeedback();
    m_tracker.Clear();
    m_components.RemoveAll();
    m_dependants.RemoveAll();
}

void CDDropTarget::EraseFeedback()
{
    if (m_view)
        m_view->EraseFeedback(&m_tracker);
}

Qt::DropAction CDDropTarget::OnDragEnter(const QMimeData& data, Qt::DropActions allowed, WParam keys, QPoint point)
{
    CDModel* model = m_view ? m_view->GetDrawing() : nullptr;
    if (model == nullptr)
        return Qt::IgnoreAction;
    model->SetDroppedHere(false);
    ClearTarget();
    const OfferedData offered
        = ReadOfferedData(data, m_controller.IsTextPasteEnabled() != 0, m_controller.IsMetafileEnabled() != 0);
    if (offered.kind != OfferedKind::Drawing)
        return EnterWithMadeComponent(m_controller.CreateComponentOfData(offered), data, allowed, keys, point);
    DrawingStreamContents read;
    try {
        read = ReadDrawingStream(offered.bytes, StreamSource::Drop);
    } catch (const platform::ArchiveException&) {
        return Qt::IgnoreAction;
    }
    m_origin = read.origin;
    m_components = std::move(read.components);
    m_dependants = std::move(read.dependants);
    const Common::CCArray_T<CDComponent*> components = ListComponents(m_components);
    m_tracker.SetComponents(components);
    m_tracker.SetDependants(ListComponents(m_dependants));
    m_bounds = {};
    const Common::CCArray_T<CDComponent*> arriving = WithMoveDependents(components);
    for (const CDComponent* component : arriving.Items())
        m_bounds = UnionRects(m_bounds, component->GetBounds());
    int dx = m_dropOffset.x();
    int dy = m_dropOffset.y();
    if (components.IsEmpty() || model->ClampMoveOffset(&components, &dx, &dy, &m_bounds) == 0) {
        model->SetDroppedHere(false);
        ClearTarget();
        return Qt::IgnoreAction;
    }
    m_dropOffset = {};
    m_feedbackShown = false;
    return OnDragOver(data, allowed, keys, point);
}

Qt::DropAction CDDropTarget::EnterWithMadeComponent(
    const SmartPtr<CDComponent>& made, const QMimeData& data, Qt::DropActions allowed, WParam keys, QPoint point)
{
    if (!made)
        return Qt::IgnoreAction;
    m_components.Add(made);
    m_tracker.SetComponents(ListComponents(m_components));
    m_bounds = made->GetBounds();
    NormalizeRect(&m_bounds);
    // The component hangs from the mouse by its centre.
    m_origin = { int((qint64(m_bounds.left) + m_bounds.right) / 2), int((qint64(m_bounds.top) + m_bounds.bottom) / 2) };
    m_dropOffset = {};
    m_feedbackShown = false;
    return OnDragOver(data, allowed, keys, point);
}

std::optional<QPoint> CDDropTarget::OffsetAt(QPoint point, WParam keys) const
{
    CDModel* model = m_view->GetDrawing();
    QPoint logical = point;
    m_view->DPtoLPPoints(&logical, 1);
    const Common::CCArray_T<CDComponent*> components = ListComponents(m_components);
    int dx = logical.x() - m_origin.x();
    int dy = logical.y() - m_origin.y();
    if (model->ClampMoveOffset(&components, &dx, &dy, &m_bounds) == 0)
        return std::nullopt;
    QPoint offset(dx, dy);
    if (keys & Common::MK_SHIFT)
        offset = KeepOneAxis(offset);
    return SnapTrackOffset(*m_view, m_tracker, offset);
}

void CDDropTarget::ShowFeedbackAt(QPoint offset)
{
    if (offset == m_dropOffset && m_feedbackShown)
        return;
    EraseFeedback();
    if (m_view->DrawMoveFeedback(&m_tracker, offset.x(), offset.y()) != 0)
        m_dropOffset = offset;
    else
        EraseFeedback();
    m_feedbackShown = true;
}

Qt::DropAction CDDropTarget::OnDragOver(const QMimeData& data, Qt::DropActions allowed, WParam keys, QPoint point)
{
    CDModel* model = m_view ? m_view->GetDrawing() : nullptr;
    if (model == nullptr || !Accepts(data) || m_components.IsEmpty())
        return Qt::IgnoreAction;
    const std::optional<QPoint> offset = OffsetAt(point, keys);
    if (!offset) {
        m_controller.KillAutoScrollTimer();
        ClearTarget();
        model->SetDroppedHere(false);
        return Qt::IgnoreAction;
    }
    const Qt::DropAction action = ChooseAction(data, allowed, keys);
    if (m_feedbackShown && point == m_lastPoint && keys == m_lastKeys)
        return action;
    m_lastPoint = point;
    m_lastKeys = keys;
    ShowFeedbackAt(*offset);
    // The view scrolls under a mouse held in its edge band, a step each timer tick.
    m_controller.UpdateAutoScrollTimer(true, point);
    return action;
}

void CDDropTarget::AutoScrollStep()
{
    if (!m_view || !IsDragOver() || !m_controller.AutoScroll(m_lastPoint, nullptr))
        return;
    m_view->Invalidate(false, true);
    // The mouse stayed while the drawing moved under it: the drop follows the drawing by
    // the scroll, under the rules a move of the mouse would meet.
    if (const std::optional<QPoint> offset = OffsetAt(m_lastPoint, m_lastKeys))
        ShowFeedbackAt(*offset);
}

void CDDropTarget::OnDragLeave()
{
    m_controller.KillAutoScrollTimer();
    ClearTarget();
}

Common::CCArray_T<CDComponent*> CDDropTarget::FindDraggedComponents() const
{
    Common::CCArray_T<CDComponent*> found;
    const CDModel* model = m_view->GetDrawing();
    for (const SmartPtr<CDComponent>& copy : m_components.Items()) {
        if (CDComponent* own = model->FindComponent(copy->GetId()))
            found.Add(own);
    }
    return found;
}

bool CDDropTarget::OnDrop(const QMimeData& data, Qt::DropAction action)
{
    const platform::WaitCursor wait;
    m_controller.KillAutoScrollTimer();
    EraseFeedback();
    CDModel* model = m_view ? m_view->GetDrawing() : nullptr;
    if (model == nullptr || !Accepts(data) || m_components.IsEmpty())
        return false;
    if (action != Qt::CopyAction && action != Qt::MoveAction)
        return false;
    // The feedback moved the copies to where it showed them. They are checked there, not
    // only on entry: links joined outside the set stretch on the way, and a far move ends
    // at the integer limits.
    const CDController::Collection arriving = ListComponents(m_components);
    if (!LiesInsideCanvas(*model, arriving)) {
        ClearTarget();
        return false;
    }
    model->SetDroppedHere(true);
    if (action == Qt::MoveAction && IsDragFromThisDrawing()) {
        m_controller.MoveComponents(FindDraggedComponents(), m_dropOffset.x(), m_dropOffset.y());
    } else if (action == Qt::MoveAction) {
        // Moved in from another drawing: they become this drawing's own.
        for (CDComponent* component : arriving.Items())
            (void)component->RebuildRegion();
        (void)m_controller.InsertNewComponents(arriving, 1);
    } else {
        m_controller.InsertCopies(arriving);
    }
    ClearTarget();
    return true;
}

bool CDDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view.data())
        return false;
    try {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const WParam keys = KeysOf(drag->modifiers());
            const QPoint point = drag->position().toPoint();
            const Qt::DropAction action = event->type() == QEvent::DragEnter
                ? OnDragEnter(*drag->mimeData(), drag->possibleActions(), keys, point)
                : OnDragOver(*drag->mimeData(), drag->possibleActions(), keys, point);
            if (action == Qt::IgnoreAction) {
                drag->ignore();
            } else {
                drag->setDropAction(action);
                drag->accept();
            }
            return true;
        }
        case QEvent::DragLeave:
            OnDragLeave();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const Qt::DropAction action
                = ChooseAction(*drop->mimeData(), drop->possibleActions(), KeysOf(drop->modifiers()));
            if (OnDrop(*drop->mimeData(), action)) {
                drop->setDropAction(action);
                drop->accept();
            } else {
                drop->ignore();
            }
            return true;
        }
        default:
            return false;
        }
    } catch (...) {
        // A failed drop changes nothing; the source is told so.
        m_controller.KillAutoScrollTimer();
        ClearTarget();
        event->ignore();
        return true;
    }
}
