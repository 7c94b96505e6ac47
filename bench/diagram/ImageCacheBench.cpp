#include "diagram/components/CDImageCache.h"

#include "capture/image/CGDib.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;

// Distinct 16 x 16 pictures, the size of small pasted icons.
std::vector<Common::CGDib> MakeImages()
{
    std::vector<Common::CGDib> images(kCount);
    for (int i = 0; i < kCount; ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(0xFF336699u);
        image.setPixel(0, 0, 0xFF000000u | quint32(i));
        images[size_t(i)].SetBitmap(image);
    }
    return images;
}

// 10,000 different images keyed into an empty cache: copy, checksum and a look through
// everything listed so far for each.
void BM_ImageCacheInsert10000(benchmark::State& state)
{
    const std::vector<Common::CGDib> images = MakeImages();
    std::vector<SmartPtr<CDImageEntry>> held;
    held.reserve(kCount);
    for (auto _ : state) {
        for (const Common::CGDib& image : images)
            held.push_back(CDImageCache::AddImage(&image, true));
        state.PauseTiming();
        held.clear();
        CDImageCache::Purge();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ImageCacheInsert10000)->Unit(benchmark::kMillisecond);

// One more copy of the image listed last among 10,000: the whole list is looked through
// and the pixels compared before the entry is shared.
void BM_ImageCacheShareWith10000Listed(benchmark::State& state)
{
    const std::vector<Common::CGDib> images = MakeImages();
    std::vector<SmartPtr<CDImageEntry>> held;
    for (const Common::CGDib& image : images)
        held.push_back(CDImageCache::AddImage(&image, true));
    for (auto _ : state) {
        SmartPtr<CDImageEntry> shared = CDImageCache::AddImage(&images.back(), true);
        benchmark::DoNotOptimize(shared.Get());
    }
    held.clear();
    CDImageCache::Purge();
}
BENCHMARK(BM_ImageCacheShareWith10000Listed)->Unit(benchmark::kMicrosecond);

} // namespace
