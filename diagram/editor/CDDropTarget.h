#pragma once

#include "diagram/editor/DrawingStream.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"
#include "diagram/core/WinMessages.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class CDController;
class CDViewport;
class QMimeData;

// The view's drop target: what a drag offers (the drawing stream, text, an image or SVG, as
// paste takes them) is read into copies, shown under the mouse while the drag is over the
// view, and on the drop inserted, or this drawing's own components moved. Only the drawing
// stream may move anything; other data is copied.
// Owned by the controller; UI thread only.
class CDDropTarget : public QObject
{
public:
    explicit CDDropTarget(CDController& controller);
    ~CDDropTarget() override;
    CDDropTarget(const CDDropTarget&) = delete;
    CDDropTarget& operator=(const CDDropTarget&) = delete;

    // Takes the drag events of the view's window.
    void Register(CDViewport* view);

    // A drag over the view: `point` in device pixels, `keys` the MK_ flags, `allowed` what
    // the source permits. Each answers the action the drop would take.
    Qt::DropAction OnDragEnter(const QMimeData& data, Qt::DropActions allowed, Common::WParam keys, QPoint point);
    Qt::DropAction OnDragOver(const QMimeData& data, Qt::DropActions allowed, Common::WParam keys, QPoint point);
    // A step of the controller's auto-scroll timer while the drag is over the view: the
    // view scrolls when the last point lies in its edge band, and the feedback follows.
    void AutoScrollStep();
    void OnDragLeave();
    // False, with nothing changed, when the data is not what entered or the action is
    // neither copy nor move.
    bool OnDrop(const QMimeData& data, Qt::DropAction action);

    // Drops the copies and their feedback.
    void ClearTarget();
    [[nodiscard]] bool IsDragFromThisDrawing() const;
    // Whether a drag the view takes is over it (between enter, and leave or drop).
    [[nodiscard]] bool IsDragOver() const { return !m_components.IsEmpty(); }
    [[nodiscard]] const HeldComponents& GetComponents() const { return m_components; }
    [[nodiscard]] QPoint GetDropOffset() const { return m_dropOffset; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool Accepts(const QMimeData& data) const;
    // Text, an image or SVG made into one component: it becomes the drop, centred on the
    // mouse. None when nothing was made.
    Qt::DropAction EnterWithMadeComponent(const SmartPtr<CDComponent>& made, const QMimeData& data,
        Qt::DropActions allowed, Common::WParam keys, QPoint point);
    // Copy or move as the keys, the data and the source allow; none when neither may be.
    [[nodiscard]] Qt::DropAction ChooseAction(
        const QMimeData& data, Qt::DropActions allowed, Common::WParam keys) const;
    [[nodiscard]] Common::CCArray_T<CDComponent*> FindDraggedComponents() const;
    // Where the drop would go with the mouse at a device point: kept on the canvas, on one
    // axis with Shift, on the grid when the view snaps. None when the set does not fit.
    [[nodiscard]] std::optional<QPoint> OffsetAt(QPoint point, Common::WParam keys) const;
    // Shows the feedback at `offset`, which becomes the drop offset when it could be drawn.
    void ShowFeedbackAt(QPoint offset);
    void EraseFeedback();

    CDController& m_controller;
    QPointer<CDViewport> m_view;
    HeldComponents m_components;
    HeldComponents m_dependants;
    CDComponentSetTracker m_tracker;
    QPoint m_origin; // logical
    QPoint m_lastPoint; // device
    Common::Rect m_bounds;
    Common::WParam m_lastKeys = 0;
    bool m_feedbackShown = true;
    QPoint m_dropOffset; // logical
};
