#include "diagram/components/CDImageCache.h"
#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDRectComponent.h"

#include "capture/image/CGDib.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

#include "platform/gdi/GdiDc.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 10 units, all on the 1000 x 1000 image

enum class Pass { Normal, Shadow };

// 100 rows of 100: half rectangles with fill and outline, half 8 x 8 images stretched over their cell and
// sharing one cache entry; every one has a visible shadow.
SmartPtr<CDComponent> MakeDrawing(const Common::CGDib& picture)
{
    SmartPtr<CDComponent> drawing(new CDComponent);
    SmartPtr<CDComponent> row;
    for (int i = 0; i < kCount; ++i) {
        if (i % kGrid == 0)
            row = new CDComponent;
        const int x = (i % kGrid) * 10;
        const int y = (i / kGrid) * 10;
        // Made before they join, and a row at a time, so that no parent gathers the
        // regions of thousands of children again for every new one.
        SmartPtr<CDComponent> component;
        if (i % 2 == 0) {
            auto* rect = new CDRectComponent;
            component = rect;
            rect->Create({ x + 1, y + 1, x + 9, y + 9 });
            rect->SetIntValue(Common::PROP_FILL_STYLE, 1);
            rect->SetIntValue(Common::PROP_LINE_STYLE, 1);
        } else {
            auto* image = new CDImageComponent;
            component = image;
            image->SetVertices({ { x + 1, y + 1 }, { x + 9, y + 1 }, { x + 9, y + 9 }, { x + 1, y + 9 } });
            image->SetImage(picture);
        }
        component->SetIntValue(Common::PROP_SHADOW_STYLE, 1);
        row->AppendChild(component.Get());
        if (i % kGrid == kGrid - 1)
            drawing->AppendChild(row.Get());
    }
    return drawing;
}

// The normal or the shadow pass of 10,000 images and rectangles on a 96 dpi image; the
// silhouettes are made in the first shadow pass and reused after it.
template <Pass kPass> void BM_DrawImagesAndRectangles10000(benchmark::State& state)
{
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(0xFF336699u);
    Common::CGDib picture;
    picture.SetBitmap(icon);
    {
        const SmartPtr<CDComponent> drawing = MakeDrawing(picture);
        QImage image = testsupport::ImageAt96Dpi(1000, 1000);
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        for (auto _ : state) {
            for (const SmartPtr<CDComponent>& row : drawing->GetChildren().Items()) {
                for (const SmartPtr<CDComponent>& component : row->GetChildren().Items()) {
                    if (kPass == Pass::Shadow)
                        component->DrawShadow(&context);
                    else
                        component->Draw(&context);
                }
            }
        }
        state.SetItemsProcessed(state.iterations() * kCount);
    }
    CDImageCache::Purge();
}
BENCHMARK(BM_DrawImagesAndRectangles10000<Pass::Normal>)
    ->Name("BM_DrawNormalPass10000ImagesAndRectangles")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawImagesAndRectangles10000<Pass::Shadow>)
    ->Name("BM_DrawShadowPass10000ImagesAndRectangles")
    ->Unit(benchmark::kMillisecond);

} // namespace
