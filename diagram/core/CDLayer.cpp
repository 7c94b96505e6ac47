#include "diagram/core/CDLayer.h"

#include "platform/StringTable.h"

namespace {
constexpr int IDS_BASIC_LAYER = 11297;
}

const platform::RuntimeClass CDLayer::s_runtimeClass(
    "CDLayer", 1, true, nullptr, &platform::RuntimeClass::createInstance<CDLayer>);

CDLayer::CDLayer()
    : m_name(platform::loadString(IDS_BASIC_LAYER))
{ }

bool CDLayer::QueryGuid(const Common::Guid& id, void** facet)
{
    return AnswerObjectFacets(this, id, facet);
}

void CDLayer::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << qint32(1) << m_name << m_first << m_flags << m_third;
    } else {
        qint32 schema = 0;
        archive >> schema >> m_name >> m_first >> m_flags >> m_third;
    }
}

CDLayer* CDLayer::Clone() const
{
    auto* clone = new CDLayer;
    clone->m_name = m_name;
    clone->m_first = m_first;
    clone->m_flags = m_flags;
    return clone;
}
