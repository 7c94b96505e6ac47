#include "app/options/CWatermarkProp.h"

#include "app/options/OptionClassIds.h"
#include "app/settings/KitXml.h"
#include "app/settings/PropText.h"

#include <mutex>

namespace {

constexpr int kAlignFar = 1;
constexpr int kAlignCentre = 2;

WatermarkFormat defaultFormat()
{
    WatermarkFormat format;
    format.text = QStringLiteral("Screen %m-%d-%y at %I.%M %p");
    // The kit's standard face and height, bold and underlined, centred at the bottom.
    format.textFormat.weight = 700;
    format.textFormat.horizontalAlignment = kAlignCentre;
    format.textFormat.verticalAlignment = kAlignFar;
    format.textFormat.wordWrap = true;
    format.textFormat.underline = true;
    format.brush.color = { 0.0, 0.0, 1.0, 1.0 };
    format.brush.opacity = 0.75;
    format.brush.empty = false;
    return format;
}

} // namespace

CWatermarkProp::CWatermarkProp(CPropsProvider* provider, const QString& name)
    : OwnValueProp(provider, name, OPT_WATERMARK_FORMAT, PropValue::fromText({}), defaultFormat(),
          QStringLiteral("Provides access to the Watermark Options available in Veltor Snapwright."))
{
    AllowEdit(false);
}

InstalledEditor<bool(CWatermarkProp&, WatermarkFormat&)>& CWatermarkProp::Editor()
{
    static InstalledEditor<bool(CWatermarkProp&, WatermarkFormat&)> editor;
    return editor;
}

void CWatermarkProp::OnClickButton()
{
    if (!Editor().IsInstalled())
        return;
    const WatermarkFormat before = Current();
    WatermarkFormat format = before;
    const bool ok = Editor().Open(*this, format);
    Redraw();
    // The dialog has no say over the type.
    format.type = before.type;
    if (!ok || format == before)
        return;
    Store(format);
    OnValueChanged();
}

QString CWatermarkProp::FormatValue() const
{
    return Current().text;
}

bool CWatermarkProp::ParseValue(const QString& text)
{
    std::unique_lock lock(ValueLock());
    m_current.text = text;
    return true;
}

QString CWatermarkProp::GetXmlTag() const
{
    return QStringLiteral("Watermark");
}

bool CWatermarkProp::WriteValueAttrs(pugi::xml_node& element)
{
    const WatermarkFormat format = Current();
    proptext::writeAttribute(element, "type", format.type);
    proptext::writeAttribute(element, "format", format.text);
    proptext::writeAttribute(element, "margins", GetMargins());
    pugi::xml_node brush = element.append_child("Brush");
    WriteBrushXml(brush, format.brush);
    pugi::xml_node textFormat = element.append_child("TextFormat");
    WriteTextFormatXml(textFormat, format.textFormat);
    return true;
}

bool CWatermarkProp::ReadValueAttrs(const pugi::xml_node& element)
{
    WatermarkFormat format = Current();
    format.type = proptext::readInt(element, "type", format.type);
    format.text = proptext::readText(element, "format", format.text);
    const qint32 margins = proptext::readInt(element, "margins", GetMargins());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (qstricmp(child.name(), "Brush") == 0)
            ReadBrushXml(child, format.brush);
        else if (qstricmp(child.name(), "TextFormat") == 0)
            ReadTextFormatXml(child, format.textFormat);
    }
    Store(format);
    std::unique_lock lock(ValueLock());
    m_margins = margins;
    return true;
}
