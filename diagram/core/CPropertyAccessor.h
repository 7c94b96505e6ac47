#pragma once

#include "diagram/core/Variant.h"

#include <QString>

#include <functional>
#include <type_traits>

namespace Common {

// The value kinds of members reached through an accessor and their variant types.
enum PropertyValueKind {
    PVK_INT8 = 2,
    PVK_UINT8 = 3,
    PVK_INT16 = 4,
    PVK_UINT16 = 5,
    PVK_INT = 6,
    PVK_UINT = 7,
    PVK_LONG = 8,
    PVK_ULONG = 9,
    PVK_FLOAT = 10,
    PVK_DOUBLE = 11,
    PVK_TEXT_POINTER = 12,
    PVK_BSTR = 13,
    PVK_STRING = 14,
};

// The variant type a kind produces; VT_EMPTY outside 2 to 14.
[[nodiscard]] VARTYPE AccessorVarType(int kind);
// Whether a setter of `kind` takes a variant of `type`: exactly the kind's type, and
// VT_INT too for the signed 32-bit kinds.
[[nodiscard]] bool AccessorAccepts(int kind, VARTYPE type);

// How a composite value reads and writes one member as a variant: the member's kind, a
// getter and a setter of the value class T.
template <class T> class CPropertyAccessor
{
public:
    // `get` (const T&) returns the member; `set` (T&, value) stores it.
    template <class Get, class Set>
    CPropertyAccessor(int kind, Get get, Set set)
        : m_kind(kind)
    {
        using Value = std::decay_t<std::invoke_result_t<Get, const T&>>;
        m_get = [kind, get](const T& object, Variant* out) { Store(kind, std::invoke(get, object), out); };
        m_set = [kind, set](T& object, const Variant& in) {
            if (!AccessorAccepts(kind, in.Type()))
                return;
            if constexpr (std::is_same_v<Value, QString>)
                std::invoke(set, object, in.Text());
            else if constexpr (std::is_floating_point_v<Value>)
                std::invoke(set, object, static_cast<Value>(in.Real()));
            else
                std::invoke(set, object, static_cast<Value>(in.Integer()));
        };
    }

    [[nodiscard]] int Kind() const { return m_kind; }
    // A kind outside 2 to 14 leaves `out` untouched.
    void Get(const T& object, Variant* out) const { m_get(object, out); }
    // Ignores a variant of another type than the kind's.
    void Set(T& object, const Variant& in) const { m_set(object, in); }

private:
    template <class Value> static void Store(int kind, const Value& value, Variant* out)
    {
        if constexpr (std::is_same_v<Value, QString>) {
            if (AccessorVarType(kind) == VT_BSTR)
                *out = Variant::FromString(value);
        } else {
            switch (kind) {
            case PVK_INT8:
                *out = Variant::FromI1(static_cast<qint8>(value));
                break;
            case PVK_UINT8:
                *out = Variant::FromUI1(static_cast<quint8>(value));
                break;
            case PVK_INT16:
                *out = Variant::FromI2(static_cast<qint16>(value));
                break;
            case PVK_UINT16:
                *out = Variant::FromUI2(static_cast<quint16>(value));
                break;
            case PVK_INT:
            case PVK_LONG:
                *out = Variant::FromI4(static_cast<qint32>(value));
                break;
            case PVK_UINT:
            case PVK_ULONG:
                *out = Variant::FromUI4(static_cast<quint32>(value));
                break;
            case PVK_FLOAT:
                *out = Variant::FromR4(static_cast<float>(value));
                break;
            case PVK_DOUBLE:
                *out = Variant::FromR8(static_cast<double>(value));
                break;
            default:
                break;
            }
        }
    }

    int m_kind;
    std::function<void(const T&, Variant*)> m_get;
    std::function<void(T&, const Variant&)> m_set;
};

} // namespace Common
