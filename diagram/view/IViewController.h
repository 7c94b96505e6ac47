#pragma once

#include "capture/printing/CDMeasure.h"
#include "diagram/core/CCArray_T.h"

#include <QPoint>

class CDComponent;

// What the diagram view asks of its controller while it paints, hit-tests and reports
// a drag. The editor's controller implements it beside its MvcController base; the view
// finds it on the controller it was given. UI thread only.
class IViewController
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;

    virtual ~IViewController() = default;

    // The selected components; the last one is the focus component.
    [[nodiscard]] virtual const Collection& GetSelection() const = 0;
    virtual void RemoveFromSelection(CDComponent* component) = 0;
    virtual void EmptySelection() = 0;
    // The component whose control rectangle is being edited, or null.
    [[nodiscard]] virtual CDComponent* GetCtrlRectComponent() const = 0;
    [[nodiscard]] virtual bool IsEditingText() const = 0;
    [[nodiscard]] virtual bool IsLineShape(CDComponent* component) const = 0;
    [[nodiscard]] virtual bool CanEditControlPoints(CDComponent* component) const = 0;
    [[nodiscard]] virtual bool IsControlPointsMode() const = 0;
    // The controller's state number (the snap-point tool is 38 to 40).
    [[nodiscard]] virtual int GetState() const = 0;
    // Left, top, width and height of the tracked rectangle in `unit`; both null for a
    // rectangle without area.
    virtual void ReportTrackingRect(const float* position, const float* size, CDMeasureUnit unit) = 0;
    // The cursor in the view window's client coordinates, (-1, -1) over another window.
    virtual void UpdateCursorInfo(QPoint cursor) = 0;
    // Ends the gesture under way as Esc would (capture, feedback and tracking copies
    // dropped) after a handler failed; must not throw.
    virtual void CancelGesture() = 0;
};
