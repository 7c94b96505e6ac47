#include "diagram/components/TextMeasure.h"

const platform::gdi::GdiDc* MeasuringDC(const Common::CGraphicsContext* context)
{
    return context->GetAttribDC() != nullptr ? context->GetAttribDC() : context->GetSafeHdc();
}

QSize MeasureText(const Common::CGraphicsContext* context, const QString& text)
{
    const platform::gdi::GdiDc* dc = MeasuringDC(context);
    return dc != nullptr ? dc->GetTextExtent(text) : QSize();
}
