#include "app/options/CShadowProp.h"

#include "app/settings/PropText.h"

#include <algorithm>
#include <mutex>

CShadowProp::CShadowProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : OwnValueProp(provider, name, id, PropValue::fromText({}), ShadowParams(), description)
{
    AllowEdit(false);
}

void CShadowProp::InitShadowParams(const ShadowParams& params)
{
    std::unique_lock lock(ValueLock());
    m_current = params;
    m_committed = params;
}

InstalledEditor<bool(CShadowProp&, ShadowParams&)>& CShadowProp::Editor()
{
    static InstalledEditor<bool(CShadowProp&, ShadowParams&)> editor;
    return editor;
}

bool CShadowProp::EditWithDialog()
{
    if (!Editor().IsInstalled())
        return false;
    const ShadowParams before = Current();
    ShadowParams params = before;
    const bool ok = Editor().Open(*this, params);
    Redraw();
    if (!ok || params == before)
        return false;
    Store(params);
    OnValueChanged();
    return true;
}

QString CShadowProp::FormatValue() const
{
    const ShadowParams params = Current();
    return QStringLiteral("Distance: %1, angle: %2, blur: %3").arg(params.distance).arg(params.angle).arg(params.blur);
}

QString CShadowProp::GetXmlTag() const
{
    return QStringLiteral("Shadow");
}

bool CShadowProp::WriteValueAttrs(pugi::xml_node& element)
{
    const ShadowParams params = Current();
    proptext::writeAttribute(element, "color", qint64(params.color));
    proptext::writeAttribute(element, "opacity", params.opacity);
    proptext::writeAttribute(element, "size", params.size);
    proptext::writeAttribute(element, "enlarge", params.enlarge);
    proptext::writeAttribute(element, "blur", params.blur);
    proptext::writeAttribute(element, "angle", params.angle);
    proptext::writeAttribute(element, "distance", params.distance);
    return true;
}

bool CShadowProp::ReadValueAttrs(const pugi::xml_node& element)
{
    ShadowParams params = Current();
    const auto read = [&](const char* name, qint32 current, qint32 low, qint32 high) {
        return std::clamp(proptext::readInt(element, name, current), low, high);
    };
    const pugi::xml_attribute color = element.attribute("color");
    if (color)
        params.color = color.as_uint(params.color);
    params.opacity = read("opacity", params.opacity, 0, 100);
    params.size = read("size", params.size, 0, 200);
    params.enlarge = read("enlarge", params.enlarge, -100, 100);
    params.blur = read("blur", params.blur, 0, 100);
    params.angle = read("angle", params.angle, 0, 360);
    params.distance = read("distance", params.distance, 0, 100);
    Store(params);
    return true;
}
