#include "diagram/core/CDShadowProperties.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include <QColor>
#include <QHashFunctions>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Common;

namespace {

void Register(CPropertyClassMap<CDShadowProperties>& map)
{
    using Shadow = CDShadowProperties;
    using Accessor = CPropertyAccessor<Shadow>;
    RegisterMembers(map, PROP_SHADOW, [] {
        // The style comes last, as the property list has always shown it.
        return std::vector<std::pair<int, Accessor>> {
            { 2, Accessor(PVK_UINT, &Shadow::GetShadowColor, &Shadow::SetShadowColor) },
            { 3, Accessor(PVK_INT, &Shadow::GetHorzOffset, &Shadow::SetHorzOffset) },
            { 4, Accessor(PVK_INT, &Shadow::GetVertOffset, &Shadow::SetVertOffset) },
            { 5, Accessor(PVK_INT, &Shadow::GetShadowTransparency, &Shadow::SetShadowTransparency) },
            { 1, Accessor(PVK_INT, &Shadow::GetShadowStyle, &Shadow::SetShadowStyle) },
        };
    });
}

} // namespace

const platform::RuntimeClass CDShadowProperties::s_runtimeClass("CDShadowProperties", 4, true,
    &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDShadowProperties>);

CPropertyClassMap<CDShadowProperties>& CDShadowProperties::PropertyMap()
{
    static CPropertyClassMap<CDShadowProperties> map;
    return map;
}

CDShadowProperties::CDShadowProperties(int id)
    : CDProperty(id)
{
    Register(PropertyMap());
}

bool CDShadowProperties::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    return CDProperty::QueryGuid(id, facet);
}

void CDShadowProperties::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(4) << m_color << qint32(m_horzOffset) << qint32(m_vertOffset) << qint32(m_style)
                << qint32(m_transparency);
        return;
    }
    DropBrush();
    qint32 schema = 0;
    archive >> schema >> m_color >> m_horzOffset >> m_vertOffset;
    if (schema >= 2) {
        archive >> m_style;
    } else {
        m_style = (m_horzOffset > 0 || m_vertOffset > 0) && m_color != 0xFFFFFFFF ? 1 : 0;
        if (m_style == 0)
            m_horzOffset = m_vertOffset = 4;
    }
    qint32 transparency = 30;
    if (schema >= 3)
        archive >> transparency;
    // Held to 0...100 as the setter holds it: the shadow's alpha is worked out from it.
    SetShadowTransparency(transparency);
}

CDProperty* CDShadowProperties::Clone() const
{
    auto* clone = new CDShadowProperties(*this);
    clone->DropBrush();
    return clone;
}

void CDShadowProperties::Assign(const CDProperty* other, quint32 mask)
{
    const auto* shadow = dynamic_cast<const CDShadowProperties*>(other);
    if (!other)
        return;
    CDProperty::Assign(other, mask);
    DropBrush();
    if (!shadow)
        return;
    if (mask & 0x1)
        m_style = shadow->m_style;
    if (mask & 0x2)
        m_color = shadow->m_color;
    if (mask & 0x4)
        m_horzOffset = shadow->m_horzOffset;
    if (mask & 0x8)
        m_vertOffset = shadow->m_vertOffset;
    if (mask & 0x10)
        m_transparency = shadow->m_transparency;
}

bool CDShadowProperties::IsEqual(const CDProperty& other) const
{
    if (!CDProperty::IsEqual(other))
        return false;
    const auto& shadow = static_cast<const CDShadowProperties&>(other);
    return m_style == shadow.m_style && m_color == shadow.m_color && m_horzOffset == shadow.m_horzOffset
        && m_vertOffset == shadow.m_vertOffset && m_transparency == shadow.m_transparency;
}

size_t CDShadowProperties::GetHashKey() const
{
    return qHashMulti(CDProperty::GetHashKey(), m_style, m_color, m_horzOffset, m_vertOffset, m_transparency);
}

MemberKind CDShadowProperties::KindOf(int id)
{
    switch (id) {
    case 1:
    case 3:
    case 4:
    case 5:
        return MemberKind::Int;
    case 2:
        return MemberKind::DWord;
    default:
        return MemberKind::Outside;
    }
}

bool CDShadowProperties::GetDWordValue(int id, quint32* value) const
{
    if (!AccessMember(KindOf(id), MemberKind::DWord))
        return false;
    *value = m_color;
    return true;
}

bool CDShadowProperties::GetIntValue(int id, int* value) const
{
    if (!AccessMember(KindOf(id), MemberKind::Int))
        return false;
    switch (id) {
    case 1:
        *value = m_style;
        break;
    case 3:
        *value = m_horzOffset;
        break;
    case 4:
        *value = m_vertOffset;
        break;
    default:
        *value = m_transparency;
        break;
    }
    return true;
}

bool CDShadowProperties::SetDWordValue(int id, quint32 value)
{
    DropBrush();
    if (!AccessMember(KindOf(id), MemberKind::DWord))
        return false;
    m_color = value;
    return true;
}

bool CDShadowProperties::SetIntValue(int id, int value)
{
    DropBrush();
    if (!AccessMember(KindOf(id), MemberKind::Int))
        return false;
    switch (id) {
    case 1:
        SetShadowStyle(value);
        break;
    case 3:
        m_horzOffset = value;
        break;
    case 4:
        m_vertOffset = value;
        break;
    default:
        SetShadowTransparency(value);
        break;
    }
    return true;
}

bool CDShadowProperties::GetLongValue(int id, qint32*) const
{
    return RefuseMember(KindOf(id));
}
bool CDShadowProperties::GetStringValue(int id, QString*) const
{
    return RefuseMember(KindOf(id));
}
bool CDShadowProperties::SetLongValue(int id, qint32)
{
    return RefuseMember(KindOf(id));
}
bool CDShadowProperties::SetStringValue(int id, const QString&)
{
    return RefuseMember(KindOf(id));
}

void CDShadowProperties::SetShadowStyle(int style)
{
    DropBrush();
    if (style == 0 || style == 1)
        m_style = style;
}

void CDShadowProperties::SetShadowColor(quint32 color)
{
    DropBrush();
    m_color = color;
}

void CDShadowProperties::SetShadowTransparency(int transparency)
{
    DropBrush();
    m_transparency = std::clamp(transparency, 0, 100);
}

void CDShadowProperties::DropBrush() const
{
    m_brush.reset();
}

const QBrush* CDShadowProperties::GetShadowBrush(const CGraphicsContext& context) const
{
    const int theme = GetThemeIndex(&context);
    if (theme != m_cachedTheme)
        DropBrush();
    if (m_brush)
        return &*m_brush;
    m_cachedTheme = theme;
    if (m_style == 0)
        return nullptr;
    const COLORREF color = MapThemeColor(theme, m_color);
    // Records and masked copies store the transparency unchecked.
    const int alpha = (100 - std::clamp(m_transparency, 0, 100)) * 255 / 100;
    m_brush = QBrush(QColor(
        platform::gdi::GetRValue(color), platform::gdi::GetGValue(color), platform::gdi::GetBValue(color), alpha));
    return &*m_brush;
}
