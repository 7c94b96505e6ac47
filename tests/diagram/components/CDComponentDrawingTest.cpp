#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTransformStack.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPolygon>

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace Common;
using componenttest::BoxComponent;
using componenttest::TestModel;
using platform::gdi::GdiDc;

namespace {

using testsupport::kDotsPerMeterAt96Dpi;

QImage MakeImage(QColor fill = Qt::white)
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(fill);
    return image;
}

// A box that notes what each pass handed it.
class PaintedBox : public BoxComponent
{
public:
    using BoxComponent::BoxComponent;

    void OnDraw(CGraphicsContext* context) override
    {
        ++draws;
        bkMode = context->GetSafeHdc()->GetBkMode();
        linePenColor = context->GetLinePen() != nullptr ? std::optional(context->GetLinePen()->color()) : std::nullopt;
        hadFillBrush = context->GetFillBrush() != nullptr;
        sawShadowPass = sawShadowPass || IsShadowPass();
        BoxComponent::OnDraw(context);
    }

    int draws = 0;
    int bkMode = -1;
    std::optional<QColor> linePenColor;
    bool hadFillBrush = false;
    bool sawShadowPass = false;
};

class ComponentDrawingTest : public ::testing::Test
{
protected:
    PaintedBox* AddBox(int left, int top, int right, int bottom)
    {
        auto* box = new PaintedBox(left, top, right, bottom);
        model->AppendChild(box);
        box->AddShapeProperties();
        box->UpdateRegion();
        return box;
    }

    // Runs `pass` on a 96 dpi image and answers the image once the painter is done.
    template <class Pass> QImage Paint(QImage image, Pass pass)
    {
        {
            GdiDc dc(&image);
            CGraphicsContext context(&dc);
            pass(&context);
        }
        return image;
    }

    SmartPtr<TestModel> model { new TestModel };
};

TEST_F(ComponentDrawingTest, HiddenLayerDrawsInNoPass)
{
    PaintedBox* box = AddBox(10, 10, 40, 40);
    box->SetIntValue(PROP_SHADOW_STYLE, 1);
    box->SetIntValue(PROP_LAYER_FLAGS, 2);
    const QImage before = MakeImage();
    const QImage after = Paint(before, [&](CGraphicsContext* context) {
        box->DrawShadow(context);
        box->Draw(context);
    });
    EXPECT_EQ(box->draws, 0);
    EXPECT_EQ(after, before);

    box->SetIntValue(PROP_LAYER_FLAGS, 3);
    EXPECT_NE(Paint(before, [&](CGraphicsContext* context) { box->Draw(context); }), before);
    EXPECT_EQ(box->draws, 1);
}

TEST_F(ComponentDrawingTest, ShadowPenTakesTheShadowColourAndAlphaAndLeavesTheLinePenAlone)
{
    PaintedBox* box = AddBox(10, 10, 40, 40);
    box->SetIntValue(PROP_SHADOW_STYLE, 1);
    box->SetDWordValue(PROP_SHADOW_COLOR, 0x00332211); // COLORREF: red 0x11, blue 0x33
    box->SetDWordValue(PROP_LINE_COLOR, 0x0000FF);
    struct Case
    {
        int transparency;
        int alpha;
    };
    for (const Case c : { Case { 30, 178 }, Case { 100, 0 }, Case { 0, 255 } }) {
        box->SetIntValue(PROP_SHADOW_TRANSPARENCY, c.transparency);
        QImage image = MakeImage();
        GdiDc dc(&image);
        CGraphicsContext context(&dc);
        box->DrawShadow(&context);
        ASSERT_TRUE(box->linePenColor.has_value());
        EXPECT_EQ(box->linePenColor->alpha(), c.alpha) << c.transparency;
        EXPECT_EQ(box->linePenColor->red(), 0x11);
        EXPECT_EQ(box->linePenColor->blue(), 0x33);
        EXPECT_TRUE(box->sawShadowPass);
        EXPECT_FALSE(box->IsShadowPass());
        EXPECT_EQ(context.GetLinePen(), nullptr);

        const auto* line = dynamic_cast<const CDLineProperties*>(box->FindProperty(PROP_LINE, false));
        ASSERT_NE(line->GetGdiPlusPen(&context), nullptr);
        EXPECT_EQ(line->GetGdiPlusPen(&context)->color(), QColor(255, 0, 0));
        box->Draw(&context);
        EXPECT_EQ(box->linePenColor, QColor(255, 0, 0));
    }
}

TEST_F(ComponentDrawingTest, NoShadowWithoutAStyleOrWhileTracking)
{
    PaintedBox* box = AddBox(10, 10, 40, 40);
    const QImage before = MakeImage();
    EXPECT_FALSE(box->HasVisibleShadow());
    box->SetIntValue(PROP_SHADOW_STYLE, 1);
    EXPECT_TRUE(box->HasVisibleShadow());
    box->SetTrackingFlag(true);
    EXPECT_FALSE(box->HasVisibleShadow());
    EXPECT_EQ(Paint(before, [&](CGraphicsContext* context) { box->DrawShadow(context); }), before);
    EXPECT_EQ(box->draws, 0);
}

TEST_F(ComponentDrawingTest, OnlySolidAndUnknownFillStylesDrawAnOpaqueBackground)
{
    PaintedBox* box = AddBox(10, 10, 40, 40);
    QImage image = MakeImage();
    GdiDc dc(&image);
    CGraphicsContext context(&dc);
    for (int style = 0; style <= 16; ++style) {
        box->SetIntValue(PROP_FILL_STYLE, style);
        box->Draw(&context);
        EXPECT_EQ(box->bkMode, style == 1 ? platform::gdi::OPAQUE : platform::gdi::TRANSPARENT) << style;
        EXPECT_EQ(box->hadFillBrush, style != 0) << style;
    }
    EXPECT_EQ(context.GetFillBrush(), nullptr);
    EXPECT_EQ(dc.GetBkMode(), platform::gdi::OPAQUE); // the context's own mode is back
}

TEST_F(ComponentDrawingTest, TrackingOutlineDrawnTwiceRestoresEveryPixel)
{
    PaintedBox* box = AddBox(10, 10, 40, 40);
    QImage before = MakeImage();
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            before.setPixelColor(x, y, QColor(x * 4, y * 4, 128));
    const QImage once = Paint(before, [&](CGraphicsContext* context) { box->DrawTracking(context); });
    EXPECT_NE(once, before);
    EXPECT_FALSE(box->IsTracking());
    const QImage twice = Paint(once, [&](CGraphicsContext* context) { box->DrawTracking(context); });
    EXPECT_EQ(twice, before);
}

TEST_F(ComponentDrawingTest, PlainOutlineIsLightGreyDotsWithoutFill)
{
    PaintedBox* box = AddBox(10, 10, 40, 40);
    box->SetDWordValue(PROP_FILL_COLOR, 0x0000FF);
    const QImage image = Paint(MakeImage(), [&](CGraphicsContext* context) { box->DrawPlain(context); });
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(colours, (std::set<QRgb> { 0xC0C0C0, 0xFFFFFF }));
    EXPECT_EQ(image.pixel(25, 25) & 0xFFFFFF, 0xFFFFFFU);
    EXPECT_FALSE(box->IsPlain());
}

TEST_F(ComponentDrawingTest, PlainChildOfAPlainParentStaysPlain)
{
    auto* group = new CDComponent;
    model->AppendChild(group);
    auto* child = new PaintedBox(0, 0, 10, 10);
    group->AppendChild(child);
    group->SetPlainFlag(true);
    Paint(MakeImage(), [&](CGraphicsContext* context) { child->DrawPlain(context); });
    EXPECT_TRUE(child->IsPlain());
    EXPECT_TRUE(group->SetPlainFlag(false)); // answers the previous flag
    EXPECT_FALSE(child->IsPlain());
}

TEST_F(ComponentDrawingTest, ChildrenDrawInsideTheParentsTransform)
{
    auto* group = new CDComponent;
    model->AppendChild(group);
    group->Translate(20, 0);
    auto* child = new PaintedBox(0, 10, 10, 20);
    group->AppendChild(child);
    const QImage image = Paint(MakeImage(), [&](CGraphicsContext* context) { group->Draw(context); });
    EXPECT_EQ(image.pixel(20, 10) & 0xFFFFFF, 0U); // the child's corner, moved by the group
    EXPECT_EQ(image.pixel(0, 10) & 0xFFFFFF, 0xFFFFFFU);
    EXPECT_EQ(CDTransformStack::ForThisThread().GetDepth(), 0);
}

TEST_F(ComponentDrawingTest, ClipRegionKeepsDrawingInsideTheOutline)
{
    PaintedBox* box = AddBox(10, 10, 30, 30);
    Rect bounds;
    const QImage image = Paint(MakeImage(), [&](CGraphicsContext* context) {
        bounds = box->SelectClipRegion(context);
        context->FillSolidRect(0, 0, 60, 60, 0x000000);
    });
    EXPECT_EQ(bounds, (Rect { 10, 10, 30, 30 }));
    EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, 0U);
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFU);
    EXPECT_EQ(image.pixel(35, 20) & 0xFFFFFF, 0xFFFFFFU);
}

TEST_F(ComponentDrawingTest, RecalcFontsConvertsSizesButKeepsAOnePointFont)
{
    constexpr int kDotsPerMeterAt600Dpi = 23622;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.setDotsPerMeterX(kDotsPerMeterAt600Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt600Dpi);
    GdiDc dc(&image);
    CGraphicsContext context(&dc);

    auto* large = new PaintedBox(0, 0, 10, 10);
    auto* tiny = new PaintedBox(0, 0, 10, 10);
    model->AppendChild(large);
    model->AppendChild(tiny);
    CDFontProperties twelve(PROP_FONT);
    twelve.SetFontSize(12);
    CDFontProperties one(PROP_FONT);
    one.SetFontHeight(9);
    one.SetIntValue(PROP_FONT_SIZE - PROP_FONT, 1); // a 1-point font 9 units high
    ASSERT_EQ(one.GetFontSize(), 1);
    CDLineProperties line(PROP_LINE);
    line.SetLineWidth(3);
    large->SetProperty(twelve);
    large->SetProperty(line);
    tiny->SetProperty(one);

    model->RecalcFonts(&context);
    const auto heightOf = [](const CDComponent* box) {
        return dynamic_cast<const CDFontProperties*>(box->FindProperty(PROP_FONT, false))->GetFontHeight();
    };
    EXPECT_EQ(heightOf(large), 100); // 12 points at 600 dpi
    EXPECT_EQ(large->GetLineWidth(), 25); // 3 points at 600 dpi
    EXPECT_EQ(heightOf(tiny), 9); // converting would give 8
    EXPECT_EQ(tiny->GetLineWidth(), 0);
}

// A box that fills its outline with the pass's fill brush in the manner of GDI+, after
// its children have drawn, and notes the pen and brush it found then.
class GradientBox : public BoxComponent
{
public:
    using BoxComponent::BoxComponent;

    void OnDraw(CGraphicsContext* context) override
    {
        CDComponent::OnDraw(context); // the children first
        linePen = context->GetLinePen() != nullptr ? std::optional(*context->GetLinePen()) : std::nullopt;
        fillBrush = context->GetFillBrush() != nullptr ? std::optional(*context->GetFillBrush()) : std::nullopt;
        GdiDc* dc = context->GetSafeHdc();
        if (fillBrush && dc->Painter() != nullptr) {
            QPainterPath outline;
            outline.addPolygon(QPolygonF(QPolygon(QList<QPoint>(Points().begin(), Points().end()))));
            dc->Painter()->save();
            dc->Painter()->setTransform(dc->DeviceTransform());
            dc->Painter()->fillPath(outline, *fillBrush);
            dc->Painter()->restore();
        }
    }

    std::optional<QPen> linePen;
    std::optional<QBrush> fillBrush;
};

TEST_F(ComponentDrawingTest, PathGradientFillsRecordingsAsItFillsImages)
{
    // Style 8 over (10, 10)-(50, 50): white at the centre fading to blue outwards.
    auto* box = new GradientBox(10, 10, 50, 50);
    model->AppendChild(box);
    box->AddShapeProperties();
    box->SetIntValue(PROP_FILL_STYLE, 8);
    box->SetDWordValue(PROP_FILL_COLOR, 0xFF0000);
    box->SetDWordValue(PROP_GRADIENT_COLOR, 0xFFFFFF);
    box->UpdateRegion();

    const QImage direct = Paint(MakeImage(Qt::black), [&](CGraphicsContext* context) { box->Draw(context); });
    QPicture picture;
    {
        CMetafileGraphicsContext recording;
        box->Draw(&recording);
        picture = recording.TakePicture();
    }
    QImage replayed = MakeImage(Qt::black);
    {
        QPainter painter(&replayed);
        painter.drawPicture(0, 0, picture);
    }
    for (const QPoint point : { QPoint(30, 30), QPoint(12, 12), QPoint(48, 30) }) {
        SCOPED_TRACE(point.x() * 100 + point.y());
        const QRgb expected = direct.pixel(point);
        EXPECT_NE(expected, QColor(Qt::black).rgb()); // the image was filled
        const QRgb actual = replayed.pixel(point);
        EXPECT_LE(std::abs(qRed(actual) - qRed(expected)), 2);
        EXPECT_LE(std::abs(qGreen(actual) - qGreen(expected)), 2);
        EXPECT_LE(std::abs(qBlue(actual) - qBlue(expected)), 2);
    }
    EXPECT_GT(qRed(direct.pixel(30, 30)), qRed(direct.pixel(12, 12))); // lighter at the centre
}

TEST_F(ComponentDrawingTest, ChildPassesLeaveTheParentsPenAndBrush)
{
    // Both boxes share one Fill value, a gradient made per rectangle: the child's pass
    // rebuilds it for its own rectangle while the parent is still drawing.
    auto* parent = new GradientBox(0, 0, 40, 40);
    model->AppendChild(parent);
    parent->AddShapeProperties();
    parent->SetIntValue(PROP_FILL_STYLE, 7);
    auto* child = new GradientBox(10, 10, 20, 20);
    parent->AppendChild(child);
    child->AddShapeProperties();
    child->SetIntValue(PROP_FILL_STYLE, 7);
    parent->UpdateRegion();
    ASSERT_EQ(parent->FindProperty(PROP_FILL, false), child->FindProperty(PROP_FILL, false));

    QImage image = MakeImage();
    GdiDc dc(&image);
    CGraphicsContext context(&dc);
    parent->Draw(&context);
    EXPECT_EQ(context.GetLinePen(), nullptr);
    EXPECT_EQ(context.GetFillBrush(), nullptr);

    const auto* fill = dynamic_cast<const CDFillProperties*>(parent->FindProperty(PROP_FILL, false));
    QRect parentArea(0, 0, 40, 40);
    const QBrush parentBrush = fill->GetGdiPlusBrush(&context, parentArea)->brush;
    ASSERT_TRUE(parent->fillBrush.has_value());
    EXPECT_EQ(*parent->fillBrush, parentBrush);
    ASSERT_TRUE(child->fillBrush.has_value());
    EXPECT_NE(*child->fillBrush, parentBrush);
    EXPECT_TRUE(parent->linePen.has_value());
}

} // namespace
