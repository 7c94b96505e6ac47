#include "app/settings/CColorProp.h"

#include "app/settings/KitXml.h"
#include "app/settings/PropText.h"

CColorProp::CColorProp(CPropsProvider* provider, const QString& name, quint32 id, const platform::kit::Color& color,
    const QString& description)
    : OwnValueProp(provider, name, id, PropValue::fromInt(0), color, description)
{
    SetShown(false);
}

QString CColorProp::GetXmlTag() const
{
    return QStringLiteral("Color");
}

bool CColorProp::WriteValueAttrs(pugi::xml_node& element)
{
    const platform::kit::Color color = GetColor();
    proptext::writeAttribute(element, "red", kitxml::colorComponentText(color.red));
    proptext::writeAttribute(element, "green", kitxml::colorComponentText(color.green));
    proptext::writeAttribute(element, "blue", kitxml::colorComponentText(color.blue));
    proptext::writeAttribute(element, "alpha", kitxml::colorComponentText(color.alpha));
    return true;
}

bool CColorProp::ReadValueAttrs(const pugi::xml_node& element)
{
    platform::kit::Color color = GetColor();
    color.red = kitxml::readColorComponent(element, "red", color.red);
    color.green = kitxml::readColorComponent(element, "green", color.green);
    color.blue = kitxml::readColorComponent(element, "blue", color.blue);
    color.alpha = kitxml::readColorComponent(element, "alpha", color.alpha);
    Store(color);
    return true;
}

void CColorProp::SetColor(const platform::kit::Color& color)
{
    Change(color);
}

platform::kit::Color CColorProp::GetColor() const
{
    return Current();
}

quint32 CColorProp::GetColorRef() const
{
    const platform::kit::Color color = GetColor();
    const auto byte = [](double component) { return quint32(kitxml::colorComponentValue(component)) & 0xFF; };
    return byte(color.red) | byte(color.green) << 8 | byte(color.blue) << 16;
}
