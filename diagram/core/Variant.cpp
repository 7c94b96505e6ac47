#include "diagram/core/Variant.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace Common {

namespace {

bool IsInteger(VARTYPE type)
{
    switch (type) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_INT:
    case VT_UI4:
        return true;
    default:
        return false;
    }
}

bool IsReal(VARTYPE type) { return type == VT_R4 || type == VT_R8; }

bool FitsInteger(VARTYPE type, qint64 value)
{
    auto within = [value](qint64 low, qint64 high) { return value >= low && value <= high; };
    switch (type) {
    case VT_I1:
        return within(std::numeric_limits<qint8>::min(), std::numeric_limits<qint8>::max());
    case VT_UI1:
        return within(0, std::numeric_limits<quint8>::max());
    case VT_I2:
        return within(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case VT_UI2:
        return within(0, std::numeric_limits<quint16>::max());
    case VT_I4:
    case VT_INT:
        return within(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case VT_UI4:
        return within(0, std::numeric_limits<quint32>::max());
    default:
        return false;
    }
}

// A real becomes an integer rounded half to even, as automation conversions round.
std::optional<qint64> RealToInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (std::fabs(rounded) > 9.0e18)
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

// Group separators are refused: "1,5" is no number.
QLocale ParsingLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

// Blanks around the text, an optional sign, decimal digits; nothing else.
std::optional<qint64> ParseInteger(const QString& text)
{
    bool ok = false;
    const qint64 value = ParsingLocale().toLongLong(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> ParseReal(const QString& text)
{
    bool ok = false;
    const double value = ParsingLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString RealToText(VARTYPE type, double value)
{
    // Shortest text that reads back the same value at the variant's precision.
    const int precision = type == VT_R4 ? 7 : 15;
    return QLocale::c().toString(value, 'g', precision);
}

} // namespace

Variant Variant::FromR4(float value)
{
    Variant result;
    result.m_type = VT_R4;
    result.m_real = value;
    return result;
}

Variant Variant::FromR8(double value)
{
    Variant result;
    result.m_type = VT_R8;
    result.m_real = value;
    return result;
}

Variant Variant::FromString(const QString& text)
{
    Variant result;
    result.m_type = VT_BSTR;
    result.m_text = text;
    return result;
}

bool Variant::ChangeType(VARTYPE to)
{
    if (to == m_type)
        return true;

    Variant result;
    result.m_type = to;

    if (to == VT_BSTR) {
        if (m_type == VT_EMPTY)
            result.m_text = QString();
        else if (IsInteger(m_type) || m_type == VT_BOOL)
            result.m_text = QString::number(m_integer);
        else if (IsReal(m_type))
            result.m_text = RealToText(m_type, m_real);
        else
            return false;
    } else if (to == VT_BOOL) {
        if (m_type == VT_EMPTY) {
            result.m_integer = VARIANT_FALSE;
        } else if (IsInteger(m_type)) {
            result.m_integer = m_integer != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (IsReal(m_type)) {
            result.m_integer = m_real != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (m_type == VT_BSTR) {
            const QString text = m_text.trimmed();
            if (text.compare(u"True", Qt::CaseInsensitive) == 0)
                result.m_integer = VARIANT_TRUE;
            else if (text.compare(u"False", Qt::CaseInsensitive) == 0)
                result.m_integer = VARIANT_FALSE;
            else if (const auto number = ParseReal(text))
                result.m_integer = *number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            else
                return false;
        } else {
            return false;
        }
    } else if (IsInteger(to)) {
        std::optional<qint64> value;
        if (m_type == VT_EMPTY)
            value = 0;
        else if (IsInteger(m_type) || m_type == VT_BOOL)
            value = m_integer;
        else if (IsReal(m_type))
            value = RealToInteger(m_real);
        else if (m_type == VT_BSTR)
            value = ParseInteger(m_text);
        if (!value || !FitsInteger(to, *value))
            return false;
        result.m_integer = *value;
    } else if (IsReal(to)) {
        std::optional<double> value;
        if (m_type == VT_EMPTY)
            value = 0.0;
        else if (IsInteger(m_type) || m_type == VT_BOOL)
            value = static_cast<double>(m_integer);
        else if (IsReal(m_type))
            value = m_real;
        else if (m_type == VT_BSTR)
            value = ParseReal(m_text);
        if (!value)
            return false;
        if (to == VT_R4) {
            if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max())
                return false;
            value = static_cast<double>(static_cast<float>(*value));
        }
        result.m_real = *value;
    } else {
        return false;
    }

    *this = std::move(result);
    return true;
}

bool operator==(const Variant& a, const Variant& b)
{
    return a.m_type == b.m_type && a.m_integer == b.m_integer && a.m_real == b.m_real && a.m_text == b.m_text;
}

} // namespace Common
