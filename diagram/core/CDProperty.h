#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/Variant.h"

#include "platform/Archive.h"

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <utility>

// The framework object facet: the root query and the count.
class IODObject : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
};

// The answer of an object whose primary facet is IODObject: the root query by that facet,
// the count facet, and nothing else (null).
template <class T> bool AnswerObjectFacets(T* self, const Common::Guid& id, void** facet)
{
    if (id == Common::IID_IQueryGuid)
        return Common::AnswerFacet<IODObject>(self, facet);
    if (id == Common::IID_IRefCount)
        return Common::AnswerFacet<Common::IRefCount>(self, facet);
    *facet = nullptr;
    return false;
}

// The base of the diagram's property values: one property id and, in the derived
// classes, its value. Values are shared through CDPropertyCache and then never changed:
// a holder that needs another value clones, changes the clone and interns it. Typed
// accesses a class does not support raise CDSPropCvtException. Reference-counted (the
// count starts at 0); UI thread only.
class CDProperty : public Common::CRefCountImpl<IODObject>, public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDProperty(int id = -1)
        : m_id(id)
    { }

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // The base record: the schema 1 and the id.
    void Serialize(platform::Archive& archive) override;

    [[nodiscard]] int GetId() const { return m_id; }
    [[nodiscard]] virtual bool HasId(int id) const { return id == m_id; }
    // A new value of the same class, id and value, held by nobody yet.
    [[nodiscard]] virtual CDProperty* Clone() const;
    // Takes the other's id (and value); the mask picks the members of a composite. A null
    // source changes nothing.
    virtual void Assign(const CDProperty* other, quint32 mask);
    // Same class, same id and, in the value classes, the same value.
    [[nodiscard]] virtual bool IsEqual(const CDProperty& other) const;
    // Equal values give equal keys; the cache indexes by it.
    [[nodiscard]] virtual size_t GetHashKey() const;

    [[nodiscard]] QString ToText() const { return GetText(); }
    void FromText(const QString& text) { SetText(text); }

    // `value` must be empty; it receives the value's type and value.
    virtual void GetValue(Common::Variant* value) const;
    [[nodiscard]] virtual quint32 GetDWord() const;
    [[nodiscard]] virtual qint32 GetLong() const;
    [[nodiscard]] virtual int GetInt() const;
    [[nodiscard]] virtual QString GetText() const;
    // Converts the variant to the value's type; a failed conversion raises and changes nothing.
    virtual void SetValue(const Common::Variant& value);
    virtual void SetDWord(quint32 value);
    virtual void SetLong(qint32 value);
    virtual void SetInt(int value);
    virtual void SetText(const QString& text);

protected:
    CDProperty(const CDProperty& other)
        : Common::CRefCountImpl<IODObject>(other)
        , platform::Serializable(other)
        , m_id(other.m_id)
    { }
    [[noreturn]] static void ThrowConversion();

    int m_id;
};

// What the single-value classes share: the value after the base record, and clone, assign
// and compare of id and value.
template <class Derived, class Value> class CDValueProperty_T : public CDProperty
{
public:
    void Serialize(platform::Archive& archive) override
    {
        CDProperty::Serialize(archive);
        if (archive.IsStoring())
            archive << m_value;
        else
            archive >> m_value;
    }
    [[nodiscard]] CDProperty* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void Assign(const CDProperty* other, quint32 mask) override
    {
        CDProperty::Assign(other, mask);
        if (const auto* same = dynamic_cast<const Derived*>(other))
            m_value = same->m_value;
    }
    [[nodiscard]] bool IsEqual(const CDProperty& other) const override
    {
        return CDProperty::IsEqual(other) && static_cast<const Derived&>(other).m_value == m_value;
    }
    [[nodiscard]] size_t GetHashKey() const override { return qHashMulti(CDProperty::GetHashKey(), m_value); }

protected:
    CDValueProperty_T(int id, Value value)
        : CDProperty(id)
        , m_value(std::move(value))
    { }

    Value m_value;
};

// A signed 32-bit integer value.
class CDIntProperty : public CDValueProperty_T<CDIntProperty, qint32>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDIntProperty(int id = -1, int value = 0)
        : CDValueProperty_T(id, value)
    { }

    void GetValue(Common::Variant* value) const override;
    [[nodiscard]] qint32 GetLong() const override { return m_value; }
    [[nodiscard]] int GetInt() const override { return m_value; }
    [[nodiscard]] QString GetText() const override { return QString::number(m_value); }
    void SetValue(const Common::Variant& value) override;
    void SetLong(qint32 value) override { m_value = value; }
    void SetInt(int value) override { m_value = value; }
    // The leading decimal integer of the text, 0 when there is none.
    void SetText(const QString& text) override;
};

// A yes-or-no value stored as 1 or 0.
class CDBoolProperty : public CDValueProperty_T<CDBoolProperty, qint32>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDBoolProperty(int id = -1, bool value = false)
        : CDValueProperty_T(id, value ? 1 : 0)
    { }

    void GetValue(Common::Variant* value) const override;
    [[nodiscard]] qint32 GetLong() const override { return m_value; }
    [[nodiscard]] int GetInt() const override { return m_value; }
    // "Yes" or "No".
    [[nodiscard]] QString GetText() const override;
    void SetValue(const Common::Variant& value) override;
    void SetLong(qint32 value) override { m_value = value != 0 ? 1 : 0; }
    void SetInt(int value) override { m_value = value != 0 ? 1 : 0; }
    // 1 for "Yes", "TRUE" or "1" in any case, else 0.
    void SetText(const QString& text) override;
};

// An unsigned 32-bit word: colours as 0x00BBGGRR, flags.
class CDDWordProperty : public CDValueProperty_T<CDDWordProperty, quint32>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDDWordProperty(int id = -1, quint32 value = 0)
        : CDValueProperty_T(id, value)
    { }

    // The word as a signed VT_I4.
    void GetValue(Common::Variant* value) const override;
    [[nodiscard]] quint32 GetDWord() const override { return m_value; }
    [[nodiscard]] qint32 GetLong() const override { return static_cast<qint32>(m_value); }
    [[nodiscard]] int GetInt() const override { return static_cast<int>(m_value); }
    // Signed decimal: 0xFFFFFFFF reads "-1".
    [[nodiscard]] QString GetText() const override { return QString::number(static_cast<qint32>(m_value)); }
    void SetValue(const Common::Variant& value) override;
    void SetDWord(quint32 value) override { m_value = value; }
    void SetLong(qint32 value) override { m_value = static_cast<quint32>(value); }
    void SetInt(int value) override { m_value = static_cast<quint32>(value); }
    void SetText(const QString& text) override;
};

// A text value.
class CDStringProperty : public CDValueProperty_T<CDStringProperty, QString>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    explicit CDStringProperty(int id = -1, const QString& value = QString())
        : CDValueProperty_T(id, value)
    { }

    // Writes nothing into a variant that is not empty.
    void GetValue(Common::Variant* value) const override;
    [[nodiscard]] QString GetText() const override { return m_value; }
    // Another type than text is converted to text first.
    void SetValue(const Common::Variant& value) override;
    void SetText(const QString& text) override { m_value = text; }
};

// The leading decimal integer of a text (blanks, a sign, digits), kept within the 32-bit
// signed and unsigned ranges; 0 when the text starts with none.
[[nodiscard]] qint64 LeadingDecimal(const QString& text);
