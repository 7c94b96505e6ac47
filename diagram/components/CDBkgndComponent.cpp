#include "diagram/components/CDBkgndComponent.h"

#include "platform/Archive.h"

namespace {

constexpr qint32 kBackgroundSchema = 1;

} // namespace

const platform::RuntimeClass CDBkgndComponent::s_runtimeClass("CDBkgndComponent", kBackgroundSchema, true,
    &CDGroupComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDBkgndComponent>);

CDBkgndComponent::CDBkgndComponent(const CDBkgndComponent& source)
    : CDGroupComponent(source)
{ }

void CDBkgndComponent::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kBackgroundSchema;
        archive.WriteObject(m_storedTransform.get());
        archive << qint32(m_savedOrigin.x()) << qint32(m_savedOrigin.y());
    } else {
        qint32 schema = 0;
        qint32 x = 0;
        qint32 y = 0;
        archive >> schema;
        m_storedTransform = CDTransform::ReadOwned(archive);
        archive >> x >> y;
        m_savedOrigin = { x, y };
    }
    CDGroupComponent::Serialize(archive);
}

CDComponent* CDBkgndComponent::Clone() const
{
    return new CDBkgndComponent(*this);
}

CDRgn* CDBkgndComponent::GetRegionCopy(CDRgn* region) const
{
    region->Assign(GetRegion());
    return region;
}
