#pragma once

#include <QString>
#include <QStringView>

#include <pugixml.hpp>

// Number and flag texts of the settings files. All of them are independent of the
// process locale: Qt sets LC_NUMERIC from the environment, so printf-style
// formatting could write "0,500000" and never read it back.
namespace proptext {

// The decimal integer at the start of the text as the C library reads one: leading
// white space and a sign, digits up to the first other character, 0 without digits.
// Saturates at the 32-bit range.
[[nodiscard]] qint32 parseLeadingInteger(QStringView text);

// The floating-point number at the start of the text (after white space); 0 when
// there is none.
[[nodiscard]] double parseLeadingReal(QStringView text);

// Six decimals, as "%f".
[[nodiscard]] QString formatFixed(double value);
// Six significant digits without trailing zeros, as "%g".
[[nodiscard]] QString formatGeneral(double value);

// True when the text starts with 1, t, T, y or Y.
[[nodiscard]] bool isTrueText(QStringView text);

[[nodiscard]] inline QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

[[nodiscard]] QString attributeText(const pugi::xml_attribute& attribute);
// Each reader returns `fallback` when the attribute is missing.
[[nodiscard]] qint32 readInt(const pugi::xml_node& element, const char* name, qint32 fallback);
[[nodiscard]] double readReal(const pugi::xml_node& element, const char* name, double fallback);
[[nodiscard]] bool readBool(const pugi::xml_node& element, const char* name, bool fallback);
[[nodiscard]] QString readText(const pugi::xml_node& element, const char* name, const QString& fallback);

void writeAttribute(pugi::xml_node& element, const char* name, const QString& value);
void writeAttribute(pugi::xml_node& element, const char* name, qint64 value);

} // namespace proptext
