#include "diagram/core/CDFontProperties.h"

#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/GraphicsText.h"
#include "diagram/core/PropertyIds.h"

#include <QHashFunctions>

#include <type_traits>
#include <utility>
#include <vector>

using namespace Common;

namespace {

constexpr int kFace = 1;
constexpr int kEmptySubId = 3;
constexpr int kLastSubId = 8;
constexpr int kMaxFaceLength = 31;

bool IsMember(int id)
{
    return id >= kFace && id <= kLastSubId && id != kEmptySubId;
}

void Register(CPropertyClassMap<CDFontProperties>& map)
{
    using Font = CDFontProperties;
    using Accessor = CPropertyAccessor<Font>;
    RegisterMembers(map, PROP_FONT, [] {
        const auto intAccessor
            = [](int (Font::*get)() const, void (Font::*set)(int)) { return Accessor(PVK_INT, get, set); };
        return std::vector<std::pair<int, Accessor>> {
            { 1, Accessor(PVK_STRING, &Font::GetFaceName, &Font::SetFaceName) },
            { 2, Accessor(PVK_INT, &Font::GetFontSize, [](Font& font, int points) { font.SetFontSize(points); }) },
            { 4, intAccessor(&Font::GetWeight, &Font::SetWeight) },
            { 5, intAccessor(&Font::GetItalic, &Font::SetItalic) },
            { 6, intAccessor(&Font::GetUnderline, &Font::SetUnderline) },
            { 7, intAccessor(&Font::GetStrikeOut, &Font::SetStrikeOut) },
            { 8, intAccessor(&Font::GetFontHeight, &Font::SetFontHeight) },
        };
    });
}

} // namespace

const platform::RuntimeClass CDFontProperties::s_runtimeClass("CDFontProperties", 2, true, &CDProperty::s_runtimeClass,
    &platform::RuntimeClass::createInstance<CDFontProperties>);

CPropertyClassMap<CDFontProperties>& CDFontProperties::PropertyMap()
{
    static CPropertyClassMap<CDFontProperties> map;
    return map;
}

CDFontProperties::CDFontProperties(int id)
    : CDProperty(id)
    , m_face(QStringLiteral("Arial"))
{
    Register(PropertyMap());
    SetFontSize(8);
}

bool CDFontProperties::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    return CDProperty::QueryGuid(id, facet);
}

void CDFontProperties::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(2) << m_face << qint32(m_size) << qint32(m_height) << qint32(m_weight) << qint32(m_italic)
                << qint32(m_underline) << qint32(m_strikeOut);
        return;
    }
    qint32 schema = 0;
    archive >> schema >> m_face >> m_size;
    if (schema < 2)
        archive >> m_legacyInteger;
    archive >> m_height >> m_weight >> m_italic >> m_underline >> m_strikeOut;
}

void CDFontProperties::Assign(const CDProperty* other, quint32 mask)
{
    CDProperty::Assign(other, mask);
    const auto* font = dynamic_cast<const CDFontProperties*>(other);
    if (!font)
        return;
    if (mask & 0x1)
        m_face = font->m_face;
    if (mask & 0x2) {
        m_size = font->m_size;
        m_height = font->m_height;
    }
    if (mask & 0x8)
        m_weight = font->m_weight;
    if (mask & 0x10)
        m_italic = font->m_italic;
    if (mask & 0x20)
        m_underline = font->m_underline;
    if (mask & 0x40)
        m_strikeOut = font->m_strikeOut;
}

bool CDFontProperties::IsEqual(const CDProperty& other) const
{
    if (!CDProperty::IsEqual(other))
        return false;
    const auto& font = static_cast<const CDFontProperties&>(other);
    return m_face == font.m_face && m_size == font.m_size && m_height == font.m_height && m_weight == font.m_weight
        && m_italic == font.m_italic && m_underline == font.m_underline && m_strikeOut == font.m_strikeOut;
}

size_t CDFontProperties::GetHashKey() const
{
    return qHashMulti(CDProperty::GetHashKey(), m_face, m_size, m_height, m_weight, m_italic, m_underline, m_strikeOut);
}

template <class Self> auto* CDFontProperties::IntField(Self& self, int id)
{
    using Field = std::conditional_t<std::is_const_v<Self>, const int, int>;
    switch (id) {
    case 1:
        throw CDSPropCvtException();
    case 2:
        return static_cast<Field*>(&self.m_size);
    case 4:
        return static_cast<Field*>(&self.m_weight);
    case 5:
        return static_cast<Field*>(&self.m_italic);
    case 6:
        return static_cast<Field*>(&self.m_underline);
    case 7:
        return static_cast<Field*>(&self.m_strikeOut);
    case 8:
        return static_cast<Field*>(&self.m_height);
    default:
        return static_cast<Field*>(nullptr);
    }
}

bool CDFontProperties::GetDWordValue(int id, quint32*) const
{
    if (IsMember(id))
        throw CDSPropCvtException();
    return false;
}

bool CDFontProperties::GetLongValue(int id, qint32*) const
{
    if (IsMember(id))
        throw CDSPropCvtException();
    return false;
}

bool CDFontProperties::GetIntValue(int id, int* value) const
{
    const int* field = IntField(*this, id);
    if (!field)
        return false;
    *value = *field;
    return true;
}

bool CDFontProperties::GetStringValue(int id, QString* value) const
{
    if (id != kFace) {
        if (IsMember(id))
            throw CDSPropCvtException();
        return false;
    }
    *value = m_face;
    return true;
}

bool CDFontProperties::SetDWordValue(int id, quint32)
{
    if (IsMember(id))
        throw CDSPropCvtException();
    return false;
}

bool CDFontProperties::SetLongValue(int id, qint32)
{
    if (IsMember(id))
        throw CDSPropCvtException();
    return false;
}

bool CDFontProperties::SetIntValue(int id, int value)
{
    int* field = IntField(*this, id);
    if (!field)
        return false;
    *field = value;
    return true;
}

bool CDFontProperties::SetStringValue(int id, const QString& value)
{
    if (id != kFace) {
        if (IsMember(id))
            throw CDSPropCvtException();
        return false;
    }
    m_face = value;
    return true;
}

void CDFontProperties::SetFontSize(int points, const CGraphicsContext* context)
{
    if (points <= 1)
        return;
    m_size = points;
    m_height = PointsToLogical(points, context);
}

void CDFontProperties::SetFontHeight(int height)
{
    m_height = height;
    m_size = LogicalToPoints(height);
}

void CDFontProperties::SetWeight(int weight)
{
    if (weight <= 1000)
        m_weight = weight;
}

CGDIFont CDFontProperties::CreateFont() const
{
    platform::gdi::LOGFONT font;
    font.lfHeight = -(m_height > 0 ? m_height : PointsToLogical(m_size, nullptr));
    font.lfWeight = m_weight;
    font.lfItalic = m_italic != 0;
    font.lfUnderline = m_underline != 0;
    font.lfStrikeOut = m_strikeOut != 0;
    font.lfFaceName = m_face.left(kMaxFaceLength);
    return CGDIFont(platform::gdi::CreateFontIndirect(font), true);
}
