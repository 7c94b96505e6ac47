#pragma once

#include "diagram/view/CDViewport.h"
#include "diagram/view/IViewController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/components/SelectionHandleSize.h"
#include "diagram/core/CDCommand.h"
#include "diagram/core/MvcController.h"
#include "diagram/model/CDModel.h"

#include "platform/gdi/GdiDc.h"

#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace viewtest {

// A controller with a selection and modes the test sets, which notes what the view
// reports to it and which messages reach its message map.
class FakeViewController : public Common::MvcController, public IViewController
{
public:
    Collection selection;
    CDComponent* ctrlRect = nullptr;
    bool editingText = false;
    std::set<CDComponent*> lineShapes;
    int state = 0;
    std::vector<Common::MessageId> messages;
    // The last tracking report: position and size, or none for a degenerate rectangle.
    std::optional<std::array<float, 4>> tracked;
    int trackingReports = 0;
    int cancelled = 0;
    bool throws = false; // the message map fails as a collection does on a bad index

    const Collection& GetSelection() const override { return selection; }
    void RemoveFromSelection(CDComponent* component) override { selection.RemoveElement(component); }
    void EmptySelection() override { selection.RemoveAll(); }
    CDComponent* GetCtrlRectComponent() const override { return ctrlRect; }
    bool IsEditingText() const override { return editingText; }
    bool IsLineShape(CDComponent* component) const override { return lineShapes.count(component) != 0; }
    bool CanEditControlPoints(CDComponent*) const override { return false; }
    bool IsControlPointsMode() const override { return false; }
    int GetState() const override { return state; }
    void ReportTrackingRect(const float* position, const float* size, CDMeasureUnit) override
    {
        ++trackingReports;
        if (position == nullptr || size == nullptr)
            tracked.reset();
        else
            tracked = std::array<float, 4> { position[0], position[1], size[0], size[1] };
    }
    void UpdateCursorInfo(QPoint) override { }
    void CancelGesture() override { ++cancelled; }

protected:
    bool OnMessage(const Common::WinMsg& message, Common::LResult&) override
    {
        messages.push_back(message.message);
        if (throws)
            throw std::invalid_argument("no such element");
        return true;
    }
};

// A rectangle at (x, y) of that size, not yet in a drawing.
inline SmartPtr<CDComponent> MakeRect(int x, int y, int width, int height)
{
    SmartPtr<CDComponent> rect(new CDRectComponent);
    rect->Create({ x, y, x + width, y + height });
    return rect;
}

inline CDViewport::Collection Of(std::initializer_list<CDComponent*> components)
{
    CDViewport::Collection collection;
    for (CDComponent* component : components)
        collection.Add(component);
    return collection;
}

// COLORREF 0x00BBGGRR as the pixel an image holds.
inline QRgb Pixel(platform::gdi::COLORREF color)
{
    return qRgb(platform::gdi::GetRValue(color), platform::gdi::GetGValue(color), platform::gdi::GetBValue(color));
}

// Millimetres of an SVG's width and height; -1 when missing.
inline QSizeF SvgSizeOf(const QByteArray& svg)
{
    const QString text = QString::fromUtf8(svg);
    const auto width = QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\"")).match(text);
    const auto height = QRegularExpression(QStringLiteral("height=\"([0-9.]+)mm\"")).match(text);
    return QSizeF(width.hasMatch() ? width.captured(1).toDouble() : -1,
        height.hasMatch() ? height.captured(1).toDouble() : -1);
}

// The bounding box of the pixels where two images of one size differ; empty when equal.
inline QRect ChangedArea(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// A view of 400 x 300 pixels over a drawing, with a fake controller (or the one the
// factory makes), at 96 dpi and a small icon of 16 pixels, after its initial update.
class ViewTest : public ::testing::Test
{
protected:
    explicit ViewTest(QSize canvas = QSize(816, 1056), ViewControllerFactory factory = {})
    {
        SetSmallIconWidth(16);
        if (!factory)
            factory = [](CDViewport&) { return new FakeViewController; };
        CDViewport::SetControllerFactory(std::move(factory));
        model->NewDrawing(false, 0, 0, canvas.width(), canvas.height());
        ShowView(std::make_unique<CDViewport>());
        controller = dynamic_cast<FakeViewController*>(view->GetController());
    }
    ~ViewTest() override
    {
        view.reset();
        CDViewport::SetControllerFactory({});
    }

    // `made` becomes the view: on the drawing, 400 x 300 pixels, after its initial update.
    void ShowView(std::unique_ptr<CDViewport> made)
    {
        view = std::move(made);
        view->SetModel(model.Get());
        EXPECT_TRUE(view->Create(view.get(), nullptr));
        view->resize(400, 300);
        view->SetViewportRect({ 0, 0, 400, 300 });
        view->OnInitialUpdate();
    }

    CDComponent* Add(int x, int y, int width, int height)
    {
        const SmartPtr<CDComponent> rect = MakeRect(x, y, width, height);
        EXPECT_TRUE(model->AppendChild(rect.Get()));
        return rect.Get();
    }

    // The view's paint pass over its visible area, into a 400 x 300 image.
    QImage Paint()
    {
        QImage image = testsupport::ImageAt96Dpi(400, 300, Qt::black, QImage::Format_RGB32);
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        view->PrepareDC(&context);
        view->Draw(&context, view->GetVisibleLogicalRect());
        return image;
    }

    // The paint pass followed by the overlay, as the paint event runs them.
    QImage PaintWithFeedback()
    {
        QImage image = Paint();
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        view->DrawFeedbackOverlay(&context);
        return image;
    }

    Common::Rect PendingArea()
    {
        Common::Rect pending;
        return view->GetUpdateRect(pending, false) ? pending : Common::Rect {};
    }

    // Forgets what was invalidated so far.
    void ValidateAll() { view->ValidateDeviceRect({ -10000, -10000, 10000, 10000 }); }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDViewport> view;
    FakeViewController* controller = nullptr;
};

} // namespace viewtest
