#include "diagram/core/CDEditProperties.h"

#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/PropertyIds.h"

#include <QHashFunctions>

#include <utility>
#include <vector>

using namespace Common;

namespace {

constexpr int kReadOnly = 1;
constexpr int kCanMove = 3;
constexpr int kCanRotate = 4;
constexpr int kCanScale = 5;
constexpr int kCanEditProps = 7;
constexpr int kCanEditVertices = 9;

void Register(CPropertyClassMap<CDEditProperties>& map)
{
    using Accessor = CPropertyAccessor<CDEditProperties>;
    RegisterMembers(map, PROP_EDIT, [] {
        std::vector<std::pair<int, Accessor>> members;
        for (int subId = 1; subId <= CDEditProperties::kFlagCount; ++subId) {
            members.emplace_back(subId,
                Accessor(
                    PVK_INT, [subId](const CDEditProperties& edit) { return edit.GetFlag(subId); },
                    [subId](CDEditProperties& edit, int value) { edit.SetFlag(subId, value); }));
        }
        return members;
    });
}

} // namespace

const platform::RuntimeClass CDEditProperties::s_runtimeClass("CDEditProperties", 1, true, &CDProperty::s_runtimeClass,
    &platform::RuntimeClass::createInstance<CDEditProperties>);

CPropertyClassMap<CDEditProperties>& CDEditProperties::PropertyMap()
{
    static CPropertyClassMap<CDEditProperties> map;
    return map;
}

CDEditProperties::CDEditProperties(int id)
    : CDProperty(id)
    , m_flags { 0, 1, 1, 1, 1, 1, 1, 0, 1 }
{
    Register(PropertyMap());
}

bool CDEditProperties::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    return CDProperty::QueryGuid(id, facet);
}

void CDEditProperties::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(1);
        for (const int flag : m_flags)
            archive << qint32(flag);
        return;
    }
    qint32 schema = 0;
    archive >> schema;
    for (int& flag : m_flags)
        archive >> flag;
}

void CDEditProperties::Assign(const CDProperty* other, quint32 mask)
{
    CDProperty::Assign(other, mask);
    const auto* edit = dynamic_cast<const CDEditProperties*>(other);
    if (!edit)
        return;
    for (int subId = 1; subId <= kFlagCount; ++subId) {
        if (mask & (1u << (subId - 1)))
            SetFlag(subId, edit->GetFlag(subId));
    }
}

bool CDEditProperties::IsEqual(const CDProperty& other) const
{
    return CDProperty::IsEqual(other) && static_cast<const CDEditProperties&>(other).m_flags == m_flags;
}

size_t CDEditProperties::GetHashKey() const
{
    return qHashRange(m_flags.begin(), m_flags.end(), CDProperty::GetHashKey());
}

bool CDEditProperties::WrongKind(int id)
{
    if (IsFlag(id))
        throw CDSPropCvtException();
    return false;
}

bool CDEditProperties::GetDWordValue(int id, quint32*) const
{
    return WrongKind(id);
}
bool CDEditProperties::GetLongValue(int id, qint32*) const
{
    return WrongKind(id);
}
bool CDEditProperties::GetStringValue(int id, QString*) const
{
    return WrongKind(id);
}
bool CDEditProperties::SetDWordValue(int id, quint32)
{
    return WrongKind(id);
}
bool CDEditProperties::SetLongValue(int id, qint32)
{
    return WrongKind(id);
}
bool CDEditProperties::SetStringValue(int id, const QString&)
{
    return WrongKind(id);
}

bool CDEditProperties::GetIntValue(int id, int* value) const
{
    if (!IsFlag(id))
        return false;
    *value = GetFlag(id);
    return true;
}

bool CDEditProperties::SetIntValue(int id, int value)
{
    if (!IsFlag(id))
        return false;
    SetFlag(id, value);
    return true;
}

bool CDEditProperties::Allowed(int subId) const
{
    return GetFlag(subId) != 0 && GetFlag(kReadOnly) == 0;
}

bool CDEditProperties::CanEditProperties() const
{
    return Allowed(kCanEditProps);
}
bool CDEditProperties::IsMoveAllowed() const
{
    return Allowed(kCanMove);
}
bool CDEditProperties::IsRotateAllowed() const
{
    return Allowed(kCanRotate);
}
bool CDEditProperties::IsScaleAllowed() const
{
    return Allowed(kCanScale);
}
bool CDEditProperties::IsVertexEditAllowed() const
{
    return Allowed(kCanEditVertices) && GetFlag(kCanMove) != 0;
}
