#include "diagram/core/CDFillProperties.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include <QHashFunctions>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace Common;

namespace {

constexpr quint32 kWhite = 0xFFFFFF;

void Register(CPropertyClassMap<CDFillProperties>& map)
{
    using Fill = CDFillProperties;
    using Accessor = CPropertyAccessor<Fill>;
    RegisterMembers(map, PROP_FILL, [] {
        return std::vector<std::pair<int, Accessor>> {
            { 1, Accessor(PVK_UINT, &Fill::GetFillColor, &Fill::SetFillColor) },
            { 4, Accessor(PVK_INT, &Fill::GetFillStyle, &Fill::SetFillStyle) },
            { 6, Accessor(PVK_UINT, &Fill::GetGradientColor, &Fill::SetGradientColor) },
        };
    });
}

enum class Direction {
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
};

struct LinearStyle
{
    Direction direction;
    bool fromGradientColor; // colour 1 is the gradient colour, colour 2 the fill colour
    bool bell;
};

// The linear styles 2 to 7 and 9 to 14; 8, 15 and 16 are path gradients.
std::optional<LinearStyle> LinearStyleOf(int style)
{
    switch (style) {
    case 2:
        return LinearStyle { Direction::ForwardDiagonal, false, false };
    case 3:
        return LinearStyle { Direction::Vertical, false, false };
    case 4:
        return LinearStyle { Direction::BackwardDiagonal, false, false };
    case 5:
        return LinearStyle { Direction::Horizontal, false, true };
    case 6:
        return LinearStyle { Direction::Vertical, false, true };
    case 7:
        return LinearStyle { Direction::Horizontal, false, false };
    case 9:
        return LinearStyle { Direction::Horizontal, true, false };
    case 10:
        return LinearStyle { Direction::Horizontal, true, true };
    case 11:
        return LinearStyle { Direction::Vertical, true, true };
    case 12:
        return LinearStyle { Direction::BackwardDiagonal, true, false };
    case 13:
        return LinearStyle { Direction::Vertical, true, false };
    case 14:
        return LinearStyle { Direction::ForwardDiagonal, true, false };
    default:
        return std::nullopt;
    }
}

QColor Mix(const QColor& from, const QColor& to, double factor)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * factor),
        float(from.greenF() + (to.greenF() - from.greenF()) * factor),
        float(from.blueF() + (to.blueF() - from.blueF()) * factor));
}

// A bell-shaped blend with its peak (colour 2) in the middle and colour 1 at both ends:
// each half rises along a normal distribution's S-curve.
QGradientStops BellStops(const QColor& first, const QColor& second)
{
    constexpr int kSteps = 16;
    constexpr double kSpread = 4.0;
    const auto rise = [](double t) {
        const double low = std::erf(-kSpread / 2);
        return (std::erf(kSpread * (t - 0.5)) - low) / (std::erf(kSpread / 2) - low);
    };
    QGradientStops stops;
    for (int i = 0; i <= 2 * kSteps; ++i) {
        const double position = double(i) / (2 * kSteps);
        const double t = i <= kSteps ? position * 2 : (1 - position) * 2;
        stops.append({ position, Mix(first, second, rise(t)) });
    }
    return stops;
}

QBrush LinearBrush(const QRect& r, const LinearStyle& style, const QColor& first, const QColor& second)
{
    const double left = r.x();
    const double top = r.y();
    const double right = left + r.width();
    const double bottom = top + r.height();
    QLinearGradient gradient;
    switch (style.direction) {
    case Direction::Horizontal:
        gradient = QLinearGradient(left, top, right, top);
        break;
    case Direction::Vertical:
        gradient = QLinearGradient(left, top, left, bottom);
        break;
    case Direction::ForwardDiagonal:
        gradient = QLinearGradient(left, top, right, bottom);
        break;
    case Direction::BackwardDiagonal:
        gradient = QLinearGradient(right, top, left, bottom);
        break;
    }
    if (style.bell)
        gradient.setStops(BellStops(first, second));
    else
        gradient.setStops({ { 0.0, first }, { 1.0, second } });
    return QBrush(gradient);
}

} // namespace

const platform::RuntimeClass CDFillProperties::s_runtimeClass("CDFillProperties", 5, true, &CDProperty::s_runtimeClass,
    &platform::RuntimeClass::createInstance<CDFillProperties>);

CPropertyClassMap<CDFillProperties>& CDFillProperties::PropertyMap()
{
    static CPropertyClassMap<CDFillProperties> map;
    return map;
}

CDFillProperties::CDFillProperties(int id)
    : CDProperty(id)
{
    Register(PropertyMap());
}

// A copy shares the pattern and leaves the brushes behind.
CDFillProperties::CDFillProperties(const CDFillProperties& other)
    : CDProperty(other)
    , m_style(other.m_style)
    , m_fillColor(other.m_fillColor)
    , m_gradientColor(other.m_gradientColor)
    , m_pattern(other.m_pattern)
{ }

bool CDFillProperties::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    return CDProperty::QueryGuid(id, facet);
}

void CDFillProperties::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(5) << m_fillColor << qint32(m_style) << m_gradientColor;
        archive.WriteObject(m_pattern.Get());
        return;
    }
    DropBrushes();
    qint32 schema = 0;
    qint32 legacyA = 0;
    qint32 legacyB = 0;
    qint32 legacyC = 0;
    archive >> schema >> m_fillColor;
    if (schema < 3)
        archive >> legacyA >> legacyB;
    archive >> m_style;
    if (schema < 3)
        archive >> legacyC;
    archive >> m_gradientColor;
    m_pattern = static_cast<CDFillPattern*>(archive.ReadObject(&CDFillPattern::s_runtimeClass));
    UpgradeOldRecord(schema, legacyA, legacyB, legacyC);
}

void CDFillProperties::UpgradeOldRecord(int schema, int legacyA, int legacyB, int legacyC)
{
    if (schema < 2) {
        if (legacyA != 0) {
            m_fillColor = m_gradientColor;
            m_gradientColor = kWhite;
            m_style = 1;
            legacyA = legacyB = 0;
        }
        if (m_fillColor == 0xFFFFFFFF)
            m_fillColor = kWhite;
        if (m_gradientColor == 0xFFFFFFFF)
            m_gradientColor = kWhite;
    }
    if (schema < 3) {
        if (legacyA != 0) {
            if (legacyC == 1) {
                m_style = 0;
            } else {
                std::swap(m_fillColor, m_gradientColor);
                m_style = 1;
            }
        } else if (legacyB != 0) {
            m_style = m_style == 254 ? 0 : m_style == 255 ? 1 : m_style + 2;
        } else {
            m_style = 1;
        }
    }
    if (schema < 4) {
        if (m_style >= 39 && m_style <= 41)
            m_style -= 37;
        else if (m_style >= 2 && m_style <= 38)
            m_style += 3;
    }
    if (schema < 5) {
        if (m_style < 2 || m_style > 4)
            m_gradientColor = kWhite;
        static constexpr int kFromOld[] = { 13, 9, 8 }; // styles 2, 3, 4
        if (m_style >= 2 && m_style <= 4)
            m_style = kFromOld[m_style - 2];
    }
}

CDProperty* CDFillProperties::Clone() const
{
    return new CDFillProperties(*this);
}

void CDFillProperties::Assign(const CDProperty* other, quint32 mask)
{
    if (!other)
        return;
    CDProperty::Assign(other, mask);
    DropBrushes();
    const auto* fill = dynamic_cast<const CDFillProperties*>(other);
    if (!fill)
        return;
    if (mask & 0x1)
        m_fillColor = fill->m_fillColor;
    if (mask & 0x2)
        m_style = fill->m_style;
    if (mask & 0x4)
        m_gradientColor = fill->m_gradientColor;
    if (mask & 0x8)
        m_pattern = fill->m_pattern;
}

bool CDFillProperties::IsEqual(const CDProperty& other) const
{
    if (!CDProperty::IsEqual(other))
        return false;
    const auto& fill = static_cast<const CDFillProperties&>(other);
    return m_fillColor == fill.m_fillColor && m_style == fill.m_style && m_gradientColor == fill.m_gradientColor
        && m_pattern == fill.m_pattern;
}

size_t CDFillProperties::GetHashKey() const
{
    return qHashMulti(CDProperty::GetHashKey(), m_fillColor, m_style, m_gradientColor);
}

MemberKind CDFillProperties::KindOf(int id)
{
    switch (id) {
    case 1:
    case 6:
        return MemberKind::DWord;
    case 4:
        return MemberKind::Int;
    case 2:
    case 3:
    case 5:
        return MemberKind::Empty;
    default:
        return MemberKind::Outside;
    }
}

bool CDFillProperties::GetDWordValue(int id, quint32* value) const
{
    if (!AccessMember(KindOf(id), MemberKind::DWord))
        return false;
    *value = id == 1 ? m_fillColor : m_gradientColor;
    return true;
}

bool CDFillProperties::GetIntValue(int id, int* value) const
{
    if (!AccessMember(KindOf(id), MemberKind::Int))
        return false;
    *value = m_style;
    return true;
}

bool CDFillProperties::SetDWordValue(int id, quint32 value)
{
    DropBrushes();
    if (!AccessMember(KindOf(id), MemberKind::DWord))
        return false;
    (id == 1 ? m_fillColor : m_gradientColor) = value;
    return true;
}

bool CDFillProperties::SetIntValue(int id, int value)
{
    DropBrushes();
    if (!AccessMember(KindOf(id), MemberKind::Int))
        return false;
    m_style = value;
    return true;
}

bool CDFillProperties::GetLongValue(int id, qint32*) const
{
    return RefuseMember(KindOf(id));
}
bool CDFillProperties::GetStringValue(int id, QString*) const
{
    return RefuseMember(KindOf(id));
}
bool CDFillProperties::SetLongValue(int id, qint32)
{
    return RefuseMember(KindOf(id));
}
bool CDFillProperties::SetStringValue(int id, const QString&)
{
    return RefuseMember(KindOf(id));
}

void CDFillProperties::SetFillColor(quint32 color)
{
    DropBrushes();
    m_fillColor = color;
}

void CDFillProperties::SetGradientColor(quint32 color)
{
    DropBrushes();
    m_gradientColor = color;
}

void CDFillProperties::SetFillStyle(int style)
{
    DropBrushes();
    if (style >= 0 && style <= kLastStyle)
        m_style = style;
}

void CDFillProperties::SetPattern(CDFillPattern* pattern)
{
    m_pattern = pattern;
}

void CDFillProperties::DropBrushes() const
{
    m_brush.reset();
    m_gdiPlusBrush.reset();
}

platform::gdi::HGDIOBJ CDFillProperties::GetBrush(const CGraphicsContext* context) const
{
    const int theme = GetThemeIndex(context);
    if (theme != m_cachedTheme)
        DropBrushes();
    if (!m_brush) {
        m_cachedTheme = theme;
        if (m_style == 1)
            m_brush.emplace(MapThemeColor(theme, m_fillColor));
        else if (m_style == 0 || (m_style >= 2 && m_style <= kLastStyle))
            m_brush.emplace(platform::gdi::GetStockObject(platform::gdi::NULL_BRUSH), false);
        else
            m_brush.emplace();
    }
    return m_brush->GetHandle();
}

const CDFillBrush* CDFillProperties::GetGdiPlusBrush(const CGraphicsContext* context, QRect& rect) const
{
    const int theme = GetThemeIndex(context);
    if (theme != m_cachedTheme)
        DropBrushes();
    // The caller's rectangle, normalised in place; QRect's right and bottom are one short.
    int left = rect.left();
    int top = rect.top();
    int right = rect.left() + rect.width();
    int bottom = rect.top() + rect.height();
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    rect = QRect(left, top, right - left, bottom - top);
    if (m_gdiPlusBrush && m_gdiPlusBrush->kind != CDFillBrush::Kind::Solid && m_gdiPlusBrush->rect != rect)
        m_gdiPlusBrush.reset();
    if (!m_gdiPlusBrush) {
        m_cachedTheme = theme;
        m_gdiPlusBrush = MakeGdiPlusBrush(rect);
    }
    return m_gdiPlusBrush ? &*m_gdiPlusBrush : nullptr;
}

std::optional<CDFillBrush> CDFillProperties::MakeGdiPlusBrush(const QRect& rect) const
{
    const QColor fill = platform::gdi::toQColor(MapThemeColor(m_cachedTheme, m_fillColor));
    const QColor gradient = platform::gdi::toQColor(MapThemeColor(m_cachedTheme, m_gradientColor));
    CDFillBrush brush;
    if (m_style == 1) {
        brush.brush = QBrush(fill);
        return brush;
    }
    brush.rect = rect;
    if (const auto linear = LinearStyleOf(m_style)) {
        brush.kind = CDFillBrush::Kind::LinearGradient;
        brush.brush = linear->fromGradientColor ? LinearBrush(rect, *linear, gradient, fill)
                                                : LinearBrush(rect, *linear, fill, gradient);
        return brush;
    }
    if (m_style != 8 && m_style != 15 && m_style != 16)
        return std::nullopt;
    const int w = rect.width();
    const int h = rect.height();
    const int cx = (rect.left() + rect.left() + w) / 2;
    const int cy = (rect.top() + rect.top() + h) / 2;
    int rx = 3 * w / 2;
    int ry = 3 * h / 2;
    QPoint centre(cx - w / 10, m_style == 15 ? cy - h / 2 : cy + h / 2);
    if (m_style == 8) {
        rx = ry = std::max(w, h);
        centre.setY(cy);
    }
    brush.kind = CDFillBrush::Kind::PathGradient;
    brush.path.addEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry));
    brush.centre = centre;
    brush.centreColor = gradient;
    brush.surroundColor = fill;
    brush.brush = brush.PathGradientTexture();
    return brush;
}
