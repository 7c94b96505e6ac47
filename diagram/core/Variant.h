#pragma once

#include <QString>
#include <QtGlobal>

// The tagged value that property values, descriptors and enumerations exchange, with
// the automation type numbers and only the conversions the property system uses.
// Text conversions always use the C locale, so values read the same on every machine.
namespace Common {

using VARTYPE = quint16;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_INT = 22;

inline constexpr qint16 VARIANT_TRUE = -1;
inline constexpr qint16 VARIANT_FALSE = 0;

class Variant
{
public:
    Variant() = default; // VT_EMPTY

    static Variant FromI1(qint8 value) { return Variant(VT_I1, value); }
    static Variant FromUI1(quint8 value) { return Variant(VT_UI1, value); }
    static Variant FromI2(qint16 value) { return Variant(VT_I2, value); }
    static Variant FromUI2(quint16 value) { return Variant(VT_UI2, value); }
    static Variant FromI4(qint32 value) { return Variant(VT_I4, value); }
    static Variant FromInt(qint32 value) { return Variant(VT_INT, value); }
    static Variant FromUI4(quint32 value) { return Variant(VT_UI4, value); }
    static Variant FromBool(bool value) { return Variant(VT_BOOL, value ? VARIANT_TRUE : VARIANT_FALSE); }
    static Variant FromR4(float value);
    static Variant FromR8(double value);
    static Variant FromString(const QString& text);

    [[nodiscard]] VARTYPE Type() const { return m_type; }
    // The value of an integer or VT_BOOL variant (VT_BOOL true is -1); 0 otherwise.
    [[nodiscard]] qint64 Integer() const { return m_integer; }
    // The value of a VT_R4 or VT_R8 variant; 0 otherwise.
    [[nodiscard]] double Real() const { return m_real; }
    // The text of a VT_BSTR variant; empty otherwise.
    [[nodiscard]] const QString& Text() const { return m_text; }

    // Converts in place to `to`. False, with the value unchanged, when the value does not
    // fit the target type, a text is not a number of it, or the pair is not supported.
    bool ChangeType(VARTYPE to);

    // Same type and same value.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    Variant(VARTYPE type, qint64 value)
        : m_type(type)
        , m_integer(value)
    {
    }

    VARTYPE m_type = VT_EMPTY;
    qint64 m_integer = 0;
    double m_real = 0;
    QString m_text;
};

} // namespace Common
