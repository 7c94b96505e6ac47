#include "diagram/components/CDRulerComponent.h"

#include "diagram/components/CDTransformStack.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/RulerTickLevels.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/RulerColors.h"
#include "platform/gdi/GdiDc.h"

#include <algorithm>
#include <cmath>

using namespace Common;
using platform::Archive;
namespace gdi = platform::gdi;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kTypeNameRuler = 12501;
constexpr int kDefaultUpperDetail = 500;
constexpr int kDefaultLowerDetail = 8;
constexpr int kFontSizePoints = 8;
constexpr int kUpwardEscapement = 900;
constexpr int kNumberOffset = 5;

bool LiesIn(const Rect& rect, QPoint point)
{
    return point.x() >= rect.left && point.x() < rect.right && point.y() >= rect.top && point.y() < rect.bottom;
}

// The mapping of a context, put back after numbers were drawn in device pixels.
class SavedMapping
{
public:
    explicit SavedMapping(const gdi::Mapping& mapping)
        : m_mapping(mapping)
    { }
    void Restore(CGraphicsContext* context) const
    {
        context->SetMapMode(m_mapping.GetMapMode());
        context->SetWindowExt(m_mapping.GetWindowExt().width(), m_mapping.GetWindowExt().height());
        context->SetViewportExt(m_mapping.GetViewportExt().width(), m_mapping.GetViewportExt().height());
        context->SetWindowOrg(m_mapping.GetWindowOrg().x(), m_mapping.GetWindowOrg().y());
        context->SetViewportOrg(m_mapping.GetViewportOrg().x(), m_mapping.GetViewportOrg().y());
    }

private:
    gdi::Mapping m_mapping;
};

} // namespace

// The strip as one draw measures it.
struct CDRulerComponent::Strip
{
    bool horizontal = true;
    Rect whole; // the bounds, narrowed to the clip along the axis
    Rect inner; // less a quarter text height on each side across the axis
    int quarter = 0;
    int numberWidth = 0;
    platform::RulerColors colors {};

    [[nodiscard]] int Start() const { return horizontal ? whole.left : whole.top; }

    // Each tick position of a level from the first at or after the strip's start, until
    // the first one that leaves the strip.
    template <class Visit> void ForEachTick(float spacing, QPoint origin, Visit visit) const
    {
        // Drawn levels are at least a device pixel apart, so the count stays within the strip.
        constexpr double kIndexLimit = 1e15;
        const double first = std::clamp(std::ceil(Start() / double(spacing)), -kIndexLimit, kIndexLimit);
        const int originAlong = horizontal ? origin.x() : origin.y();
        for (auto k = qint64(first);; ++k) {
            const int p = SaturatingRound(double(k) * spacing + originAlong);
            const QPoint point = horizontal ? QPoint(p, origin.y()) : QPoint(origin.x(), p);
            if (!LiesIn(whole, point))
                return;
            visit(k, point);
        }
    }
};

const platform::RuntimeClass CDRulerComponent::s_runtimeClass("CDRulerComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDRulerComponent>);

CDRulerComponent::CDRulerComponent(CDRuler* scale)
    : m_scale(scale)
{
    const platform::RulerColors colors = platform::GetRulerColors();
    CDFillProperties fill;
    fill.SetFillStyle(1);
    fill.SetFillColor(colors.highlight);
    AddProperty(fill);
    CDLineProperties line;
    line.SetLineWidth(0);
    line.SetLogicalWidth(0);
    AddProperty(line);
    CDFontProperties font;
    font.SetFontSize(kFontSizePoints);
    font.SetFaceName(QStringLiteral("Arial"));
    AddProperty(font);
    AddProperty(CDDWordProperty(PROP_FONT_COLOR, colors.text));
    AddProperty(CDIntProperty(PROP_RULER_ORIENTATION, kHorizontal));
    AddProperty(CDIntProperty(PROP_UPPER_DETAIL, kDefaultUpperDetail));
    AddProperty(CDIntProperty(PROP_LOWER_DETAIL, kDefaultLowerDetail));
}

CDRulerComponent::CDRulerComponent(const CDRulerComponent& source)
    : CDPointComponent(source)
    , m_scale(source.m_scale)
    , m_highlight(source.m_highlight)
{ }

const CPropertyDescriptorMap& CDRulerComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, [](CPropertyRegistration& run) {
        return run.Add(PROP_FILL) && run.Add(PROP_LINE) && run.Add(PROP_FONT) && run.Add(PROP_FONT_COLOR)
            && run.Add(PROP_RULER_ORIENTATION) && run.Add(PROP_UPPER_DETAIL) && run.Add(PROP_LOWER_DETAIL);
    });
}

void CDRulerComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << qint32(kSchema & 0x7FFFFFFF);
    } else {
        qint32 schema = 0;
        archive >> schema;
    }
    CDPointComponent::Serialize(archive);
}

CDComponent* CDRulerComponent::Clone() const
{
    return new CDRulerComponent(*this);
}

bool CDRulerComponent::Setup(int orientation, const Rect& rect)
{
    SetIntValue(PROP_RULER_ORIENTATION, orientation);
    SetVertexCount(4);
    SetRect(rect);
    m_origin = m_vertices[0];
    return SetTypeNameAndSync(kTypeNameRuler);
}

Rect CDRulerComponent::GetRect() const
{
    if (m_vertices.size() != 4)
        return {};
    return { m_vertices[0].x(), m_vertices[0].y(), m_vertices[2].x(), m_vertices[2].y() };
}

bool CDRulerComponent::SetRect(const Rect& rect)
{
    if (m_vertices.size() != 4)
        return false;
    m_vertices = { { rect.left, rect.top }, { rect.right, rect.top }, { rect.right, rect.bottom },
        { rect.left, rect.bottom } };
    // The bounds the strip draws in follow the region.
    UpdateRegion();
    return true;
}

void CDRulerComponent::SetHighlight(QPoint first, QPoint second)
{
    m_highlight = { first, second };
}

int CDRulerComponent::IntValue(int id, int fallback) const
{
    int value = fallback;
    GetIntValue(id, &value);
    return value;
}

void CDRulerComponent::RecalcFonts(CGraphicsContext* context)
{
    RecalcOwnValues(nullptr, context);
}

void CDRulerComponent::PrepareDC(CGraphicsContext* context)
{
    CDPointComponent::PrepareDC(context);
    if (IntValue(PROP_RULER_ORIENTATION, kHorizontal) == kVertical && context->GetAttribDC() != nullptr) {
        gdi::LOGFONT upward = context->GetAttribDC()->GetLogFont();
        upward.lfEscapement = kUpwardEscapement;
        upward.lfOrientation = kUpwardEscapement;
        m_rotatedFont = CGDIFont(gdi::CreateFontIndirect(upward), true);
        m_previousFont = context->SelectObject(m_rotatedFont);
    }
    context->SetTextColor(platform::GetRulerColors().text);
}

void CDRulerComponent::CleanupDC(CGraphicsContext* context)
{
    if (m_rotatedFont.GetHandle() != 0) {
        context->SelectObject(m_previousFont);
        m_previousFont = CGDIFont();
        m_rotatedFont = CGDIFont();
    }
    CDPointComponent::CleanupDC(context);
}

void CDRulerComponent::OnDraw(CGraphicsContext* context)
{
    gdi::GdiDc* measure = context->GetAttribDC();
    if (measure == nullptr)
        return;
    Strip strip;
    strip.horizontal = IntValue(PROP_RULER_ORIENTATION, kHorizontal) != kVertical;
    strip.colors = platform::GetRulerColors();
    strip.quarter = measure->GetTextMetrics().tmHeight / 4;
    strip.numberWidth = context->LPtoDPSize(measure->GetTextExtent(QStringLiteral("00000"))).width();

    Rect whole = HeldToPaintRange(GetBounds());
    QRect clip;
    if (measure->GetClipBox(clip) == gdi::SIMPLEREGION) {
        clip = clip.normalized();
        if (strip.horizontal) {
            whole.left = std::max(whole.left, clip.left());
            whole.right = std::min(whole.right, clip.right() + 1);
        } else {
            whole.top = std::max(whole.top, clip.top());
            whole.bottom = std::min(whole.bottom, clip.bottom() + 1);
        }
    }
    strip.whole = whole;
    context->FillSolidRect(whole.left, whole.top, whole.Width(), whole.Height(), strip.colors.background);

    strip.inner = whole;
    if (strip.horizontal) {
        strip.inner.top += strip.quarter;
        strip.inner.bottom -= strip.quarter;
    } else {
        strip.inner.left += strip.quarter;
        strip.inner.right -= strip.quarter;
    }
    const CDTransform& top = CDTransformStack::ForThisThread().Top();
    const QPoint a = top.MapPoint(m_highlight[0].x(), m_highlight[0].y());
    const QPoint b = top.MapPoint(m_highlight[1].x(), m_highlight[1].y());
    const Rect& inner = strip.inner;
    if (strip.horizontal && a.x() != b.x()) {
        context->FillSolidRect(std::min(a.x(), b.x()), inner.top, SaturatingNarrow(std::abs(qint64(b.x()) - a.x())),
            inner.Height(), strip.colors.highlight);
    } else if (!strip.horizontal && a.y() != b.y()) {
        context->FillSolidRect(inner.left, std::min(a.y(), b.y()), inner.Width(),
            SaturatingNarrow(std::abs(qint64(b.y()) - a.y())), strip.colors.highlight);
    }
    if (m_scale != nullptr)
        DrawTicksAndNumbers(context, strip);
}

void CDRulerComponent::DrawTicksAndNumbers(CGraphicsContext* context, const Strip& strip)
{
    const RulerTickLevels table = GetRulerTickLevels(m_scale->GetDisplayUnit());
    const gdi::Mapping& mapping = context->GetAttribDC()->GetMapping();
    const double devicePerLogical = strip.horizontal
        ? double(mapping.GetViewportExt().width()) / mapping.GetWindowExt().width()
        : double(mapping.GetViewportExt().height()) / mapping.GetWindowExt().height();
    std::array<float, RulerTickLevels::kCount> spacing {};
    std::array<std::optional<int>, RulerTickLevels::kCount> deviceSpacing;
    for (int i = 0; i < RulerTickLevels::kCount; ++i) {
        float s = 0;
        m_scale->MeasureToLogical(table.levels[size_t(i)], s, !strip.horizontal);
        spacing[size_t(i)] = s;
        if (std::isfinite(s) && s > 0)
            deviceSpacing[size_t(i)] = SaturatingTruncate(std::abs(s * devicePerLogical));
    }
    const RulerDetail detail { IntValue(PROP_UPPER_DETAIL, kDefaultUpperDetail),
        IntValue(PROP_LOWER_DETAIL, kDefaultLowerDetail), strip.numberWidth };
    const RulerLevelPlan plan = PlanRulerLevels(deviceSpacing, table.startLevel, detail);

    const int across = strip.horizontal ? strip.inner.Height() : strip.inner.Width();
    const int thickness = across + 2 * strip.quarter;
    int tickLength = across + strip.quarter;
    const CGDIPen tickPen(gdi::PS_SOLID, 0, strip.colors.ticks);
    const CGDIPen previous = context->SelectObject(tickPen);
    for (int i = 0; i < RulerTickLevels::kCount; ++i) {
        if (!plan.drawn[size_t(i)])
            continue;
        strip.ForEachTick(spacing[size_t(i)], m_origin, [&](qint64, QPoint point) {
            if (strip.horizontal) {
                context->MoveTo(point.x(), m_origin.y() + thickness);
                context->LineTo(point.x(), m_origin.y() + thickness - tickLength);
            } else {
                context->MoveTo(m_origin.x() + thickness, point.y());
                context->LineTo(m_origin.x() + thickness - tickLength, point.y());
            }
        });
        tickLength = tickLength * 2 / 3;
    }
    const CGDIPen baselinePen(gdi::PS_SOLID, 1, strip.colors.baseline);
    context->SelectObject(baselinePen);
    const Rect& whole = strip.whole;
    if (strip.horizontal) {
        context->MoveTo(whole.left, whole.bottom);
        context->LineTo(whole.right, whole.bottom);
    } else {
        context->MoveTo(whole.right, whole.top);
        context->LineTo(whole.right, whole.bottom);
    }
    context->SelectObject(previous);

    const int label = plan.labelLevel;
    if (label >= 0 && label < RulerTickLevels::kCount)
        DrawNumbers(context, strip, table.levels[size_t(label)], spacing[size_t(label)]);
}

void CDRulerComponent::DrawNumbers(CGraphicsContext* context, const Strip& strip, const CDMeasure& level, float spacing)
{
    gdi::GdiDc* measure = context->GetAttribDC();
    const int previousMode = context->SetBkMode(gdi::TRANSPARENT);
    const SavedMapping saved(measure->GetMapping());
    strip.ForEachTick(spacing, m_origin, [&](qint64 k, QPoint point) {
        const QString number = QString::asprintf("%d", SaturatingRound(double(k) * level.GetValue()));
        const QPoint device = measure->LPtoDP(point);
        context->SetMapMode(gdi::MM_TEXT);
        context->SetViewportOrg(0, 0);
        context->SetWindowOrg(0, 0);
        if (strip.horizontal) {
            context->TextOut(device.x() + kNumberOffset, strip.quarter, number);
        } else {
            // Upward text ends 5 pixels below its tick, so it starts its width lower.
            const int width = measure->GetTextExtent(number).width();
            context->TextOut(strip.quarter, device.y() + kNumberOffset + width, number);
        }
        saved.Restore(context);
    });
    context->SetBkMode(previousMode);
}
