#include "app/CColorProp.h"

#include "app/KitXml.h"
#include "app/PropText.h"

CColorProp::CColorProp(CPropsProvider* provider, const QString& name, quint32 id, const platform::kit::Color& color,
    const QString& description)
    : CAppProp(provider, name, id, PropValue::fromInt(0), description)
    , m_color(color)
    , m_committedColor(color)
{
    SetShown(false);
}

void CColorProp::ResetOriginalValue()
{
    std::unique_lock lock(ValueLock());
    m_color = m_committedColor;
}

void CColorProp::CommitModifiedValue()
{
    std::unique_lock lock(ValueLock());
    m_committedColor = m_color;
}

bool CColorProp::IsModified() const
{
    std::shared_lock lock(ValueLock());
    return !(m_color == m_committedColor);
}

bool CColorProp::ClampValue(const QString&)
{
    OnValueChanged();
    return true;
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
    std::unique_lock lock(ValueLock());
    m_color = color;
    return true;
}

void CColorProp::SetColor(const platform::kit::Color& color)
{
    ChangeOwnValue(m_color, color);
}

platform::kit::Color CColorProp::GetColor() const
{
    return ReadOwnValue(m_color);
}

quint32 CColorProp::GetColorRef() const
{
    const platform::kit::Color color = GetColor();
    const auto byte = [](double component) { return quint32(kitxml::colorComponentValue(component)) & 0xFF; };
    return byte(color.red) | byte(color.green) << 8 | byte(color.blue) << 16;
}
