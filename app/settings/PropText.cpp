#include "app/settings/PropText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace proptext {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Skips leading white space and one sign; returns whether the sign was a minus.
bool skipBlanksAndSign(QStringView text, qsizetype& i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        return text[i++] == u'-';
    return false;
}

} // namespace

qint32 parseLeadingInteger(QStringView text)
{
    qsizetype i = 0;
    const bool negative = skipBlanksAndSign(text, i);
    qint64 magnitude = 0;
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        magnitude = std::min(limit, magnitude * 10 + (text[i].unicode() - u'0'));
    const qint64 value = negative ? -magnitude : magnitude;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

double parseLeadingReal(QStringView text)
{
    qsizetype i = 0;
    // from_chars never looks at the locale; it takes no leading '+', so the sign is read here.
    const bool negative = skipBlanksAndSign(text, i);
    const std::string latin = text.mid(i).toLatin1().toStdString();
    if (latin.empty() || latin[0] == '-' || latin[0] == '+')
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    if (result.ec != std::errc() && result.ec != std::errc::result_out_of_range)
        return 0.0;
    return negative ? -value : value;
}

QString formatFixed(double value)
{
    return QString::number(value, 'f', 6);
}

QString formatGeneral(double value)
{
    return QString::number(value, 'g', 6);
}

bool isTrueText(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return c == u'1' || c == u't' || c == u'T' || c == u'y' || c == u'Y';
}

QString attributeText(const pugi::xml_attribute& attribute)
{
    return QString::fromUtf8(attribute.value());
}

qint32 readInt(const pugi::xml_node& element, const char* name, qint32 fallback)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? parseLeadingInteger(attributeText(attribute)) : fallback;
}

double readReal(const pugi::xml_node& element, const char* name, double fallback)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? parseLeadingReal(attributeText(attribute)) : fallback;
}

bool readBool(const pugi::xml_node& element, const char* name, bool fallback)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? isTrueText(attributeText(attribute)) : fallback;
}

QString readText(const pugi::xml_node& element, const char* name, const QString& fallback)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? attributeText(attribute) : fallback;
}

void writeAttribute(pugi::xml_node& element, const char* name, const QString& value)
{
    element.append_attribute(name).set_value(value.toUtf8().constData());
}

void writeAttribute(pugi::xml_node& element, const char* name, qint64 value)
{
    writeAttribute(element, name, QString::number(value));
}

} // namespace proptext
