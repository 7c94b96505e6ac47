#include "app/settings/PropValue.h"

#include <utility>

PropValue::PropValue(VarType type, qint64 integer, double real, QString text)
    : m_type(type)
    , m_integer(integer)
    , m_real(real)
    , m_text(std::move(text))
{ }

PropValue PropValue::fromBool(bool value)
{
    return { VarType::Bool, value ? 1 : 0, 0.0, {} };
}
PropValue PropValue::fromI2(qint16 value)
{
    return { VarType::I2, value, 0.0, {} };
}
PropValue PropValue::fromI4(qint32 value)
{
    return { VarType::I4, value, 0.0, {} };
}
PropValue PropValue::fromInt(qint32 value)
{
    return { VarType::Int, value, 0.0, {} };
}
PropValue PropValue::fromR4(float value)
{
    return { VarType::R4, 0, value, {} };
}
PropValue PropValue::fromR8(double value)
{
    return { VarType::R8, 0, value, {} };
}
PropValue PropValue::fromText(const QString& value)
{
    return { VarType::Text, 0, 0.0, value };
}
PropValue PropValue::fromUI1(quint8 value)
{
    return { VarType::UI1, value, 0.0, {} };
}
PropValue PropValue::fromUI2(quint16 value)
{
    return { VarType::UI2, value, 0.0, {} };
}
PropValue PropValue::fromUI4(quint32 value)
{
    return { VarType::UI4, value, 0.0, {} };
}
PropValue PropValue::fromUInt(quint32 value)
{
    return { VarType::UInt, value, 0.0, {} };
}

bool PropValue::isInteger() const
{
    switch (m_type) {
    case VarType::I2:
    case VarType::I4:
    case VarType::Int:
    case VarType::UI2:
    case VarType::UI4:
    case VarType::UInt:
        return true;
    default:
        return false;
    }
}

void PropValue::setInteger(qint64 value)
{
    switch (m_type) {
    case VarType::I2:
        m_integer = qint16(value);
        break;
    case VarType::I4:
    case VarType::Int:
        m_integer = qint32(value);
        break;
    case VarType::UI1:
        m_integer = quint8(value);
        break;
    case VarType::UI2:
        m_integer = quint16(value);
        break;
    case VarType::UI4:
    case VarType::UInt:
        m_integer = quint32(value);
        break;
    case VarType::Bool:
        m_integer = value != 0 ? 1 : 0;
        break;
    default:
        break;
    }
}

void PropValue::setReal(double value)
{
    if (m_type == VarType::R4)
        m_real = float(value);
    else if (m_type == VarType::R8)
        m_real = value;
}

bool PropValue::operator==(const PropValue& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case VarType::Empty:
        return true;
    case VarType::R4:
    case VarType::R8:
        return m_real == other.m_real;
    case VarType::Text:
        return m_text == other.m_text;
    default:
        return m_integer == other.m_integer;
    }
}
