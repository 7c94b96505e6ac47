#include "tests/diagram/view/ViewFixtures.h"

#include "tests/capture/PrintingFixture.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "capture/image/CGDib.h"

#include <QBuffer>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>

using namespace Common;
using namespace viewtest;

namespace {

constexpr QRgb kDesk = qRgb(0x91, 0x99, 0xAE);

int CountOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xFF000000) == colour ? 1 : 0;
    }
    return count;
}

// A drawing of 200 x 100 units in the 400 x 300 view.
class ViewRenderTest : public ViewTest
{
protected:
    ViewRenderTest()
        : ViewTest(QSize(200, 100))
    { }

    QImage Bitmap(int what, int width = 0, int height = 0)
    {
        CGDib image;
        EXPECT_EQ(view->RenderToBitmap(image, nullptr, what, width, height), 1);
        return image.GetBitmap();
    }
    QByteArray Svg(int what)
    {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        EXPECT_EQ(view->RenderToEnhMetafile(file, QStringLiteral("Veltor Metafile"), what), 1);
        return file.data();
    }
};

TEST_F(ViewRenderTest, BitmapOfTheViewIsTheCanvasAtFullSizeWhateverTheZoom)
{
    CDComponent* rect = Add(20, 20, 60, 40);
    const QImage reference = Bitmap(0);
    ASSERT_EQ(reference.size(), QSize(200, 100));
    EXPECT_EQ(reference.pixel(0, 0) | 0xFF000000, qRgb(255, 255, 255));
    EXPECT_EQ(CountOf(reference, kDesk), 0);
    const QRect ink = testsupport::inkBox(reference);
    EXPECT_LE(std::abs(ink.left() - 20), 1);
    EXPECT_LE(std::abs(ink.top() - 20), 1);
    EXPECT_LE(std::abs(ink.right() - 80), 1);
    EXPECT_LE(std::abs(ink.bottom() - 60), 1);

    struct Case
    {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        { "zoomed in and scrolled",
            [&] {
                view->SetZoom(200, 200);
                view->ScrollBy(37, 11);
            } },
        { "zoomed out", [&] { view->SetZoom(50, 50); } },
        { "placed away from the window's corner",
            [&] {
                view->SetViewportRect({ 30, 40, 400, 300 });
            } },
        { "selected, with handles on the screen", [&] { controller->selection.Add(rect); } },
        { "in control-rectangle editing", [&] { controller->ctrlRect = rect; } },
        { "grid and page breaks shown",
            [&] {
                view->SetGridlines(1);
                view->SetPageSize({ 50, 50 });
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(Bitmap(0), reference);
    }
    // The canvas' own colour is drawn over the white.
    model->SetDWordValue(PROP_PAGE_COLOR, 0x0000FFFF);
    EXPECT_EQ(Bitmap(0).pixel(0, 0) | 0xFF000000, qRgb(255, 255, 0));
}

TEST_F(ViewRenderTest, BitmapIsResampledOnlyToASizeTheResamplerTakes)
{
    Add(20, 20, 60, 40);
    struct Case
    {
        const char* name;
        QSize target;
        QSize expected;
    };
    const Case cases[] = {
        { "no target size", { 0, 0 }, { 200, 100 } },
        { "1 x 500 is not resampled", { 1, 500 }, { 200, 100 } },
        { "halved", { 100, 50 }, { 100, 50 } },
        { "doubled", { 400, 200 }, { 400, 200 } },
        { "wider but lower keeps the rendering", { 400, 50 }, { 200, 100 } },
        { "beyond 65535 keeps the rendering", { 70000, 200 }, { 200, 100 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Bitmap(0, c.target.width(), c.target.height()).size(), c.expected);
    }
}

TEST_F(ViewRenderTest, BitmapOfTheSelectionCoversItsBoundsWithHandleMargins)
{
    CDComponent* rect = Add(20, 20, 60, 40);
    Add(120, 30, 20, 20);
    controller->selection.Add(rect);
    const Rect bounds = view->GetComponentsBounds(&controller->selection, true);
    ASSERT_LT(bounds.left, 20);
    const QImage bitmap = Bitmap(1);
    EXPECT_EQ(bitmap.size(), QSize(bounds.Width(), bounds.Height()));
    // The rectangle sits inside the margins; the unselected one is not drawn.
    const QRect ink = testsupport::inkBox(bitmap);
    EXPECT_LE(std::abs(ink.left() - (20 - bounds.left)), 1);
    EXPECT_LE(std::abs(ink.right() - (80 - bounds.left)), 1);

    // Nothing selected: no bitmap, and the image keeps what it had.
    controller->selection.RemoveAll();
    CGDib image;
    ASSERT_TRUE(image.Create(3, 3));
    EXPECT_EQ(view->RenderToBitmap(image, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(image.GetBitmap().size(), QSize(3, 3));
}

TEST_F(ViewRenderTest, DibShowsTheCheckerboardOrTheClearColourBehindTheComponents)
{
    model->SetDWordValue(PROP_PAGE_COLOR, 0x00FF0000); // blue, never drawn here
    Add(10, 10, 10, 10);
    Add(90, 60, 10, 10);
    struct Case
    {
        const char* name;
        bool checkerboard;
        QRgb clear;
        QRgb atEven; // where the 4-pixel squares are grey
        QRgb atOdd;
    };
    const Case cases[] = {
        { "checkerboard", true, 0, 0xFFCCCCCC, 0xFFFFFFFF },
        { "transparent", false, 0x00000000, 0x00000000, 0x00000000 },
        { "half-transparent red", false, 0x80FF0000, 0x80FF0000, 0x80FF0000 },
    };
    const Rect bounds = view->GetComponentsBounds(nullptr, false);
    ASSERT_LE(bounds.left, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CGDib> dib = view->RenderToDib(QImage::Format_ARGB32, 2, c.clear, c.checkerboard);
        ASSERT_NE(dib, nullptr);
        const QImage& image = dib->GetBitmap();
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        // The components' bounds without handle margins.
        EXPECT_EQ(image.size(), QSize(bounds.Width(), bounds.Height()));
        EXPECT_EQ(image.pixel(44, 28), c.atEven);
        EXPECT_EQ(image.pixel(48, 28), c.atOdd);
        // The first rectangle's outline covers what was there.
        EXPECT_NE(image.pixel(10 - bounds.left, 10 - bounds.top), c.atEven);
    }
}

TEST_F(ViewRenderTest, DibOfNothingIsNone)
{
    Add(10, 10, 10, 10);
    EXPECT_EQ(view->RenderToDib(QImage::Format_ARGB32, 1, 0, true), nullptr);
}

TEST_F(ViewRenderTest, SvgOfTheViewIsTheCanvasInMillimetresWithTheDescription)
{
    CDComponent* rect = Add(20, 20, 60, 40);
    const QByteArray whole = Svg(0);
    EXPECT_TRUE(whole.contains("<desc>Veltor Metafile</desc>"));
    // 200 x 100 units at 96 dpi: 52.92 x 26.46 mm.
    EXPECT_NEAR(SvgSizeOf(whole).width(), 200 * 25.4 / 96, 0.001);
    EXPECT_NEAR(SvgSizeOf(whole).height(), 100 * 25.4 / 96, 0.001);
    EXPECT_TRUE(whole.contains("viewBox=\"0 0 200 100\""));

    // The selection has no canvas frame: the document is as large as what it shows.
    controller->selection.Add(rect);
    const Rect bounds = view->GetComponentsBounds(&controller->selection, true);
    const QSizeF selected = SvgSizeOf(Svg(1));
    EXPECT_NEAR(selected.width(), bounds.Width() * 25.4 / 96, 0.001);
    EXPECT_NEAR(selected.height(), bounds.Height() * 25.4 / 96, 0.001);
}

TEST_F(ViewRenderTest, SvgThatCannotBeWrittenFails)
{
    Add(20, 20, 60, 40);
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_EQ(view->RenderToEnhMetafile(readOnly, QStringLiteral("Veltor Metafile"), 0), 0);
}

// A rectangle that counts how often it is drawn and names what follows it.
class FollowedRect : public CDRectComponent
{
public:
    int GetMoveDependents(CCArray_T<CDComponent*>* dependents) const override
    {
        for (CDComponent* follower : moving)
            dependents->Add(follower);
        return int(moving.size());
    }
    int GetScaleDependents(CCArray_T<CDComponent*>* dependents) const override
    {
        for (CDComponent* follower : scaling)
            dependents->Add(follower);
        return int(scaling.size());
    }
    void OnDraw(CGraphicsContext* context) override
    {
        ++drawn;
        CDRectComponent::OnDraw(context);
    }

    std::vector<CDComponent*> moving;
    std::vector<CDComponent*> scaling;
    int drawn = 0;
};

TEST_F(ViewRenderTest, MetafileOfComponentsHoldsTheirDependantsOnce)
{
    const auto make = [&](int x, int y) {
        SmartPtr<FollowedRect> rect(new FollowedRect);
        rect->Create({ x, y, x + 20, y + 20 });
        EXPECT_TRUE(model->AppendChild(rect.Get()));
        return rect.Get();
    };
    FollowedRect* symbol = make(20, 20);
    FollowedRect* link = make(120, 20);
    FollowedRect* label = make(20, 70);
    symbol->moving = { link };
    symbol->scaling = { label };

    EXPECT_EQ(view->RenderComponentsToMetafile({}), nullptr);

    // The link is listed and follows the symbol: it is still drawn once.
    view->SetZoom(200, 200);
    const std::unique_ptr<CMetafileGraphicsContext> metafile = view->RenderComponentsToMetafile(Of({ symbol, link }));
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(symbol->drawn, 1);
    EXPECT_EQ(link->drawn, 1);
    EXPECT_EQ(label->drawn, 1);
    // Recorded in logical units whatever the zoom: it spans all three.
    const QPicture picture = metafile->TakePicture();
    const QRect bounds = picture.boundingRect();
    EXPECT_LE(std::abs(bounds.left() - 20), 1);
    EXPECT_LE(std::abs(bounds.top() - 20), 1);
    EXPECT_LE(std::abs(bounds.right() - 140), 1);
    EXPECT_LE(std::abs(bounds.bottom() - 90), 1);
}

} // namespace
