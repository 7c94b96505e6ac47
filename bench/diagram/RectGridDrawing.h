#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/components/CDRectComponent.h"

namespace benchsupport {

// A drawing of `count` rectangles of 40 in rows of 100 cells of 50.
inline SmartPtr<CDModel> MakeRectGridDrawing(int count)
{
    constexpr int kGrid = 100;
    SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, kGrid * 50 + 100, kGrid * 50 + 100);
    for (int i = 0; i < count; ++i) {
        const int x = (i % kGrid) * 50;
        const int y = (i / kGrid) * 50;
        const SmartPtr<CDComponent> rect(new CDRectComponent);
        rect->Create({ x, y, x + 40, y + 40 });
        model->AppendChild(rect.Get());
    }
    return model;
}

} // namespace benchsupport
