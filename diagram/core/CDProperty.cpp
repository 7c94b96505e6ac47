#include "diagram/core/CDProperty.h"

#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/StringTable.h"

#include <algorithm>
#include <limits>

using namespace Common;

namespace {

constexpr int IDS_YES = 10009;
constexpr int IDS_NO = 10010;
constexpr int IDS_TRUE = 10011;
constexpr int IDS_ONE = 10012;

void RequireEmpty(const Variant& value)
{
    if (value.Type() != VT_EMPTY)
        throw CDSPropCvtException();
}

qint32 ToI4(const Variant& value)
{
    Variant converted = value;
    if (!converted.ChangeType(VT_I4))
        throw CDSPropCvtException();
    return static_cast<qint32>(converted.Integer());
}

} // namespace

const platform::RuntimeClass CDProperty::s_runtimeClass(
    "CDProperty", 1, true, nullptr, &platform::RuntimeClass::createInstance<CDProperty>);
const platform::RuntimeClass CDIntProperty::s_runtimeClass(
    "CDIntProperty", 1, false, &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDIntProperty>);
const platform::RuntimeClass CDBoolProperty::s_runtimeClass(
    "CDBoolProperty", 1, false, &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDBoolProperty>);
const platform::RuntimeClass CDDWordProperty::s_runtimeClass(
    "CDDWordProperty", 1, false, &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDDWordProperty>);
const platform::RuntimeClass CDStringProperty::s_runtimeClass("CDStringProperty", 1, false, &CDProperty::s_runtimeClass,
    &platform::RuntimeClass::createInstance<CDStringProperty>);

qint64 LeadingDecimal(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+'))
        negative = text.at(at++) == u'-';
    constexpr qint64 kLimit = std::numeric_limits<quint32>::max();
    qint64 magnitude = 0;
    for (; at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; ++at)
        magnitude = std::min(kLimit + 1, magnitude * 10 + (text.at(at).unicode() - u'0'));
    if (negative)
        return std::max<qint64>(-magnitude, std::numeric_limits<qint32>::min());
    return std::min(magnitude, kLimit);
}

// --- CDProperty

bool CDProperty::QueryGuid(const Guid& id, void** facet)
{
    return AnswerObjectFacets(this, id, facet);
}

void CDProperty::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << qint32(1) << qint32(m_id);
    } else {
        qint32 schema = 0;
        archive >> schema >> m_id;
    }
}

CDProperty* CDProperty::Clone() const
{
    return new CDProperty(*this);
}

void CDProperty::Assign(const CDProperty* other, quint32)
{
    if (other)
        m_id = other->m_id;
}

bool CDProperty::IsEqual(const CDProperty& other) const
{
    return runtimeClass() == other.runtimeClass() && m_id == other.m_id;
}

size_t CDProperty::GetHashKey() const
{
    return qHashMulti(0, runtimeClass(), m_id);
}

void CDProperty::ThrowConversion()
{
    throw CDSPropCvtException();
}

void CDProperty::GetValue(Variant*) const
{
    ThrowConversion();
}
quint32 CDProperty::GetDWord() const
{
    ThrowConversion();
}
qint32 CDProperty::GetLong() const
{
    ThrowConversion();
}
int CDProperty::GetInt() const
{
    ThrowConversion();
}
QString CDProperty::GetText() const
{
    ThrowConversion();
}
void CDProperty::SetValue(const Variant&)
{
    ThrowConversion();
}
void CDProperty::SetDWord(quint32)
{
    ThrowConversion();
}
void CDProperty::SetLong(qint32)
{
    ThrowConversion();
}
void CDProperty::SetInt(int)
{
    ThrowConversion();
}
void CDProperty::SetText(const QString&)
{
    ThrowConversion();
}

// --- CDIntProperty

void CDIntProperty::GetValue(Variant* value) const
{
    RequireEmpty(*value);
    *value = Variant::FromI4(m_value);
}

void CDIntProperty::SetValue(const Variant& value)
{
    m_value = ToI4(value);
}

void CDIntProperty::SetText(const QString& text)
{
    m_value = SaturatingNarrow(LeadingDecimal(text));
}

// --- CDBoolProperty

void CDBoolProperty::GetValue(Variant* value) const
{
    RequireEmpty(*value);
    *value = Variant::FromI4(m_value);
}

QString CDBoolProperty::GetText() const
{
    return platform::loadString(m_value != 0 ? IDS_YES : IDS_NO);
}

void CDBoolProperty::SetValue(const Variant& value)
{
    Variant converted = value;
    if (!converted.ChangeType(VT_BOOL))
        throw CDSPropCvtException();
    m_value = converted.Integer() != 0 ? 1 : 0;
}

void CDBoolProperty::SetText(const QString& text)
{
    const auto is
        = [&text](int stringId) { return text.compare(platform::loadString(stringId), Qt::CaseInsensitive) == 0; };
    m_value = is(IDS_YES) || is(IDS_TRUE) || is(IDS_ONE) ? 1 : 0;
}

// --- CDDWordProperty

void CDDWordProperty::GetValue(Variant* value) const
{
    RequireEmpty(*value);
    *value = Variant::FromI4(static_cast<qint32>(m_value));
}

void CDDWordProperty::SetValue(const Variant& value)
{
    m_value = static_cast<quint32>(ToI4(value));
}

void CDDWordProperty::SetText(const QString& text)
{
    m_value = static_cast<quint32>(LeadingDecimal(text));
}

// --- CDStringProperty

void CDStringProperty::GetValue(Variant* value) const
{
    if (value->Type() != VT_EMPTY)
        return;
    *value = Variant::FromString(m_value);
}

void CDStringProperty::SetValue(const Variant& value)
{
    Variant converted = value;
    if (!converted.ChangeType(VT_BSTR))
        throw CDSPropCvtException();
    m_value = converted.Text();
}
