#include "diagram/components/CDImageCache.h"
#include "diagram/components/CDImageComponent.h"

#include "capture/image/CGDib.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/VertexTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using componenttest::TestModel;
using componenttest::VerticesOf;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using Points = std::vector<QPoint>;

CGDib Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    CGDib dib;
    dib.SetBitmap(image);
    return dib;
}

bool IsListed(const CDImageEntry* entry)
{
    const auto& entries = CDImageCache::GetEntries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// The screenshot's kind: its image is never checksummed or shared.
class ScreenshotKind : public CDImageComponent
{
public:
    [[nodiscard]] bool IsImageShared() const override { return false; }
};

class CDImageComponentTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CDImageCache::Purge();
        EXPECT_TRUE(CDImageCache::GetEntries().empty());
    }

    // Draws the shadow pass and the normal pass on a white 96 dpi image.
    static QImage Paint(CDImageComponent* component, int width, int height)
    {
        QImage image = testsupport::ImageAt96Dpi(width, height);
        {
            platform::gdi::GdiDc dc(&image);
            CGraphicsContext context(&dc);
            component->DrawShadow(&context);
            component->Draw(&context);
        }
        return image;
    }
};

TEST_F(CDImageComponentTest, SetImageCentresTheImageOnTheOldFrame)
{
    const SmartPtr<CDImageComponent> image(new CDImageComponent);
    image->SetVertices({ { 0, 0 }, { 400, 0 }, { 400, 300 }, { 0, 300 } });
    EXPECT_EQ(image->SetImage(Filled(200, 100, 0xFF00FF00)), 1);
    EXPECT_EQ(VerticesOf(*image), (Points { { 100, 100 }, { 300, 100 }, { 300, 200 }, { 100, 200 } }));
    EXPECT_EQ(image->GetTypeName(), "Image");

    // Without a frame the image goes to the origin.
    const SmartPtr<CDImageComponent> fresh(new CDImageComponent);
    EXPECT_EQ(fresh->SetImage(Filled(200, 100, 0xFF00FF00)), 1);
    EXPECT_EQ(VerticesOf(*fresh), (Points { { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } }));
    // Equal pixels share one entry: two components and the cache.
    EXPECT_EQ(fresh->GetImageEntry(), image->GetImageEntry());
    EXPECT_EQ(image->GetImageEntry()->GetRefCount(), 3);

    EXPECT_EQ(fresh->SetImage(CGDib()), 0);
    EXPECT_EQ(fresh->GetImageEntry(), nullptr);
}

TEST_F(CDImageComponentTest, CornerDragsKeepARectangleOrReportWhatIsLeft)
{
    for (const componenttest::CornerDragCase& c : componenttest::CornerDragCases()) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDImageComponent> image(new CDImageComponent);
        image->SetVertices(componenttest::kCornerDragStart);
        EXPECT_EQ(image->SetVertexAt(c.index, c.dx, c.dy), c.result);
        EXPECT_EQ(VerticesOf(*image), c.vertices);
    }
}

TEST_F(CDImageComponentTest, SilhouetteIsMadeOnceAndRemadeForAnotherTransparency)
{
    const SmartPtr<TestModel> model(new TestModel);
    auto* image = new CDImageComponent;
    model->AppendChild(image);
    ASSERT_EQ(image->SetImage(Filled(20, 10, 0xFF0000FF)), 1);
    image->SetIntValue(PROP_SHADOW_STYLE, 1);
    image->SetIntValue(PROP_SHADOW_TRANSPARENCY, 30);

    Paint(image, 40, 40);
    CDImageEntry* first = image->GetShadowEntry();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(image->GetShadowLevel(), 30);
    Paint(image, 40, 40);
    EXPECT_EQ(image->GetShadowEntry(), first);
    EXPECT_EQ(CDImageCache::GetEntries().size(), 2U);

    image->SetIntValue(PROP_SHADOW_TRANSPARENCY, 50);
    Paint(image, 40, 40);
    ASSERT_NE(image->GetShadowEntry(), nullptr);
    EXPECT_EQ(image->GetShadowLevel(), 50);
    // The old silhouette went with its last holder: the cache lists the image and one shadow.
    EXPECT_EQ(CDImageCache::GetEntries().size(), 2U);
    const QRgb alpha = qAlpha(image->GetShadowEntry()->GetImage().GetBitmap().pixel(0, 0));
    EXPECT_EQ(int(alpha), (100 - 50) * 255 / 100);
}

TEST_F(CDImageComponentTest, ScreenshotKindNeverShares)
{
    const CGDib pixels = Filled(8, 8, 0xFF336699);
    const SmartPtr<ScreenshotKind> a(new ScreenshotKind);
    const SmartPtr<ScreenshotKind> b(new ScreenshotKind);
    ASSERT_EQ(a->SetImage(pixels), 1);
    ASSERT_EQ(b->SetImage(pixels), 1);
    EXPECT_NE(a->GetImageEntry(), b->GetImageEntry());
    EXPECT_EQ(a->GetImageEntry()->GetKey(), 0U);
    EXPECT_FALSE(IsListed(a->GetImageEntry()));
    CDImageCache::Purge();
    EXPECT_EQ(a->GetImageEntry()->GetRefCount(), 1);

    // Its clone holds the same unshared entry, and a record read keeps it unkeyed.
    const SmartPtr<CDComponent> clone(a->Clone());
    EXPECT_EQ(dynamic_cast<CDImageComponent*>(clone.Get())->GetImageEntry(), a->GetImageEntry());
    EXPECT_EQ(a->GetImageEntry()->GetRefCount(), 2);
    const SmartPtr<CDComponent> read = LoadComponent(Store(*a));
    ASSERT_NE(dynamic_cast<CDImageComponent*>(read.Get()), nullptr);
    EXPECT_FALSE(IsListed(dynamic_cast<CDImageComponent*>(read.Get())->GetImageEntry()));
}

// The inline record of an image entry: key, name, then the image's own record.
QByteArray EntryRecord(quint32 key, const CGDib& image)
{
    QByteArray bytes = Ints({ qint32(key) }) + QByteArray::fromHex("FFFEFF00");
    platform::Archive archive(&bytes, platform::Archive::Mode::Store);
    const_cast<CGDib&>(image).Serialize(archive);
    return bytes;
}

TEST_F(CDImageComponentTest, RecordHoldsBothEntriesThenThePointComponent)
{
    const SmartPtr<TestModel> model(new TestModel);
    const SmartPtr<CDImageComponent> bare(new CDImageComponent);
    CDImageComponent* image = bare.Get();
    model->AppendChild(image);
    const CGDib pixels = Filled(4, 2, 0xFF0000FF);
    ASSERT_EQ(image->SetImage(pixels), 1);
    image->SetIntValue(PROP_SHADOW_STYLE, 1);
    image->SetDWordValue(PROP_SHADOW_COLOR, 0x00112233);
    image->SetIntValue(PROP_SHADOW_TRANSPARENCY, 40);
    Paint(image, 10, 10);
    ASSERT_NE(image->GetShadowEntry(), nullptr);
    model->RemoveChildComponent(image);

    componenttest::RemoveAllValues(*bare);
    const CGDib& shadow = bare->GetShadowEntry()->GetImage();
    const QByteArray points = Ints({ 1, 4, 0, 0, 4, 0, 4, 2, 0, 2, 0 });
    const QByteArray expected = ClassTag("CDImageComponent", 2) + Ints({ 2 })
        + EntryRecord(pixels.GetPixelChecksum(), pixels) + Ints({ 0, 1 })
        + EntryRecord(shadow.GetPixelChecksum(), shadow) + Ints({ 0x00112233, 40 }) + points;
    const QByteArray stored = Store(*bare);
    ASSERT_TRUE(stored.startsWith(expected));

    const SmartPtr<CDComponent> read = LoadComponent(stored);
    auto* copy = dynamic_cast<CDImageComponent*>(read.Get());
    ASSERT_NE(copy, nullptr);
    // Equal pixels read back share the entries still held.
    EXPECT_EQ(copy->GetImageEntry(), bare->GetImageEntry());
    EXPECT_EQ(copy->GetShadowEntry(), bare->GetShadowEntry());
    EXPECT_EQ(copy->GetShadowColor(), 0x00112233);
    EXPECT_EQ(copy->GetShadowLevel(), 40);
    EXPECT_EQ(VerticesOf(*copy), (Points { { 0, 0 }, { 4, 0 }, { 4, 2 }, { 0, 2 } }));

    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(stored, load, componenttest::kUseRounds), 1);
}

TEST_F(CDImageComponentTest, VersionOneRecordHasNoShadow)
{
    const CGDib pixels = Filled(2, 2, 0xFF00FF00);
    const QByteArray record = ClassTag("CDImageComponent", 2) + Ints({ 1 }) + EntryRecord(0, pixels) + Ints({ 7 })
        + Ints({ 1, 0, 0 }) + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    const SmartPtr<CDComponent> read = LoadComponent(record);
    auto* image = dynamic_cast<CDImageComponent*>(read.Get());
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetImageEntry(), nullptr);
    EXPECT_EQ(image->GetImageEntry()->GetImage().GetBitmap().size(), QSize(2, 2));
    EXPECT_EQ(image->GetShadowEntry(), nullptr);
    EXPECT_EQ(image->GetShadowColor(), -1);
    EXPECT_EQ(image->GetShadowLevel(), 100);
}

TEST_F(CDImageComponentTest, DrawsTheImageInItsParallelogramOverAnOffsetShadow)
{
    const SmartPtr<TestModel> model(new TestModel);
    auto* image = new CDImageComponent;
    model->AppendChild(image);
    ASSERT_EQ(image->SetImage(Filled(20, 10, 0xFFFF0000)), 1);
    // Stretched to 40 x 20 at (10, 10).
    image->SetVertices({ { 10, 10 }, { 50, 10 }, { 50, 30 }, { 10, 30 } });
    image->UpdateRegion();
    image->SetIntValue(PROP_SHADOW_STYLE, 1);
    image->SetDWordValue(PROP_SHADOW_COLOR, 0x00000000);
    image->SetIntValue(PROP_SHADOW_TRANSPARENCY, 0);
    image->SetIntValue(PROP_SHADOW_HORZ_OFFSET, 6);
    image->SetIntValue(PROP_SHADOW_VERT_OFFSET, 6);

    const QImage pixels = Paint(image, 70, 50);
    EXPECT_EQ(pixels.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(47, 27), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(53, 33), QColor(Qt::black)); // the shadow beyond the image
    EXPECT_EQ(pixels.pixelColor(12, 33), QColor(Qt::white)); // left of the shadow
    EXPECT_EQ(pixels.pixelColor(60, 45), QColor(Qt::white));
}

TEST_F(CDImageComponentTest, ControlRectangleCopiesThePartOfTheImageUnderIt)
{
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(0xFF000000);
    picture.setPixel(12, 5, 0xFFFFFFFF);
    CGDib dib;
    dib.SetBitmap(picture);
    const SmartPtr<CDImageComponent> image(new CDImageComponent);
    image->SetVertices({ { 100, 100 }, { 120, 100 }, { 120, 110 }, { 100, 110 } });
    ASSERT_EQ(image->SetImage(dib), 1);
    CGDib part;
    Rect rect;
    EXPECT_EQ(image->CopyControlRectImage(&part, &rect), 0);
    image->SetControlRect(130, 104, 110, 120);
    EXPECT_EQ(image->CopyControlRectImage(&part, &rect), 1);
    EXPECT_EQ(rect, (Rect { 110, 104, 130, 120 }));
    // Clamped to the image: from (10, 4) to its right and bottom edges.
    EXPECT_EQ(part.GetBitmap().size(), QSize(10, 6));
    EXPECT_EQ(part.GetBitmap().pixel(2, 1), 0xFFFFFFFFu);
}

} // namespace
