#include "diagram/core/CDEndpointProperty.h"

#include "diagram/core/CDSPropCvtException.h"

using namespace Common;

namespace {

CDEndpointProperty::EndpointFactory& installedFactory()
{
    static CDEndpointProperty::EndpointFactory s_factory = nullptr;
    return s_factory;
}

} // namespace

const platform::RuntimeClass CDEndpointProperty::s_runtimeClass("CDEndpointProperty", 1, true,
    &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDEndpointProperty>);

void CDEndpointProperty::Serialize(platform::Archive& archive)
{
    CDProperty::Serialize(archive);
    if (archive.IsStoring()) {
        archive << qint32(1) << m_value;
        return;
    }
    qint32 schema = 0;
    qint32 type = 0;
    archive >> schema >> type;
    SetInt(type);
}

void CDEndpointProperty::Assign(const CDProperty* other, quint32)
{
    const auto* endpoint = dynamic_cast<const CDEndpointProperty*>(other);
    if (endpoint == nullptr || endpoint->m_value == m_value)
        return;
    SetInt(endpoint->m_value);
}

void CDEndpointProperty::GetValue(Variant* value) const
{
    if (value->Type() != VT_EMPTY)
        throw CDSPropCvtException();
    *value = Variant::FromI4(m_value);
}

void CDEndpointProperty::SetValue(const Variant& value)
{
    m_endpoint.reset();
    Variant converted = value;
    if (!converted.ChangeType(VT_I4))
        throw CDSPropCvtException();
    SetInt(static_cast<int>(converted.Integer()));
}

void CDEndpointProperty::SetInt(int value)
{
    m_endpoint.reset();
    m_value = value;
}

void CDEndpointProperty::SetText(const QString& text)
{
    SetInt(static_cast<int>(LeadingDecimal(text)));
}

void CDEndpointProperty::SetEndpointFactory(EndpointFactory factory)
{
    installedFactory() = factory;
}

std::shared_ptr<CDEndpoint> CDEndpointProperty::CreateEndpoint(int type)
{
    if (type < 0 || type > kLastStyle)
        throw CDSPropCvtException();
    if (type == 0 || installedFactory() == nullptr)
        return nullptr;
    return installedFactory()(type);
}
