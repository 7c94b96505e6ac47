#include "diagram/core/CDLineProperties.h"

#include "diagram/core/GraphicsText.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include <QHashFunctions>

#include <utility>
#include <vector>

using namespace Common;

namespace {

constexpr int kLastStyle = 5;

void Register(CPropertyClassMap<CDLineProperties>& map)
{
    using Line = CDLineProperties;
    using Accessor = CPropertyAccessor<Line>;
    RegisterMembers(map, PROP_LINE, [] {
        return std::vector<std::pair<int, Accessor>> {
            { 1, Accessor(PVK_UINT, &Line::GetLineColor, &Line::SetLineColor) },
            { 3, Accessor(PVK_INT, &Line::GetLogicalWidth, &Line::SetLogicalWidth) },
            { 4, Accessor(PVK_INT, &Line::GetLineStyle, &Line::SetLineStyle) },
        };
    });
}

int GdiDash(int style)
{
    switch (style) {
    case 2:
        return platform::gdi::PS_DASH;
    case 3:
        return platform::gdi::PS_DOT;
    case 4:
        return platform::gdi::PS_DASHDOT;
    case 5:
        return platform::gdi::PS_DASHDOTDOT;
    default:
        return platform::gdi::PS_SOLID;
    }
}

Qt::PenStyle QtDash(int style)
{
    switch (style) {
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

const platform::RuntimeClass CDLineProperties::s_runtimeClass("CDLineProperties", 3, true, &CDProperty::s_runtimeClass,
    &platform::RuntimeClass::createInstance<CDLineProperties>);

CPropertyClassMap<CDLineProperties>& CDLineProperties::PropertyMap()
{
    static CPropertyClassMap<CDLineProperties> map;
    return map;
}

CDLineProperties::CDLineProperties(int id)
    : CDProperty(id)
    , m_logicalWidth(PointsToLogical(1, nullptr))
{
    Register(PropertyMap());
}

// A copy leaves the pens behind.
CDLineProperties::CDLineProperties(const CDLineProperties& other)
    : CDProperty(other)
    , m_color(other.m_color)
    , m_pointsWidth(other.m_pointsWidth)
    , m_logicalWidth(other.m_logicalWidth)
    , m_style(other.m_style)
    , m_legacyNoLine(other.m_legacyNoLine)
    , m_reserved1(other.m_reserved1)
    , m_reserved2(other.m_reserved2)
{ }

bool CDLineProperties::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    return CDProperty::QueryGuid(id, facet);
}

void CDLineProperties::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(3) << m_color << qint32(m_pointsWidth) << qint32(m_logicalWidth) << qint32(m_style)
                << qint32(m_reserved1) << qint32(m_reserved2);
        return;
    }
    DropPens();
    qint32 schema = 0;
    archive >> schema >> m_color;
    if (schema < 2)
        archive >> m_legacyNoLine;
    archive >> m_pointsWidth >> m_logicalWidth >> m_style >> m_reserved1 >> m_reserved2;
    if (schema < 2)
        m_style = m_legacyNoLine != 0 ? 0 : m_style + 1;
}

CDProperty* CDLineProperties::Clone() const
{
    return new CDLineProperties(*this);
}

void CDLineProperties::Assign(const CDProperty* other, quint32 mask)
{
    if (!other)
        return;
    CDProperty::Assign(other, mask);
    DropPens();
    const auto* line = dynamic_cast<const CDLineProperties*>(other);
    if (!line)
        return;
    if (mask & 0x1)
        m_color = line->m_color;
    if (mask & 0x2) {
        m_pointsWidth = line->m_pointsWidth;
        m_logicalWidth = line->m_logicalWidth;
    }
    if (mask & 0x4)
        m_style = line->m_style;
}

void CDLineProperties::AssignFrom(const CDLineProperties& other)
{
    DropPens();
    m_id = other.m_id;
    m_color = other.m_color;
    m_pointsWidth = other.m_pointsWidth;
    m_logicalWidth = other.m_logicalWidth;
    if (other.m_style >= 0 && other.m_style <= kLastStyle)
        m_style = other.m_style;
    m_legacyNoLine = other.m_legacyNoLine;
    m_reserved1 = other.m_reserved1;
    m_reserved2 = other.m_reserved2;
}

bool CDLineProperties::IsEqual(const CDProperty& other) const
{
    if (!CDProperty::IsEqual(other))
        return false;
    const auto& line = static_cast<const CDLineProperties&>(other);
    return m_color == line.m_color && m_pointsWidth == line.m_pointsWidth && m_logicalWidth == line.m_logicalWidth
        && m_style == line.m_style;
}

size_t CDLineProperties::GetHashKey() const
{
    return qHashMulti(CDProperty::GetHashKey(), m_color, m_pointsWidth, m_logicalWidth, m_style);
}

MemberKind CDLineProperties::KindOf(int id)
{
    switch (id) {
    case 1:
        return MemberKind::DWord;
    case 2:
        return MemberKind::Empty;
    case 3:
    case 4:
        return MemberKind::Int;
    default:
        return MemberKind::Outside;
    }
}

bool CDLineProperties::GetDWordValue(int id, quint32* value) const
{
    if (!AccessMember(KindOf(id), MemberKind::DWord))
        return false;
    *value = m_color;
    return true;
}

bool CDLineProperties::GetIntValue(int id, int* value) const
{
    if (!AccessMember(KindOf(id), MemberKind::Int))
        return false;
    *value = id == 3 ? m_logicalWidth : m_style;
    return true;
}

bool CDLineProperties::SetDWordValue(int id, quint32 value)
{
    DropPens();
    if (!AccessMember(KindOf(id), MemberKind::DWord))
        return false;
    m_color = value;
    return true;
}

bool CDLineProperties::SetIntValue(int id, int value)
{
    DropPens();
    if (!AccessMember(KindOf(id), MemberKind::Int))
        return false;
    (id == 3 ? m_logicalWidth : m_style) = value;
    return true;
}

// Sub-id 2 is empty here, yet these pairs raise for it as for every answered sub-id.
bool CDLineProperties::GetLongValue(int id, qint32*) const
{
    return RefuseMember(KindOf(id));
}
bool CDLineProperties::GetStringValue(int id, QString*) const
{
    return RefuseMember(KindOf(id));
}
bool CDLineProperties::SetLongValue(int id, qint32)
{
    return RefuseMember(KindOf(id));
}
bool CDLineProperties::SetStringValue(int id, const QString&)
{
    return RefuseMember(KindOf(id));
}

void CDLineProperties::SetLineColor(quint32 color)
{
    DropPens();
    m_color = color;
}

void CDLineProperties::SetLineWidth(int points, const CGraphicsContext* context)
{
    DropPens();
    if (points < 0)
        return;
    m_pointsWidth = points;
    m_logicalWidth = PointsToLogical(points, context);
}

void CDLineProperties::SetLogicalWidth(int width)
{
    DropPens();
    if (width < 0)
        return;
    m_logicalWidth = width;
    m_pointsWidth = LogicalToPoints(width);
}

void CDLineProperties::SetLineStyle(int style)
{
    DropPens();
    if (style >= 0 && style <= kLastStyle)
        m_style = style;
}

void CDLineProperties::DropPens() const
{
    m_pen = CGDIPen();
    m_gdiPlusPen.reset();
}

void CDLineProperties::TakeThemeOf(const CGraphicsContext* context) const
{
    const int theme = GetThemeIndex(context);
    if (theme != m_cachedTheme)
        DropPens();
}

int CDLineProperties::PenWidth(const CGraphicsContext* context) const
{
    if (m_logicalWidth != -1)
        return m_logicalWidth;
    return m_pointsWidth < 1 ? 1 : PointsToLogical(m_pointsWidth, context);
}

CGDIPen CDLineProperties::CreatePen(quint32 color, const CGraphicsContext* context) const
{
    m_cachedTheme = GetThemeIndex(context);
    const int style = m_style == 0 ? platform::gdi::PS_NULL : GdiDash(m_style);
    return CGDIPen(style, PenWidth(context), MapThemeColor(m_cachedTheme, color));
}

platform::gdi::HGDIOBJ CDLineProperties::GetPen(const CGraphicsContext* context) const
{
    TakeThemeOf(context);
    if (!m_pen.GetHandle())
        m_pen = CreatePen(m_color, context);
    return m_pen.GetHandle();
}

std::optional<QPen> CDLineProperties::CreateGdiPlusPen(quint32 color, const CGraphicsContext* context) const
{
    if (m_style == 0)
        return std::nullopt;
    m_cachedTheme = GetThemeIndex(context);
    QPen pen(platform::gdi::toQColor(MapThemeColor(m_cachedTheme, color)));
    pen.setWidth(PenWidth(context));
    pen.setStyle(QtDash(m_style));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

const QPen* CDLineProperties::GetGdiPlusPen(const CGraphicsContext* context) const
{
    TakeThemeOf(context);
    if (!m_gdiPlusPen)
        m_gdiPlusPen = CreateGdiPlusPen(m_color, context);
    return m_gdiPlusPen ? &*m_gdiPlusPen : nullptr;
}
