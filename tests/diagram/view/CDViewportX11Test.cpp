#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/view/CDRulerScrollViewport.h"

#include "tests/support/TestEnvironment.h"

#include <QScreen>

#include <functional>
#include <memory>

using namespace Common;
using namespace viewtest;

namespace {

constexpr QRgb kDesk = qRgb(0x91, 0x99, 0xAE);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// The window starts black: painted, it shows the rectangle's edge on the white page.
bool ShowsTheRectangle(const QImage& grab) { return IsDark(grab.pixel(40, 50)) && grab.pixel(70, 50) == kWhite; }

// Views shown on the X screen over a drawing of 200 x 100 units holding one rectangle
// from (40, 30) to (100, 70); what they paint is read back from the server.
class CDViewportX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        SetSmallIconWidth(16);
        CDViewport::SetControllerFactory([](CDViewport&) { return new FakeViewController; });
        model->NewDrawing(false, 0, 0, 200, 100);
        ASSERT_TRUE(model->AppendChild(rect.Get()));
    }
    void TearDown() override
    {
        shown.reset();
        CDViewport::SetControllerFactory({});
    }

    template <class View> View* Show()
    {
        auto view = std::make_unique<View>();
        View* raw = view.get();
        shown = std::move(view);
        raw->SetModel(model.Get());
        EXPECT_TRUE(raw->Create(raw, nullptr));
        raw->resize(400, 300);
        raw->SetViewportRect({ 0, 0, 400, 300 });
        raw->SetGridlines(0);
        raw->OnInitialUpdate();
        raw->show();
        return raw;
    }

    QImage Grab() const
    {
        return shown->screen()->grabWindow(shown->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Grabs the window until `done` holds for what it shows; returns the last grab.
    QImage GrabUntil(const std::function<bool(const QImage&)>& done)
    {
        QImage image;
        testsupport::processEventsUntil([&] {
            image = Grab();
            return !image.isNull() && done(image);
        });
        return image;
    }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    SmartPtr<CDComponent> rect = MakeRect(40, 30, 60, 40);
    std::unique_ptr<CDViewport> shown;
};

TEST_F(CDViewportX11Test, ShownViewPaintsTheDrawingOnTheScreen)
{
    Show<CDViewport>();
    const QImage image = GrabUntil(ShowsTheRectangle);
    // At 100 % a unit is a pixel: the outline on the white page, the desk beyond it.
    EXPECT_TRUE(IsDark(image.pixel(40, 50)));
    EXPECT_TRUE(IsDark(image.pixel(70, 30)));
    EXPECT_EQ(image.pixel(70, 50), kWhite);
    EXPECT_EQ(image.pixel(150, 80), kWhite);
    EXPECT_EQ(image.pixel(350, 100), kDesk);
    EXPECT_EQ(image.pixel(100, 250), kDesk);
}

TEST_F(CDViewportX11Test, MoveFeedbackShowsOnTheScreenAndGoes)
{
    CDViewport* view = Show<CDViewport>();
    const QImage plain = GrabUntil(ShowsTheRectangle);
    ASSERT_TRUE(ShowsTheRectangle(plain));

    const SmartPtr<CDComponent> copy = MakeRect(40, 30, 60, 40);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ copy.Get() }));
    EXPECT_EQ(view->DrawMoveFeedback(&tracker, 80, 20), 1);
    const QImage moving = GrabUntil([&](const QImage& grab) { return grab != plain; });
    // The copy's dotted outline around (120, 50)-(180, 90), the rectangle left as it was.
    const QRect changed = ChangedArea(plain, moving);
    EXPECT_TRUE(QRect(116, 46, 68, 48).contains(changed)) << changed.x() << "," << changed.y() << " "
                                                         << changed.width() << "x" << changed.height();
    EXPECT_GE(changed.width(), 55);
    EXPECT_GE(changed.height(), 35);

    view->EraseFeedback(&tracker);
    const QImage erased = GrabUntil([&](const QImage& grab) { return grab == plain; });
    EXPECT_EQ(erased, plain);
}

TEST_F(CDViewportX11Test, BufferedRulerViewShowsItsBufferOnTheScreen)
{
    auto* view = Show<CDRulerScrollViewport>();
    view->SetInitialised(true);
    ASSERT_NE(view->GetBuffer(), nullptr);
    Rect outline { 40, 30, 100, 70 };
    view->LPtoDPRect(outline);
    NormalizeRect(&outline);
    const QPoint edge(outline.left, (outline.top + outline.bottom) / 2);
    ASSERT_TRUE(IsDark(view->GetBuffer()->pixel(edge)));

    // Every paint copies the buffer: rulers, desk, page and the rectangle alike.
    const Rect area = view->GetWholeArea();
    const QRect copied(area.left, area.top, area.Width(), area.Height());
    const QImage buffered = view->GetBuffer()->copy(copied).convertToFormat(QImage::Format_RGB32);
    const QImage image = GrabUntil([&](const QImage& grab) { return grab.copy(copied) == buffered; });
    EXPECT_EQ(image.copy(copied), buffered);
    EXPECT_TRUE(IsDark(image.pixel(edge)));
}

} // namespace
