#include "diagram/core/CDRuler.h"

#include "diagram/core/CMvcVisualComponent.h"
#include "diagram/core/SaturatingCast.h"
#include "platform/StringTable.h"

namespace {

constexpr int kMeasureUnitNameBase = 10000;

} // namespace

void CDRuler::SetScale(const CDMeasure& page, const CDMeasure& measured)
{
    m_page = page;
    m_measured = measured;
    m_scale = measured.GetValue() / (GetUnitFactor(measured.GetUnit(), page.GetUnit()) * page.GetValue());
}

void CDRuler::GetScale(CDMeasure& page, CDMeasure& measured) const
{
    page = m_page;
    measured = m_measured;
}

void CDRuler::GetLogicalUnitMeasures(CDMeasure& x, CDMeasure& y) const
{
    if (m_view)
        GetMapModeUnitScale(m_view->GetMapMode(), m_view->GetWindowExt(), m_view->GetViewportExt(), x, y);
    else
        GetMapModeUnitScale(MM_TEXT, QSize(1, 1), QSize(1, 1), x, y);
}

void CDRuler::MeasureToLogical(const CDMeasure& measure, float& value, bool vertical) const
{
    CDMeasure x;
    CDMeasure y;
    GetLogicalUnitMeasures(x, y);
    const CDMeasure& unit = vertical ? y : x;
    value = GetUnitFactor(unit.GetUnit(), measure.GetUnit()) * measure.GetValue() / (m_scale * unit.GetValue());
}

void CDRuler::LogicalToMeasure(int logical, CDMeasure& measure, bool vertical) const
{
    CDMeasure x;
    CDMeasure y;
    GetLogicalUnitMeasures(x, y);
    const CDMeasure& unit = vertical ? y : x;
    measure.Assign(CDMeasure(unit.GetUnit(), float(logical) * m_scale * unit.GetValue()));
}

void CDRuler::GetSizeInMeasure(const Common::IBounds2D& part, CDMeasure& width, CDMeasure& height) const
{
    const Common::Rect bounds = part.GetBounds();
    LogicalToMeasure(bounds.Width(), width, false);
    LogicalToMeasure(bounds.Height(), height, true);
}

void CDRuler::GetPointInMeasure(const IPointSource& source, CDMeasure& x, CDMeasure& y, int selector) const
{
    const QPoint point = source.GetPointAt(selector);
    LogicalToMeasure(point.x(), x, false);
    LogicalToMeasure(point.y(), y, true);
}

QString GetMeasureUnitDisplayName(CDMeasureUnit unit)
{
    return platform::loadString(kMeasureUnitNameBase + int(unit));
}

void CDRuler::SetViewMapping(const CDMeasure& x, const CDMeasure& y)
{
    if (!m_view)
        return;
    constexpr int kWindowExtent = 10000;
    const QSize ppi = ScreenPixelsPerInch();
    const auto viewport = [](const CDMeasure& m, int pixelsPerInch) {
        const double inches = double(GetUnitFactor(CDMeasureUnit::Inches, m.GetUnit())) * m.GetValue();
        return Common::SaturatingRound(kWindowExtent * inches * pixelsPerInch);
    };
    m_view->SetMapMode(MM_ANISOTROPIC);
    m_view->SetWindowExt(QSize(kWindowExtent, kWindowExtent));
    m_view->SetViewportExt(QSize(viewport(x, ppi.width()), viewport(y, ppi.height())));
}
