#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/view/CDRulerWrapper_T.h"
#include "diagram/view/MvcBufferedWrapper_T.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/core/GraphicsContexts.h"

#include "platform/RulerColors.h"

#include <QPalette>
#include <QPixmap>

using namespace Common;
using namespace viewtest;

namespace {

using RulerView = CDRulerWrapper_T<CDViewport>;
using BufferedView = MvcBufferedWrapper_T<CDRulerWrapper_T<CDViewport>>;

// What not-xor with the red guide pen leaves on a pixel: red kept, green and blue inverted.
QRgb UnderGuide(QRgb before)
{
    return qRgb(qRed(before), 255 - qGreen(before), 255 - qBlue(before));
}

// Where two images of one size differ: the count and the first pixel, for messages.
std::string Differences(const QImage& a, const QImage& b)
{
    int count = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QString(" first at %1,%2: %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return count == 0 ? std::string("none") : (QString::number(count) + first).toStdString();
}

// The buffered ruler view of a 400 x 300 window over a 200 x 100 drawing, at 96 dpi.
class ViewWrapperTest : public ::testing::Test
{
protected:
    ViewWrapperTest()
    {
        SetSmallIconWidth(16);
        CDViewport::SetControllerFactory([](CDViewport&) { return new FakeViewController; });
        model->NewDrawing(false, 0, 0, 200, 100);
        view = std::make_unique<BufferedView>();
        view->SetModel(model.Get());
        EXPECT_TRUE(view->Create(view.get(), nullptr));
        view->resize(400, 300);
        view->SetViewportRect({ 0, 0, 400, 300 });
        view->OnInitialUpdate();
    }
    ~ViewWrapperTest() override
    {
        view.reset();
        CDViewport::SetControllerFactory({});
    }

    QImage Grab() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void MoveMouse(int x, int y)
    {
        LResult result = 0;
        view->OnWndMsg(WM_MOUSEMOVE, 0, MakePointParam(x, y), &result);
    }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<BufferedView> view;
};

// 0.21 in at 96 dpi is 20 pixels.
TEST_F(ViewWrapperTest, RulersTakeTheTopAndLeftMargins)
{
    struct Case
    {
        bool horizontal;
        bool vertical;
        Rect inner;
    };
    for (const Case& c : { Case { true, true, { 20, 20, 0, 0 } }, Case { false, false, {} },
                           Case { true, false, { 0, 20, 0, 0 } }, Case { false, true, { 20, 0, 0, 0 } } }) {
        view->SetRulerVisible(1, c.horizontal);
        view->SetRulerVisible(2, c.vertical);
        EXPECT_EQ(view->GetInnerRect(), c.inner);
        // The view's area stays; the view keeps what the strips leave.
        EXPECT_EQ(view->GetBounds(), (Rect { c.inner.left, c.inner.top, 400, 300 }));
        EXPECT_EQ(view->GetWholeArea(), (Rect { 0, 0, 400, 300 }));
    }
}

TEST_F(ViewWrapperTest, RulerSizeIsConvertedAndNotZoomed)
{
    view->SetRulerSize(CDMeasure(CDMeasureUnit::Inches, 0.5f));
    EXPECT_EQ(view->GetInnerRect(), (Rect { 48, 48, 0, 0 }));
    view->SetZoom(200, 200);
    view->SetRulerSize(CDMeasure(CDMeasureUnit::Inches, 0.25f));
    EXPECT_EQ(view->GetInnerRect(), (Rect { 24, 24, 0, 0 }));
    EXPECT_EQ(view->GetBounds(), (Rect { 24, 24, 400, 300 }));
}

TEST_F(ViewWrapperTest, StripsSpanTheLogicalArea)
{
    EXPECT_EQ(view->GetHorzRuler()->GetRect(), (Rect { 0, 0, 200, 20 }));
    EXPECT_EQ(view->GetVertRuler()->GetRect(), (Rect { 0, 0, 20, 100 }));
    view->SetLogicalAreaSize(300, 250);
    EXPECT_EQ(view->GetHorzRuler()->GetRect(), (Rect { 0, 0, 300, 20 }));
    EXPECT_EQ(view->GetVertRuler()->GetRect(), (Rect { 0, 0, 20, 250 }));
}

TEST_F(ViewWrapperTest, CursorGuideFollowsTheMouseAndNoneSurvivesAnInvalidation)
{
    const QImage before = Grab();
    MoveMouse(100, 150);
    const QImage first = Grab();
    // One line on each strip from 4 pixels inside its outer edge.
    for (int y = 4; y < 20; ++y)
        EXPECT_EQ(first.pixel(100, y), UnderGuide(before.pixel(100, y))) << y;
    EXPECT_EQ(first.pixel(100, 3), before.pixel(100, 3));
    for (int x = 4; x < 20; ++x)
        EXPECT_EQ(first.pixel(x, 150), UnderGuide(before.pixel(x, 150))) << x;
    // Nothing on the drawing itself.
    EXPECT_EQ(first.pixel(100, 60), before.pixel(100, 60));

    MoveMouse(130, 170);
    const QImage second = Grab();
    EXPECT_EQ(second.pixel(100, 10), before.pixel(100, 10));
    EXPECT_EQ(second.pixel(10, 150), before.pixel(10, 150));
    EXPECT_EQ(second.pixel(130, 10), UnderGuide(before.pixel(130, 10)));
    EXPECT_EQ(second.pixel(10, 170), UnderGuide(before.pixel(10, 170)));

    view->InvalidateLogicalRect({ 0, 0, 10, 10 }, true, false);
    EXPECT_EQ(Differences(Grab(), before), "none");
}

TEST_F(ViewWrapperTest, TrackingGuidesMarkBothEdgesUntilTheComponentsChange)
{
    const QImage before = Grab();
    view->ShowTrackingGuides({ 40, 30, 90, 70 });
    const QImage shown = Grab();
    // Dotted: the first pixel of each line is set.
    for (const QPoint at : { QPoint(60, 4), QPoint(110, 4), QPoint(4, 50), QPoint(4, 90) })
        EXPECT_EQ(shown.pixel(at), UnderGuide(before.pixel(at))) << at.x() << "," << at.y();
    view->OnBeforeComponentsChange({});
    EXPECT_EQ(Differences(Grab(), before), "none");
}

TEST_F(ViewWrapperTest, GuidesFollowTheDragFeedback)
{
    const QImage before = Grab();
    const SmartPtr<CDComponent> copy = MakeRect(40, 30, 50, 40);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ copy.Get() }));

    MoveMouse(100, 150);
    EXPECT_EQ(view->DrawMoveFeedback(&tracker, 10, 5), 1);
    // Dotted lines at the moved copy's edges (50, 35)-(100, 75), 20 pixels in from the
    // window's corner; the cursor guide went.
    const QImage moving = Grab();
    for (const QPoint at : { QPoint(70, 4), QPoint(120, 4), QPoint(4, 55), QPoint(4, 95) })
        EXPECT_EQ(moving.pixel(at), UnderGuide(before.pixel(at))) << at.x() << "," << at.y();
    EXPECT_EQ(moving.pixel(100, 10), before.pixel(100, 10));
    view->EraseFeedback(&tracker);
    EXPECT_EQ(Differences(Grab(), before), "none");

    // A shape being dragged out moves the cursor guide; a control-handle drag hides it.
    view->DrawNewShapeFeedback(QPoint(130, 170));
    const QImage shape = Grab();
    EXPECT_EQ(shape.pixel(130, 10), UnderGuide(before.pixel(130, 10)));
    EXPECT_EQ(shape.pixel(10, 170), UnderGuide(before.pixel(10, 170)));
    view->DrawCtrlHandleFeedback(&tracker, 0, 1, 1);
    EXPECT_EQ(Differences(Grab(), before), "none");

    // Without guides the drag shows none.
    view->SetGuidesEnabled(false);
    view->DrawMoveFeedback(&tracker, 10, 5);
    const QImage unguided = Grab();
    EXPECT_EQ(unguided.pixel(80, 4), before.pixel(80, 4));
    view->EraseFeedback(&tracker);
}

TEST_F(ViewWrapperTest, RealizingFontsLaysOutTheStripsAndTheCornerAgain)
{
    CDComponent* corner = view->CreateRulerCorner();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetBounds(), (Rect { 0, 0, 20, 20 }));
    quint32 fill = 0;
    EXPECT_TRUE(corner->GetDWordValue(PROP_FILL_COLOR, &fill));
    EXPECT_EQ(fill, platform::GetRulerColors().background);

    // Strips laid out for another thickness follow the stored one when fonts are realised.
    view->SetRulerSize(CDMeasure(CDMeasureUnit::Inches, 0.5f));
    ASSERT_EQ(view->GetInnerRect(), (Rect { 48, 48, 0, 0 }));
    EXPECT_EQ(corner->GetBounds(), (Rect { 0, 0, 48, 48 }));
    view->GetHorzRuler()->SetRect({ 0, 0, 200, 5 });
    // Letter paper without margins, in hundredths of a millimetre: 8.5 x 11 in.
    PageSetup letter;
    letter.flags = PSD_INHUNDREDTHSOFMILLIMETERS;
    letter.paperSize = QSize(21590, 27940);
    model->GetPageSettings().CopyFrom(letter);
    view->SetPageSize({ 0, 0 });
    {
        CDViewport::DC dc(*view, CDViewport::DC::kApplyMapping);
        view->RealizeFonts(&dc);
    }
    EXPECT_EQ(view->GetHorzRuler()->GetRect(), (Rect { 0, 0, 200, 48 }));
    EXPECT_EQ(view->GetPageSize(), QSize(816, 1056));
}

TEST_F(ViewWrapperTest, BufferedPaintEqualsDirectPaint)
{
    const QImage empty = Grab();
    const SmartPtr<CDComponent> rect = MakeRect(20, 10, 60, 40);
    ASSERT_TRUE(model->AppendChild(rect.Get()));
    view->Invalidate(true, false);
    const QImage buffered = Grab();
    EXPECT_NE(buffered.pixel(40, 30), empty.pixel(40, 30)); // the rectangle's corner

    // Where neither the view nor a strip draws, a new buffer holds the window colour.
    QImage direct =
        testsupport::ImageAt96Dpi(400, 300, QPalette().color(QPalette::Base), QImage::Format_RGB32);
    {
        platform::gdi::GdiDc dc(&direct);
        CGraphicsContext context(&dc);
        view->PrepareDC(&context);
        const Rect visible = view->GetVisibleLogicalRect();
        view->FillBackground(&context, visible);
        view->RulerView::Draw(&context, visible);
    }
    EXPECT_EQ(Differences(buffered, direct), "none");
}

TEST_F(ViewWrapperTest, BufferKeepsItsSlackAndGrowsPastIt)
{
    struct Case
    {
        QSize window;
        QSize buffer;
    };
    EXPECT_EQ(view->GetBufferDimension(), QSize(500, 400));
    for (const Case& c : { Case { { 450, 350 }, { 500, 400 } }, Case { { 300, 200 }, { 500, 400 } },
                           Case { { 550, 450 }, { 650, 550 } }, Case { { 600, 460 }, { 650, 550 } } }) {
        view->resize(c.window);
        view->SetViewportRect({ 0, 0, c.window.width(), c.window.height() });
        EXPECT_EQ(view->GetBufferDimension(), c.buffer) << c.window.width();
    }
}

TEST_F(ViewWrapperTest, ABufferMadeAnewShowsTheWholeDrawingWhileASmallUpdateIsPending)
{
    const SmartPtr<CDComponent> rect = MakeRect(20, 10, 60, 40);
    ASSERT_TRUE(model->AppendChild(rect.Get()));
    view->Invalidate(true, false);
    const QImage before = Grab();
    // Pending, not yet painted, when the view grows past the buffer's slack.
    view->InvalidateDeviceRect({ 0, 0, 5, 5 }, false);
    view->resize(550, 450);
    view->SetViewportRect({ 0, 0, 550, 450 });
    ASSERT_EQ(view->GetBufferDimension(), QSize(650, 550));
    // The view's bounds, where the desk, the drawing and its rectangle lie.
    EXPECT_EQ(Differences(Grab().copy(20, 20, 380, 280), before.copy(20, 20, 380, 280)), "none");
}

TEST_F(ViewWrapperTest, PrintingDrawsStraightNotFromTheBuffer)
{
    ASSERT_EQ(Grab().pixel(40, 30), Grab().pixel(50, 50));
    view->SetPaintingEnabled(false); // the buffer is no longer rendered
    const SmartPtr<CDComponent> rect = MakeRect(20, 10, 60, 40);
    ASSERT_TRUE(model->AppendChild(rect.Get()));
    view->Invalidate(true, false);
    QImage image = testsupport::ImageAt96Dpi(400, 300, Qt::white, QImage::Format_RGB32);
    platform::gdi::GdiDc dc(&image);
    CGraphicsContext printer(&dc, &dc, true, 0);
    view->PrepareDC(&printer);
    view->Draw(&printer, view->GetVisibleLogicalRect());
    const QRgb canvas = Grab().pixel(40, 30); // the buffer was not rendered again
    EXPECT_EQ(canvas, Grab().pixel(50, 50));
    EXPECT_NE(image.pixel(40, 30), canvas);
}

TEST(ViewWrapperRulerOnly, HiddenRulersLeaveTheWholeArea)
{
    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    model->NewDrawing(false, 0, 0, 200, 100);
    RulerView view;
    view.SetModel(model.Get());
    ASSERT_TRUE(view.Create(&view, nullptr));
    view.SetViewportRect({ 10, 5, 410, 305 });
    EXPECT_EQ(view.GetBounds(), (Rect { 30, 25, 410, 305 }));
    view.SetRulerVisible(1, false);
    view.SetRulerVisible(2, false);
    EXPECT_EQ(view.GetInnerRect(), Rect {});
    EXPECT_EQ(view.GetBounds(), (Rect { 10, 5, 410, 305 }));
}

} // namespace
