#pragma once

#include "diagram/core/CGraphicsContext.h"

#include <QSize>
#include <QString>

// The context that measures text: the attribute context, else the output context.
[[nodiscard]] const platform::gdi::GdiDc* MeasuringDC(const Common::CGraphicsContext* context);
// The extent of `text` in the selected font; empty without a context to measure with.
[[nodiscard]] QSize MeasureText(const Common::CGraphicsContext* context, const QString& text);
