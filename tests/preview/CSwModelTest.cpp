#include "preview/CSwModel.h"
#include "preview/CImageTrackerComp.h"
#include "preview/CVodurirComponent.h"

#include "diagram/components/CDImageCache.h"
#include "diagram/components/CDRectComponent.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "capture/image/CGDib.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/model/ModelFixtures.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::Store;

CGDib Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    CGDib dib;
    dib.SetBitmap(image);
    return dib;
}

// Black and white pixels in a chequer, black at (0, 0).
CGDib Chequer(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, (x + y) % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF);
    CGDib dib;
    dib.SetBitmap(image);
    return dib;
}

class RecordingOwner : public PreviewDocumentOwner
{
public:
    void OnDocumentModified(CSwModel*, int modified) override { told.push_back(modified); }
    std::vector<int> told;
};

class CSwModelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CDImageCache::Purge();
        EXPECT_TRUE(CDImageCache::GetEntries().empty());
    }

    testsupport::FixedDisplayMetrics m_metrics;
};

TEST_F(CSwModelTest, ScreenshotBecomesTheBackgroundOfAnUnmodifiedDrawingOfItsSize)
{
    const CGDib capture = Filled(1920, 1080, 0xFF204060);
    const SmartPtr<CSwModel> model(new CSwModel);
    modeltest::RecordingObserver observer;
    model->AddObserver(&observer);
    RecordingOwner owner;

    ASSERT_EQ(model->LoadScreenshot(&owner, &capture, true), 1);

    EXPECT_EQ(model->GetBounds(), (Rect { 0, 0, 1920, 1080 }));
    EXPECT_EQ(model->IsModified(), 0);
    ASSERT_GE(owner.told.size(), 2u);
    EXPECT_EQ(std::vector<int>(owner.told.end() - 2, owner.told.end()), (std::vector<int> { 1, 0 }));
    EXPECT_EQ(model->GetDeskColor(), 0x00D6D6D6u);
    quint32 page = 0;
    ASSERT_TRUE(model->GetDWordValue(PROP_PAGE_COLOR, &page));
    EXPECT_EQ(page, 0x00FFFFFFu);
    ASSERT_FALSE(observer.seen.empty());
    EXPECT_EQ(observer.seen.back().hint, 5);
    EXPECT_EQ(model->GetChildCount(), 0);

    auto* screenshot = dynamic_cast<CVodurirComponent*>(model->GetBackground());
    ASSERT_NE(screenshot, nullptr);
    EXPECT_EQ(screenshot->GetTypeId(), 13);
    EXPECT_EQ(screenshot->GetName(), QStringLiteral("ScreenShot"));
    QString type;
    ASSERT_TRUE(screenshot->GetStringValue(PROP_TYPE, &type));
    EXPECT_EQ(type, QStringLiteral("ScreenShot"));
    int visible = 0;
    ASSERT_TRUE(screenshot->GetIntValue(PROP_VISIBLE, &visible));
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(screenshot->GetBounds(), (Rect { 0, 0, 1920, 1080 }));
    EXPECT_EQ(screenshot->GetCaptureImage(), &capture);
    model->RemoveObserver(&observer);
}

TEST_F(CSwModelTest, LoadWithoutNotificationTellsNoView)
{
    const CGDib capture = Filled(3, 2, 0xFF000000);
    const SmartPtr<CSwModel> model(new CSwModel);
    modeltest::RecordingObserver observer;
    model->AddObserver(&observer);
    ASSERT_EQ(model->LoadScreenshot(nullptr, &capture, false), 1);
    for (const modeltest::Seen& seen : observer.seen)
        EXPECT_NE(seen.hint, 5);
    model->RemoveObserver(&observer);
}

TEST_F(CSwModelTest, OnlyAnImageWithPixelsLoads)
{
    const CGDib none;
    const CGDib one = Filled(1, 1, 0xFFFFFFFF);
    const struct
    {
        const char* name;
        const CGDib* image;
        int result;
    } cases[] = { { "no image", nullptr, 0 }, { "no bitmap", &none, 0 }, { "one pixel", &one, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CSwModel> model(new CSwModel);
        EXPECT_EQ(model->LoadScreenshot(nullptr, c.image, true), c.result);
        EXPECT_EQ(model->GetBackground() != nullptr && c.result == 1, c.result == 1);
    }
}

TEST_F(CSwModelTest, TwoPreviewsOfEqualCapturesHoldTwoPrivateCopies)
{
    const CGDib first = Filled(8, 8, 0xFF336699);
    const CGDib second = Filled(8, 8, 0xFF336699);
    const SmartPtr<CSwModel> a(new CSwModel);
    const SmartPtr<CSwModel> b(new CSwModel);
    ASSERT_EQ(a->LoadScreenshot(nullptr, &first, false), 1);
    ASSERT_EQ(b->LoadScreenshot(nullptr, &second, false), 1);
    const CDImageEntry* entryA = dynamic_cast<CDImageComponent*>(a->GetBackground())->GetImageEntry();
    const CDImageEntry* entryB = dynamic_cast<CDImageComponent*>(b->GetBackground())->GetImageEntry();
    ASSERT_NE(entryA, nullptr);
    ASSERT_NE(entryB, nullptr);
    EXPECT_NE(entryA, entryB);
    EXPECT_NE(&entryA->GetImage(), &first);
    EXPECT_EQ(entryA->GetKey(), 0u);
    EXPECT_TRUE(CDImageCache::GetEntries().empty());
    EXPECT_EQ(entryA->GetImage().GetBitmap(), first.GetBitmap());
}

// The context of a view at `zoom` percent: anisotropic, window extent 100.
struct ZoomedContext
{
    ZoomedContext(QImage* target, int zoom, bool printing = false, bool separateAttributes = false)
        : dc(target)
        , attributes(QSize(96, 96))
        , context(&dc, separateAttributes ? &attributes : &dc, printing, -1)
    {
        for (platform::gdi::GdiDc* each : { &dc, &attributes }) {
            each->SetMapMode(platform::gdi::MM_ANISOTROPIC);
            each->SetWindowExt(QSize(100, 100));
            each->SetViewportExt(QSize(zoom, zoom));
        }
    }
    platform::gdi::GdiDc dc;
    platform::gdi::GdiDc attributes;
    CGraphicsContext context;
};

TEST_F(CSwModelTest, ExactPixelsOnTheScreenAtOneHundredAndFromTwoHundredPercent)
{
    const struct
    {
        const char* name;
        int zoom;
        bool printing;
        bool separate;
        bool exact;
    } cases[] = {
        { "100 %", 100, false, false, true },
        { "200 %", 200, false, false, true },
        { "300 %", 300, false, false, true },
        { "1200 %", 1200, false, false, true },
        { "50 %", 50, false, false, false },
        { "150 %", 150, false, false, false },
        { "199 %", 199, false, false, false },
        { "printing at 100 %", 100, true, false, false },
        { "printing at 200 %", 200, true, false, false },
        { "other attribute context", 100, false, true, false },
    };
    QImage target = testsupport::ImageAt96Dpi(4, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomedContext zoomed(&target, c.zoom, c.printing, c.separate);
        EXPECT_EQ(DrawsExactPixels(zoomed.context), c.exact);
    }
}

// The screenshot of a chequer drawn at `zoom` percent.
QImage DrawChequer(int side, int zoom)
{
    const CGDib capture = Chequer(side);
    const SmartPtr<CSwModel> model(new CSwModel);
    EXPECT_EQ(model->LoadScreenshot(nullptr, &capture, false), 1);
    QImage target = testsupport::ImageAt96Dpi(side * zoom / 100, side * zoom / 100, Qt::red);
    {
        ZoomedContext zoomed(&target, zoom);
        model->GetBackground()->Draw(&zoomed.context);
    }
    return target;
}

bool OnlyBlackAndWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFF000000 && image.pixel(x, y) != 0xFFFFFFFF)
                return false;
    return true;
}

TEST_F(CSwModelTest, MagnifiedScreenshotShowsBlocksAndOtherZoomsAreSmoothed)
{
    const QImage doubled = DrawChequer(2, 200);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(doubled.pixel(x, y), ((x / 2 + y / 2) % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF)) << x << "," << y;
    EXPECT_TRUE(OnlyBlackAndWhite(DrawChequer(4, 300)));
    EXPECT_FALSE(OnlyBlackAndWhite(DrawChequer(4, 150)));
    EXPECT_FALSE(OnlyBlackAndWhite(DrawChequer(4, 50)));
}

TEST_F(CSwModelTest, TrackerOfTheControlRectangleIsBoundToTheScreenshot)
{
    const CGDib capture = Filled(100, 80, 0xFF000000);
    const SmartPtr<CSwModel> model(new CSwModel);
    ASSERT_EQ(model->LoadScreenshot(nullptr, &capture, false), 1);
    auto* screenshot = dynamic_cast<CVodurirComponent*>(model->GetBackground());
    ASSERT_NE(screenshot, nullptr);
    EXPECT_EQ(screenshot->CreateTracker(), nullptr); // no control rectangle yet

    screenshot->SetControlRect(80, 10, 100, 30);
    CDComponent* created = screenshot->CreateTracker();
    ASSERT_NE(created, nullptr);
    const SmartPtr<CDComponent> tracker(created);
    EXPECT_EQ(created->Release(), 1); // the caller's reference, now held here
    auto* bounded = dynamic_cast<CImageTrackerComp*>(created);
    ASSERT_NE(bounded, nullptr);
    EXPECT_EQ(bounded->GetBoundingRect(), (Rect { 0, 0, 100, 80 }));
    EXPECT_EQ(bounded->GetBounds(), (Rect { 80, 10, 100, 30 }));

    // Dragged past the right edge, it stops with its right edge on the screenshot's.
    int dx = 15;
    int dy = 5;
    ASSERT_TRUE(bounded->ConstrainMove(&dx, &dy));
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 5);
}

TEST_F(CSwModelTest, TrackerKeepsInsideAndAtLeastFourteenUnits)
{
    CImageTrackerComp tracker;
    tracker.SetBoundingRect({ 0, 0, 100, 80 });
    const struct
    {
        const char* name;
        Rect proposed;
        QPoint position;
        QSize size;
    } cases[] = {
        { "inside", { 10, 10, 40, 30 }, { 10, 10 }, { 30, 20 } },
        { "past the right edge", { 90, 10, 120, 40 }, { 70, 10 }, { 14, 30 } },
        { "past the top left", { -5, -3, 25, 27 }, { 0, 0 }, { 25, 27 } },
        { "past the bottom", { 10, 70, 40, 95 }, { 10, 55 }, { 30, 14 } },
        { "three by three", { 10, 10, 13, 13 }, { 10, 10 }, { 14, 14 } },
        { "wider than the screenshot", { -10, 0, 110, 50 }, { -20, 0 }, { 100, 50 } },
        { "outside altogether", { 200, 200, 210, 210 }, { 90, 70 }, { 14, 14 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tracker.ConstrainPosition(c.proposed), c.position);
        EXPECT_EQ(tracker.ConstrainSize(c.proposed), c.size);
    }
    // A screenshot smaller than the minimum is the limit itself.
    tracker.SetBoundingRect({ 0, 0, 10, 8 });
    EXPECT_EQ(tracker.ConstrainSize({ 2, 2, 5, 5 }), QSize(10, 8));
}

TEST_F(CSwModelTest, TrackerRecordIsItsBoundsBeforeTheRectangle)
{
    const SmartPtr<CImageTrackerComp> tracker(new CImageTrackerComp);
    ASSERT_EQ(tracker->Create({ 5, 6, 25, 36 }), 1);
    tracker->SetBoundingRect({ 1, 2, 300, 400 });
    const SmartPtr<CDRectComponent> plain(new CDRectComponent);
    ASSERT_EQ(plain->Create({ 5, 6, 25, 36 }), 1);
    const QByteArray rectTag = ClassTag("CDRectComponent", 2);
    const QByteArray plainRecord = Store(*plain);
    ASSERT_TRUE(plainRecord.startsWith(rectTag));

    const QByteArray stored = Store(*tracker);
    EXPECT_EQ(stored, ClassTag("CImageTrackerComp", 1) + Ints({ 1, 1, 2, 300, 400 }) + plainRecord.mid(rectTag.size()));

    const SmartPtr<CDComponent> read = LoadComponent(stored);
    auto* copy = dynamic_cast<CImageTrackerComp*>(read.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBoundingRect(), (Rect { 1, 2, 300, 400 }));
    EXPECT_EQ(copy->GetBounds(), (Rect { 5, 6, 25, 36 }));
    const SmartPtr<CDComponent> clone(copy->Clone());
    EXPECT_EQ(dynamic_cast<CImageTrackerComp*>(clone.Get())->GetBoundingRect(), (Rect { 1, 2, 300, 400 }));
}

TEST_F(CSwModelTest, ShortTrackerBoundsRaiseTheEndOfFileError)
{
    const QByteArray shortRecord = ClassTag("CImageTrackerComp", 1) + Ints({ 1, 0, 0, 5 });
    try {
        (void)LoadComponent(shortRecord);
        FAIL() << "a record without its bottom edge was read";
    } catch (const platform::ArchiveException& error) {
        EXPECT_EQ(error.cause(), platform::ArchiveException::Cause::EndOfFile);
    }
}

// The image component as the screenshot makes it, under the image component's own name.
class PlainScreenshot : public CDImageComponent
{
public:
    [[nodiscard]] bool IsImageShared() const override { return false; }
};

TEST_F(CSwModelTest, ScreenshotRecordIsItsSchemaBeforeTheImageComponent)
{
    const CGDib capture = Chequer(3);
    const SmartPtr<CVodurirComponent> screenshot(new CVodurirComponent);
    ASSERT_EQ(screenshot->LoadImage(&capture), 1);
    const SmartPtr<PlainScreenshot> plain(new PlainScreenshot);
    ASSERT_EQ(plain->SetImage(capture), 1);
    plain->SetStringValue(PROP_TYPE, QStringLiteral("ScreenShot"));
    plain->SetName(QStringLiteral("ScreenShot"));
    const QByteArray imageTag = ClassTag("CDImageComponent", 2);
    const QByteArray plainRecord = Store(*plain);
    ASSERT_TRUE(plainRecord.startsWith(imageTag));

    const QByteArray stored = Store(*screenshot);
    EXPECT_EQ(stored, ClassTag("CVodurirComponent", 1) + Ints({ 1 }) + plainRecord.mid(imageTag.size()));

    const SmartPtr<CDComponent> read = LoadComponent(stored);
    auto* copy = dynamic_cast<CVodurirComponent*>(read.Get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetImageEntry(), nullptr);
    EXPECT_EQ(copy->GetImageEntry()->GetImage().GetBitmap(), capture.GetBitmap());
    EXPECT_EQ(copy->GetImageEntry()->GetKey(), 0u);
    EXPECT_EQ(copy->GetTypeId(), 13);

    // A clone shares the entry and the capture image.
    const SmartPtr<CDComponent> clone(screenshot->Clone());
    auto* twin = dynamic_cast<CVodurirComponent*>(clone.Get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->GetImageEntry(), screenshot->GetImageEntry());
    EXPECT_EQ(twin->GetCaptureImage(), &capture);
}

} // namespace
