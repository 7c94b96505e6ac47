#include "app/settings/KitXml.h"

#include "app/settings/PropText.h"

#include <algorithm>
#include <cmath>

namespace {

// Larger than any text a capture or a screen holds; beyond it sizes only overflow.
constexpr double kMaxTextSize = 4096.0;

// A size or an angle that is no number keeps the current one.
double finiteOr(double value, double current)
{
    return std::isfinite(value) ? value : current;
}

} // namespace

namespace kitxml {

int colorComponentValue(double component)
{
    // Components outside 0..1 never reach the file as a number an int cannot hold.
    return int(std::clamp(component, -8.0e6, 8.0e6) * 255.0);
}

QString colorComponentText(double component)
{
    return QString::number(colorComponentValue(component));
}

double readColorComponent(const pugi::xml_node& element, const char* name, double current)
{
    const int value = proptext::readInt(element, name, colorComponentValue(current));
    return std::clamp(value / 255.0, 0.0, 1.0);
}

} // namespace kitxml

void WriteBrushXml(pugi::xml_node& element, const platform::kit::Brush& brush)
{
    using kitxml::colorComponentText;
    proptext::writeAttribute(element, "opacity", colorComponentText(brush.opacity));
    proptext::writeAttribute(element, "red", colorComponentText(brush.color.red));
    proptext::writeAttribute(element, "green", colorComponentText(brush.color.green));
    proptext::writeAttribute(element, "blue", colorComponentText(brush.color.blue));
    proptext::writeAttribute(element, "gradient_t", qint64(brush.gradientType));
    proptext::writeAttribute(element, "g_red", colorComponentText(brush.gradientColor.red));
    proptext::writeAttribute(element, "g_green", colorComponentText(brush.gradientColor.green));
    proptext::writeAttribute(element, "g_blue", colorComponentText(brush.gradientColor.blue));
}

void ReadBrushXml(const pugi::xml_node& element, platform::kit::Brush& brush)
{
    using kitxml::readColorComponent;
    platform::kit::Brush result;
    result.opacity = readColorComponent(element, "opacity", brush.opacity);
    result.color.red = readColorComponent(element, "red", brush.color.red);
    result.color.green = readColorComponent(element, "green", brush.color.green);
    result.color.blue = readColorComponent(element, "blue", brush.color.blue);
    result.color.alpha = 1.0;
    result.gradientType = std::clamp(
        proptext::readInt(element, "gradient_t", brush.gradientType), 0, platform::kit::Brush::kMaxGradientType);
    result.gradientColor.red = readColorComponent(element, "g_red", brush.gradientColor.red);
    result.gradientColor.green = readColorComponent(element, "g_green", brush.gradientColor.green);
    result.gradientColor.blue = readColorComponent(element, "g_blue", brush.gradientColor.blue);
    result.gradientColor.alpha = 1.0;
    result.empty = false;
    brush = result;
}

void WriteTextFormatXml(pugi::xml_node& element, const platform::kit::TextFormat& format)
{
    using proptext::writeAttribute;
    using proptext::yesNo;
    writeAttribute(element, "h_alignment", qint64(format.horizontalAlignment));
    writeAttribute(element, "v_alignment", qint64(format.verticalAlignment));
    writeAttribute(element, "angle", proptext::formatGeneral(format.angle));
    writeAttribute(element, "wrap", yesNo(format.wordWrap));
    writeAttribute(element, "clip", yesNo(format.clip));
    writeAttribute(element, "font", format.family);
    writeAttribute(element, "locale", format.locale);
    writeAttribute(element, "size", proptext::formatGeneral(format.size));
    writeAttribute(element, "weight", qint64(format.weight));
    writeAttribute(element, "style", qint64(format.style));
    writeAttribute(element, "underline", yesNo(format.underline));
    writeAttribute(element, "strikethrough", yesNo(format.strikethrough));
}

void ReadTextFormatXml(const pugi::xml_node& element, platform::kit::TextFormat& format)
{
    using proptext::readBool;
    using proptext::readInt;
    format.horizontalAlignment = readInt(element, "h_alignment", format.horizontalAlignment);
    format.verticalAlignment = readInt(element, "v_alignment", format.verticalAlignment);
    format.weight = readInt(element, "weight", format.weight);
    format.style = readInt(element, "style", format.style);
    // Angles beyond a full turn name the same rotation.
    const double angle = std::fmod(finiteOr(proptext::readReal(element, "angle", format.angle), format.angle), 360.0);
    if (angle != format.angle) {
        format.angle = angle;
        format.rotated = true;
    }
    format.wordWrap = readBool(element, "wrap", format.wordWrap);
    format.clip = readBool(element, "clip", format.clip);
    format.family = proptext::readText(element, "font", format.family);
    format.locale = proptext::readText(element, "locale", format.locale);
    const double size = finiteOr(proptext::readReal(element, "size", format.size), format.size);
    format.size = float(std::clamp(size, -kMaxTextSize, kMaxTextSize));
    format.underline = readBool(element, "underline", format.underline);
    format.strikethrough = readBool(element, "strikethrough", format.strikethrough);
}
