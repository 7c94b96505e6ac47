#pragma once

#include <QString>

#include <cstdint>

// A rectangle as its four edges, stored as given (right and bottom are not derived
// from a width), and a size.
struct RectValue
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    bool operator==(const RectValue&) const = default;
};

struct SizeValue
{
    qint32 width = 0;
    qint32 height = 0;
    bool operator==(const SizeValue&) const = default;
};

// The kinds of value an option can hold. I4 and Int are distinct: options are
// declared with one or the other, and the typed setters of the provider write one
// kind only, so a value of the other kind is left alone.
enum class VarType { Empty, Bool, I2, I4, Int, R4, R8, Text, UI1, UI2, UI4, UInt };

// One option value with its kind. A plain value; copies are independent.
class PropValue
{
public:
    PropValue() = default;

    static PropValue fromBool(bool value);
    static PropValue fromI2(qint16 value);
    static PropValue fromI4(qint32 value);
    static PropValue fromInt(qint32 value);
    static PropValue fromR4(float value);
    static PropValue fromR8(double value);
    static PropValue fromText(const QString& value);
    static PropValue fromUI1(quint8 value);
    static PropValue fromUI2(quint16 value);
    static PropValue fromUI4(quint32 value);
    static PropValue fromUInt(quint32 value);

    [[nodiscard]] VarType type() const { return m_type; }
    [[nodiscard]] bool isEmpty() const { return m_type == VarType::Empty; }
    [[nodiscard]] bool isInteger() const;

    [[nodiscard]] bool boolValue() const { return m_integer != 0; }
    // The integer of any integer kind, sign-extended or zero-extended as its kind says.
    [[nodiscard]] qint64 integerValue() const { return m_integer; }
    [[nodiscard]] double realValue() const { return m_real; }
    [[nodiscard]] const QString& textValue() const { return m_text; }

    // Keeps the kind and stores the integer as that kind holds it (truncated to its width).
    void setInteger(qint64 value);
    // Keeps the kind (R4 rounds to single precision).
    void setReal(double value);
    void setText(const QString& value) { m_text = value; }
    void setBool(bool value) { m_integer = value ? 1 : 0; }

    bool operator==(const PropValue& other) const;

private:
    PropValue(VarType type, qint64 integer, double real, QString text);

    VarType m_type = VarType::Empty;
    qint64 m_integer = 0;
    double m_real = 0.0;
    QString m_text;
};
