#pragma once

#include "diagram/core/MvcController.h"
#include "diagram/view/IViewController.h"

// The controller of a benchmark's view: a selection the benchmark fills, no modes, no
// gestures. UI thread only.
class BenchViewController : public Common::MvcController, public IViewController
{
public:
    Collection selection;
    const Collection& GetSelection() const override { return selection; }
    void RemoveFromSelection(CDComponent* component) override { selection.RemoveElement(component); }
    void EmptySelection() override { selection.RemoveAll(); }
    CDComponent* GetCtrlRectComponent() const override { return nullptr; }
    bool IsEditingText() const override { return false; }
    bool IsLineShape(CDComponent*) const override { return false; }
    bool CanEditControlPoints(CDComponent*) const override { return false; }
    bool IsControlPointsMode() const override { return false; }
    int GetState() const override { return 0; }
    void ReportTrackingRect(const float*, const float*, CDMeasureUnit) override { }
    void UpdateCursorInfo(QPoint) override { }
    void CancelGesture() override { }
};
