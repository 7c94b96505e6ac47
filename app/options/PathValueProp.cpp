#include "app/options/PathValueProp.h"

#include <mutex>

PathValueProp::PathValueProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : CAppProp(provider, name, id, PropValue::fromText({}), description)
{
    AllowEdit(false);
}

QString PathValueProp::GetPath() const
{
    std::shared_lock lock(ValueLock());
    const QString value = m_value.textValue();
    return value.isEmpty() ? m_defaultPath : value;
}

void PathValueProp::SetDefaultPath(const QString& path)
{
    std::unique_lock lock(ValueLock());
    m_defaultPath = path;
}
