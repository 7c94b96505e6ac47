#pragma once

#include "platform/kit/KitValues.h"

#include <QString>

#include <pugixml.hpp>

// The attribute forms of the drawing kit's colours, brushes and text formats in the
// settings files.
namespace kitxml {

// A component from 0 to 1 as the file keeps it: times 255, truncated toward zero.
[[nodiscard]] int colorComponentValue(double component);
[[nodiscard]] QString colorComponentText(double component);
// The attribute divided by 255 and clamped to 0..1; a missing attribute reads as the
// current component's file value, a non-numeric one as 0.
[[nodiscard]] double readColorComponent(const pugi::xml_node& element, const char* name, double current);

} // namespace kitxml

void WriteBrushXml(pugi::xml_node& element, const platform::kit::Brush& brush);
void ReadBrushXml(const pugi::xml_node& element, platform::kit::Brush& brush);
void WriteTextFormatXml(pugi::xml_node& element, const platform::kit::TextFormat& format);
void ReadTextFormatXml(const pugi::xml_node& element, platform::kit::TextFormat& format);
