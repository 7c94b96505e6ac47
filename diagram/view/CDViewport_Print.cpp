#include "diagram/view/CDViewport.h"

#include "diagram/components/RectFunctions.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/SaturatingCast.h"
#include "diagram/model/CDModel.h"

#include "capture/printing/CDMeasure.h"
#include "capture/printing/CDPageSettings.h"
#include "capture/printing/PrinterDevice.h"

#include <cstdint>
#include <limits>

using namespace Common;
using namespace platform::gdi;

namespace {

// Pages along one side of the canvas; none for a page below one unit.
std::int64_t PagesAlong(int canvas, int page)
{
    if (page < 1 || canvas <= 0)
        return 0;
    return (std::int64_t(canvas) + page - 1) / page;
}

// The map mode of the page setup's sizes: thousandths of an inch only when only that
// unit's flag is set, else hundredths of a millimetre.
int PageSetupMapMode(const CDPageSettings& settings)
{
    return settings.GetPrintUnit() == kUnitThousandthsOfInch ? MM_HIENGLISH : MM_HIMETRIC;
}

bool IsMetric(CDMeasureUnit unit)
{
    return unit == CDMeasureUnit::Millimeters || unit == CDMeasureUnit::Centimeters || unit == CDMeasureUnit::Meters
        || unit == CDMeasureUnit::Kilometers;
}

// Units of a map mode per inch along one axis, or 0 for a mode without a fixed size.
std::int64_t UnitsPerInch(int mode, int pixelsPerInch)
{
    switch (mode) {
    case MM_TEXT:
        return pixelsPerInch;
    case MM_LOMETRIC:
        return 254;
    case MM_HIMETRIC:
        return 2540;
    case MM_LOENGLISH:
        return 100;
    case MM_HIENGLISH:
        return 1000;
    case MM_TWIPS:
        return 1440;
    default:
        return 0;
    }
}

} // namespace

Rect CDViewport::GetPageRect(int page)
{
    const int pw = m_pageSize.width();
    const int ph = m_pageSize.height();
    if (page < 1 || pw <= 0 || ph <= 0)
        return {};
    const QSize canvas = GetLogicalAreaSize();
    const std::int64_t across = PagesAlong(canvas.width(), pw);
    if (across == 0)
        return {};
    const std::int64_t column = (page - 1) % across;
    const std::int64_t row = (page - 1) / across;
    const QPoint origin = GetLogicalAreaOrigin();
    const std::int64_t ox = origin.x();
    const std::int64_t oy = m_yDirection == -1 ? std::int64_t(origin.y()) + canvas.height() : origin.y();
    const std::int64_t d = m_yDirection;
    return { SaturatingNarrow(pw * column + ox), SaturatingNarrow(d * row * ph + oy),
        SaturatingNarrow(pw * (column + 1) + ox), SaturatingNarrow(d * (row + 1) * ph + oy) };
}

int CDViewport::IsPageEmpty(int page)
{
    CDModel* model = GetDrawing();
    const Rect rect = GetPageRect(page);
    if (model == nullptr || (rect.Width() == 0 && rect.Height() == 0))
        return 1;
    Collection components;
    model->ComponentsInRect(&components, rect);
    return components.IsEmpty() ? 1 : 0;
}

void CDViewport::UpdatePageSize()
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return;
    const CDPageSettings& settings = model->GetPageSettings();
    const PageSetup& setup = settings.GetPageSetup();
    int width = setup.paperSize.width() - setup.margins.left() - setup.margins.right();
    int height = setup.paperSize.height() - setup.margins.top() - setup.margins.bottom();
    if (width <= 0 || height <= 0)
        return;
    ConvertToViewUnits(PageSetupMapMode(settings), &width, &height);
    m_pageSize = QSize(width, height);
}

int CDViewport::PreparePrinting(capture::PrintInfo& info)
{
    UpdatePageSize();
    const QSize canvas = GetLogicalAreaSize();
    const std::int64_t total
        = PagesAlong(canvas.width(), m_pageSize.width()) * PagesAlong(canvas.height(), m_pageSize.height());
    int last = 0;
    for (std::int64_t page = 1; page <= total && page <= std::numeric_limits<int>::max(); ++page) {
        if (IsPageEmpty(int(page)) == 0)
            last = int(page);
    }
    info.maxPage = last;
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return 1;
    CDPageSettings& settings = model->GetPageSettings();
    settings.SetUnits(IsMetric(m_ruler->GetDisplayUnit()) ? kUnitHundredthsOfMillimeter : kUnitThousandthsOfInch);
    const PageSetup& setup = settings.GetPageSetup();
    if (!setup.devNames.isEmpty() && !setup.devMode.isEmpty())
        capture::setApplicationPrinter({ DuplicateGlobalHandle(setup.devNames), DuplicateGlobalHandle(setup.devMode) });
    if (!settings.ValidatePrinter())
        model->SetModified(1);
    settings.ApplyToPrintInfo(info);
    return 1;
}

void CDViewport::PrepareDCForPage(CGraphicsContext* context, const capture::PrintInfo* info)
{
    CDModel* model = GetDrawing();
    if (info == nullptr || model == nullptr) {
        PrepareDC(context, true);
        return;
    }
    const Rect page = GetPageRect(info->currentPage);
    const CDPageSettings& settings = model->GetPageSettings();
    const QMargins margins = settings.GetPageSetup().margins;
    int left = margins.left();
    int top = margins.top();
    int right = margins.right();
    int bottom = margins.bottom();
    ConvertToViewUnits(PageSetupMapMode(settings), &left, &top);
    ConvertToViewUnits(PageSetupMapMode(settings), &right, &bottom);
    // The page's corner sits at the margins of the paper, whose corner is the device's.
    PrepareOutputDC(context, QPoint(page.left - left, page.top - m_yDirection * top));
}

void CDViewport::PrintPage(CGraphicsContext* context, const capture::PrintInfo& info)
{
    // The view's own paint pass: the rulers of a wrapped view stay on the screen.
    CDViewport::Draw(context, GetPageRect(info.currentPage));
}

void CDViewport::UpdatePrinterSettings()
{
    CDModel* model = GetDrawing();
    const capture::PrinterBlocks printer = capture::applicationPrinter();
    if (model == nullptr || printer.devNames.isEmpty())
        return;
    PageSetup setup = model->GetPageSettings().GetPageSetup();
    setup.devNames = printer.devNames;
    setup.devMode = printer.devMode;
    model->GetPageSettings().CopyFrom(setup);
}

Rect CDViewport::GetRectInMeasure(const Rect* rect)
{
    const Rect logical = rect != nullptr ? *rect : GetVisibleLogicalRect();
    const CDMeasureUnit unit = m_ruler->GetDisplayUnit();
    const auto measure = [&](int value, bool vertical) {
        CDMeasure result(unit, 0.0f);
        m_ruler->LogicalToMeasure(value, result, vertical);
        return SaturatingTruncate(double(result.GetValue()) * 100.0);
    };
    return { measure(logical.left, false), measure(logical.top, true), measure(logical.right, false),
        measure(logical.bottom, true) };
}

bool CDViewport::ConvertToViewUnits(int kind, int* x, int* y)
{
    const int mode = GetMapMode();
    if (kind == mode || UnitsPerInch(kind, 1) == 0)
        return false;
    if (!m_screenPixelsPerInch) {
        const CMemoryGraphicsContext screen;
        m_screenPixelsPerInch = screen.GetPixelsPerInch();
    }
    const QSize ppi = *m_screenPixelsPerInch;
    if (ppi.width() <= 0 || ppi.height() <= 0)
        return false;
    const QSize windowExt = GetWindowExt();
    const QSize viewportExt = GetViewportExt();
    const auto convert = [&](int value, int pixelsPerInch, int windowExtent, int viewportExtent) {
        const std::int64_t twips = std::int64_t(value) * 1440 / UnitsPerInch(kind, pixelsPerInch);
        if (mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)
            return SaturatingNarrow(twips * UnitsPerInch(mode, pixelsPerInch) / 1440);
        std::int64_t logical = twips * pixelsPerInch / 1440 * windowExtent;
        if (viewportExtent != 0)
            logical /= viewportExtent;
        return SaturatingNarrow(logical);
    };
    *x = convert(*x, ppi.width(), windowExt.width(), viewportExt.width());
    *y = convert(*y, ppi.height(), windowExt.height(), viewportExt.height());
    return true;
}
