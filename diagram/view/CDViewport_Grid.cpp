#include "diagram/view/CDViewport.h"

#include "diagram/view/GridCandidates.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"
#include "diagram/core/ThemeColors.h"
#include "diagram/model/CDModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

using namespace Common;
using namespace platform::gdi;

namespace {

// Lightness of hue, lightness and saturation, 0 to 1.
double Lightness(COLORREF color)
{
    const int high = std::max({ GetRValue(color), GetGValue(color), GetBValue(color) });
    const int low = std::min({ GetRValue(color), GetGValue(color), GetBValue(color) });
    return (high + low) / 510.0;
}

// The darkest shade first on a light base, the lightest first on a dark one; the base
// itself last.
std::array<COLORREF, 4> GridShades(COLORREF base, const IThemeIndexSource* model)
{
    const bool light = Lightness(base) > 0.5;
    const std::array<int, 3> percents = light ? std::array<int, 3> { -10, -6, -3 } : std::array<int, 3> { 40, 26, 14 };
    std::array<COLORREF, 4> shades {};
    for (size_t i = 0; i < percents.size(); ++i)
        shades[i] = MapThemeColor(model, AdjustThemeColorLightness(base, percents[i], model));
    shades[3] = base;
    return shades;
}

void Line(CGraphicsContext* context, int x1, int y1, int x2, int y2)
{
    context->MoveTo(x1, y1);
    context->LineTo(x2, y2);
}

// Calls `line` with each rounded position from `start` in steps of `step` below `end`.
// A position that no longer moves (a step lost in the magnitude) ends the run.
template <class Visit> void ForEachGridLine(double start, double step, int end, Visit&& line)
{
    int previous = 0;
    bool first = true;
    for (double position = start;; position += step) {
        const int rounded = SaturatingRound(position);
        if (rounded >= end || (!first && rounded <= previous))
            return;
        line(rounded);
        previous = rounded;
        first = false;
    }
}

// Whether a candidate `device` pixels apart is left out: too wide among the coarse
// ones, or too dense below the first.
bool Rejected(int device, int index, const GridCandidates& candidates)
{
    return (device > GridCandidates::kMaximumSpacing && index < candidates.coarseLimit)
        || (device < candidates.minimumSpacing && index > 0);
}

} // namespace

float CDViewport::GridSpacing(const CDMeasure& measure, bool vertical) const
{
    float value = 0;
    m_ruler->MeasureToLogical(measure, value, vertical);
    return value;
}

COLORREF CDViewport::GetGridColor() const
{
    CDModel* model = GetDrawing();
    CDComponent* background = model != nullptr ? model->GetBackground() : nullptr;
    if (background == nullptr)
        return kDefaultGridColor;
    int visible = 0;
    int layerFlags = 0;
    background->GetIntValue(PROP_VISIBLE, &visible);
    background->GetIntValue(PROP_LAYER_FLAGS, &layerFlags);
    const auto* fill = dynamic_cast<const CDFillProperties*>(background->FindProperty(PROP_FILL, false));
    if (visible == 0 || (layerFlags & 1) == 0 || fill == nullptr || fill->GetFillStyle() == 0)
        return kDefaultGridColor;
    const COLORREF color = MapThemeColor(model, fill->GetFillColor());
    return MapThemeColor(model, AdjustThemeColorLightness(color, Lightness(color) > 0.5 ? -6 : 6, model));
}

void CDViewport::DrawAdaptiveGrid(CGraphicsContext* context, const Rect& rect)
{
    if (m_gridlines != 0 && IsScreenContext(context) && GetZoom().x >= m_gridZoomThreshold)
        DrawGridLevels(context, rect, true, false);
}

void CDViewport::RecalcSnapGrid()
{
    if (m_simpleGridStyle == 0)
        DrawGridLevels(nullptr, {}, false, true);
}

void CDViewport::DrawGridLevels(CGraphicsContext* context, const Rect& rect, bool draw, bool recompute)
{
    const GridCandidates candidates = GetGridCandidates(m_ruler->GetDisplayUnit());
    std::array<float, GridCandidates::kCount> sx {};
    std::array<float, GridCandidates::kCount> sy {};
    for (int i = 0; i < GridCandidates::kCount; ++i) {
        sx[size_t(i)] = GridSpacing(candidates.spacings[size_t(i)], false);
        sy[size_t(i)] = GridSpacing(candidates.spacings[size_t(i)], true);
    }
    if (draw && context != nullptr) {
        const std::array<COLORREF, 4> shades = GridShades(GetGridColor(), GetDrawing());
        int level = 0;
        std::unordered_set<int> rows;
        std::unordered_set<int> columns;
        for (int i = 0; i < GridCandidates::kCount; ++i) {
            const float stepY = sy[size_t(i)];
            const float stepX = sx[size_t(i)];
            const CGDIPen pen(PS_SOLID, 0, shades[size_t(level)]);
            const CGDIPen previous = context->SelectObject(CGDIPen(pen.GetHandle(), false));
            const int dy = std::abs(context->LPtoDPSize(QSize(0, SaturatingTruncate(stepY))).height());
            if (stepY > 0 && !Rejected(dy, i, candidates)) {
                ForEachGridLine(std::ceil(rect.top / stepY) * stepY, stepY, rect.bottom, [&](int iy) {
                    if (rows.insert(iy).second)
                        Line(context, rect.left, iy, rect.right, iy);
                });
                level = std::min(level + 1, 3);
            }
            const int dx = std::abs(context->LPtoDPSize(QSize(SaturatingTruncate(stepX), 0)).width());
            if (stepX > 0 && !Rejected(dx, i, candidates)) {
                ForEachGridLine(std::ceil(rect.left / stepX) * stepX, stepX, rect.right, [&](int ix) {
                    if (columns.insert(ix).second)
                        Line(context, ix, rect.top, ix, rect.bottom);
                });
                level = std::min(level + 1, 3);
            }
            context->SelectObject(CGDIPen(previous.GetHandle(), false));
        }
    }
    if (!recompute)
        return;
    float resultX = 10.0f;
    float resultY = 10.0f;
    DC dc(*this, DC::kApplyMapping, DC::Objects::Ignore);
    if (const HDC attributes = dc.GetAttribDC()) {
        const QSize window = attributes->GetMapping().GetWindowExt();
        const QSize viewport = attributes->GetMapping().GetViewportExt();
        const auto finest = [&](const std::array<float, GridCandidates::kCount>& spacings, int viewportExt,
                                int windowExt, float& result) {
            for (int i = GridCandidates::kCount - 1; i >= 0; --i) {
                const int device
                    = MulDiv(SaturatingTruncate(spacings[size_t(i)]), std::abs(viewportExt), std::abs(windowExt));
                if (!Rejected(device, i, candidates)) {
                    result = spacings[size_t(i)];
                    return;
                }
            }
        };
        finest(sy, viewport.height(), window.height(), resultY);
        finest(sx, viewport.width(), window.width(), resultX);
    }
    // The snap grid is half of the finest grid shown at this zoom.
    const CDMeasureUnit unit = m_ruler->GetDisplayUnit();
    const auto toMeasure = [&](float logical, bool vertical) {
        CDMeasure perUnit(unit, 0);
        m_ruler->LogicalToMeasure(1, perUnit, vertical);
        return CDMeasure(unit, perUnit.GetValue() * logical / 2);
    };
    m_snapY = toMeasure(resultY, true);
    m_snapX = toMeasure(resultX, false);
}

QSize CDViewport::GridMeasureInPixels(const CDMeasure& measure)
{
    DC dc(*this, 0, DC::Objects::Ignore);
    PrepareDC(&dc, false);
    return dc.LPtoDPSize(
        QSize(SaturatingTruncate(GridSpacing(measure, false)), SaturatingTruncate(GridSpacing(measure, true))));
}

QSize CDViewport::GetMinGridSpacing()
{
    return GridMeasureInPixels(GetMinGridMeasure());
}

QSize CDViewport::GetMaxGridSpacing()
{
    return GridMeasureInPixels(GetMaxGridMeasure());
}

CDMeasure CDViewport::GetMinGridMeasure() const
{
    return CDMeasure(CDMeasureUnit::Inches, m_ruler->GetScaleFactor() / 64.0f);
}

CDMeasure CDViewport::GetMaxGridMeasure() const
{
    return CDMeasure(CDMeasureUnit::Inches, m_ruler->GetScaleFactor() * 6.0f);
}

void CDViewport::DrawGrid(CGraphicsContext* context, const Rect& rect)
{
    if (m_gridlines == 0 || !IsScreenContext(context) || GetZoom().x > m_gridZoomThreshold)
        return;
    const float sx = GridSpacing(m_snapX, false);
    const float sy = GridSpacing(m_snapY, true);
    if (!(sx > 0) || !(sy > 0))
        return;
    const QSize device = context->LPtoDPSize(QSize(SaturatingTruncate(sx), SaturatingTruncate(sy)));
    const QSize minimum = GetMinGridSpacing();
    const QSize maximum = GetMaxGridSpacing();
    if (device.width() < minimum.width() || device.width() > maximum.width() || device.height() < minimum.height()
        || device.height() > maximum.height())
        return;
    const QPoint origin = GetLogicalAreaOrigin();
    const double x0 = std::ceil((rect.left - origin.x()) / sx) * sx + origin.x();
    const double y0 = std::ceil((rect.top - origin.y()) / sy) * sy + origin.y();
    const CGDIPen pen(PS_SOLID, 0, GetGridColor());
    const CGDIPen previous = context->SelectObject(CGDIPen(pen.GetHandle(), false));
    ForEachGridLine(x0, sx, rect.right, [&](int ix) { Line(context, ix, rect.top, ix, rect.bottom); });
    ForEachGridLine(y0, sy, rect.bottom, [&](int iy) { Line(context, rect.left, iy, rect.right, iy); });
    context->SelectObject(CGDIPen(previous.GetHandle(), false));
}

QPoint CDViewport::SnapToGrid(int x, int y)
{
    const QPoint origin = GetLogicalAreaOrigin();
    const double sx = GridSpacing(m_snapX, false);
    const double sy = GridSpacing(m_snapY, true);
    const auto snap = [](int value, int start, double spacing) {
        if (!(spacing > 0))
            return value;
        const double steps = SaturatingRound((double(value) - start) / spacing);
        return SaturatingRound(steps * spacing) + start;
    };
    return { snap(x, origin.x(), sx), snap(y, origin.y(), sy) };
}
