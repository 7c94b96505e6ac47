#include "diagram/core/CDOrientationProperties.h"

#include "diagram/core/CDLineOrientation.h"

const platform::RuntimeClass CDOrientationProperties::s_runtimeClass("CDOrientationProperties", 2, true,
    &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDOrientationProperties>);
const platform::RuntimeClass CDLineOrientation::s_runtimeClass("CDLineOrientation", 2, true,
    &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLineOrientation>);

void CDOrientationProperties::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(2) << m_first << m_second;
        return;
    }
    qint32 schema = 0;
    archive >> schema;
    if (schema < 2)
        archive >> m_legacy;
    archive >> m_first >> m_second;
}

void CDOrientationProperties::Assign(const CDProperty* other, quint32 mask)
{
    CDProperty::Assign(other, mask);
    const auto* orientation = dynamic_cast<const CDOrientationProperties*>(other);
    if (orientation && (mask & 0x2)) {
        m_first = orientation->m_first;
        m_second = orientation->m_second;
    }
}

void CDLineOrientation::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(2) << m_first << m_second;
        return;
    }
    qint32 schema = 0;
    archive >> schema >> m_first;
    if (schema < 2)
        archive >> m_legacy;
    archive >> m_second;
}

void CDLineOrientation::Assign(const CDProperty* other, quint32 mask)
{
    CDProperty::Assign(other, mask);
    if (const auto* line = dynamic_cast<const CDLineOrientation*>(other)) {
        m_first = line->m_first;
        m_second = line->m_second;
    }
}
