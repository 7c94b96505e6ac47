#include "diagram/core/CDEndpointProperty.h"

#include "diagram/core/CDSPropCvtException.h"

using namespace Common;

const platform::RuntimeClass CDEndpointProperty::s_runtimeClass("CDEndpointProperty", 1, false,
    &CDProperty::s_runtimeClass, &platform::RuntimeClass::createInstance<CDEndpointProperty>);

void CDEndpointProperty::GetValue(Variant* value) const
{
    if (value->Type() != VT_EMPTY)
        throw CDSPropCvtException();
    *value = Variant::FromI4(m_value);
}

void CDEndpointProperty::SetValue(const Variant& value)
{
    Variant converted = value;
    if (!converted.ChangeType(VT_I4))
        throw CDSPropCvtException();
    SetInt(static_cast<int>(converted.Integer()));
}

void CDEndpointProperty::SetInt(int value)
{
    if (value >= 0 && value <= kLastStyle)
        m_value = value;
}

void CDEndpointProperty::SetText(const QString& text)
{
    SetInt(static_cast<int>(LeadingDecimal(text)));
}
