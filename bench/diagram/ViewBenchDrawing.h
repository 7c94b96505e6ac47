#pragma once

// A drawing of 10,000 rectangles on a canvas of 8000 x 6000 units in a view of a given
// size, with 100 of them selected, for the view and editor benchmarks.
#include "diagram/view/CDViewport.h"
#include "diagram/view/IViewController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/core/MvcController.h"
#include "diagram/model/CDModel.h"

#include <memory>

namespace viewbench {

constexpr int kComponents = 10000;
constexpr QSize kCanvas(8000, 6000);

class BenchController : public Common::MvcController, public IViewController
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

template <class View> struct Drawing
{
    explicit Drawing(QSize size)
    {
        CDViewport::SetControllerFactory([](CDViewport&) { return new BenchController; });
        model->NewDrawing(false, 0, 0, kCanvas.width(), kCanvas.height());
        for (int i = 0; i < kComponents; ++i) {
            SmartPtr<CDComponent> rect(new CDRectComponent);
            const int x = (i * 797) % (kCanvas.width() - 60);
            const int y = (i * 331) % (kCanvas.height() - 40);
            rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
            model->AppendChild(rect.Get());
        }
        view = std::make_unique<View>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(size);
        view->SetViewportRect({ 0, 0, size.width(), size.height() });
        view->OnInitialUpdate();
        auto* controller = dynamic_cast<BenchController*>(view->GetController());
        for (int i = 0; i < 100; ++i)
            controller->selection.Add(model->GetChild(i * 97));
        CDViewport::SetControllerFactory({});
    }
    ~Drawing() { view.reset(); }

    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<View> view;
};

} // namespace viewbench
