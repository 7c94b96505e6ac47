#include "diagram/components/SvgPictureCache.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// Fills the target red and counts its renders.
class CountedRender
{
public:
    SvgPictureCache::Render Get()
    {
        return [this](QPainter& painter, const QRectF& target) {
            ++renders;
            painter.fillRect(target, Qt::red);
        };
    }

    int renders = 0;
};

// Draws through the cache into a white image under `transform`.
QImage DrawInto(SvgPictureCache& cache, QSize size, const QTransform& transform, const QRectF& target)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(transform);
    cache.Draw(painter, target);
    return image;
}

TEST(SvgPictureCacheTest, RendersOnceAndAgainOnlyForAnotherSizeZoomOrPixelGrid)
{
    CountedRender counted;
    SvgPictureCache cache(counted.Get());
    const QRectF target(10, 10, 20, 10);
    struct Step
    {
        const char* name;
        QTransform transform;
        QRectF target;
        int renders;
        QPoint red;
        QPoint white;
    };
    const Step steps[] = {
        { "first paint", QTransform(), target, 1, { 10, 10 }, { 30, 10 } },
        { "second paint", QTransform(), target, 1, { 29, 19 }, { 9, 9 } },
        { "scrolled by whole pixels", QTransform::fromTranslate(5, 3), target, 1, { 15, 13 }, { 14, 12 } },
        { "moved by whole units", QTransform(), target.translated(4, 0), 1, { 14, 10 }, { 13, 10 } },
        { "zoomed", QTransform::fromScale(2, 2), target, 2, { 59, 39 }, { 60, 40 } },
        { "same zoom again", QTransform::fromScale(2, 2), target, 2, { 20, 20 }, { 19, 19 } },
        { "another size", QTransform::fromScale(2, 2), QRectF(10, 10, 25, 10), 3, { 69, 39 }, { 70, 39 } },
        { "half a pixel off the grid", QTransform::fromTranslate(0.5, 0), target, 4, { 11, 10 }, { 31, 10 } },
        { "partly off the device", QTransform::fromTranslate(-15, 0), target, 5, { 0, 10 }, { 15, 10 } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QImage image = DrawInto(cache, QSize(80, 60), step.transform, step.target);
        EXPECT_EQ(counted.renders, step.renders);
        EXPECT_EQ(image.pixelColor(step.red), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(step.white), QColor(Qt::white));
    }
}

TEST(SvgPictureCacheTest, RecordingDevicesAndPartsBeyondTheBoundGetTheDocumentItself)
{
    CountedRender counted;
    SvgPictureCache cache(counted.Get());
    QPicture picture;
    for (int paint = 1; paint <= 2; ++paint) {
        QPainter painter(&picture);
        cache.Draw(painter, QRectF(0, 0, 10, 10));
        EXPECT_EQ(counted.renders, paint);
    }

    // A part of the device larger than the bound is drawn directly, at every paint.
    SvgPictureCache bounded(counted.Get(), 100);
    for (int paint = 1; paint <= 2; ++paint) {
        const QImage image = DrawInto(bounded, QSize(20, 20), QTransform(), QRectF(0, 0, 10, 11));
        EXPECT_EQ(counted.renders, 2 + paint);
        EXPECT_EQ(image.pixelColor(9, 10), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    }
}

} // namespace
