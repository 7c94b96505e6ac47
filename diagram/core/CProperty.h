#pragma once

#include "diagram/core/CEnumeration.h"
#include "diagram/core/IQueryGuid.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/core/Variant.h"

#include <QString>
#include <QtGlobal>

#include <map>

namespace Common {

// Text formats, the low byte of a descriptor's flags. The high byte holds a class
// number that is only stored and reported.
inline constexpr quint32 PROPF_PLAIN = 0x01;
inline constexpr quint32 PROPF_HEX = 0x02;
inline constexpr quint32 PROPF_ENUMERATION = 0x08;
inline constexpr quint32 PROPF_COMPOSITE = 0x10;

// What a property is: id, value type, text format, name, description, the values it
// may take and its category. Descriptors live in the per-class maps until program exit.
class IProperty : public virtual IQueryGuid, public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IProperty;

    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual VARTYPE GetType() const = 0;
    [[nodiscard]] virtual quint32 GetFlags() const = 0;
    [[nodiscard]] virtual QString GetName() const = 0;
    [[nodiscard]] virtual QString GetDescription() const = 0;
    [[nodiscard]] virtual int GetCategory() const = 0;
    // The holder gets its own reference; null when the property has no enumeration.
    [[nodiscard]] virtual SmartPtr<IEnumeration> GetEnumeration() const = 0;
    virtual void SetType(VARTYPE type) = 0;
};

// The descriptor of one property id. Reference-counted.
class CProperty : public CRefCountImpl<IProperty>
{
public:
    CProperty(int id, const QString& name, const QString& description);

    bool QueryGuid(const Guid& id, void** facet) override;

    [[nodiscard]] int GetId() const override { return m_id; }
    [[nodiscard]] VARTYPE GetType() const override { return m_type; }
    [[nodiscard]] quint32 GetFlags() const override { return m_flags; }
    [[nodiscard]] QString GetName() const override { return m_name; }
    [[nodiscard]] QString GetDescription() const override { return m_description; }
    [[nodiscard]] int GetCategory() const override { return m_category; }
    [[nodiscard]] SmartPtr<IEnumeration> GetEnumeration() const override { return m_enumeration; }
    void SetType(VARTYPE type) override { m_type = type; }

    void SetFlags(quint32 flags) { m_flags = flags; }
    void SetEnumeration(IEnumeration* enumeration) { m_enumeration = enumeration; }
    void SetCategory(int category) { m_category = category; }

private:
    quint32 m_flags = 0;
    int m_id;
    VARTYPE m_type = VT_EMPTY;
    QString m_name;
    QString m_description;
    SmartPtr<IEnumeration> m_enumeration;
    int m_category = -1;
};

// A class's descriptors by id (a composite value's by sub-id), iterated in ascending id order.
using CPropertyDescriptorMap = std::map<int, SmartPtr<IProperty>>;

// Loads the name and description texts and puts a new descriptor into `map` under `id`,
// replacing one of the same id. False, with the map unchanged, when a text is missing.
bool AddProperty(CPropertyDescriptorMap& map, int id, int nameId, int descriptionId, VARTYPE type, quint32 flags,
    IEnumeration* enumeration, int category);

} // namespace Common
