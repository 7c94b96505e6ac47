#pragma once

#include "diagram/core/CProperty.h"
#include "diagram/core/IQueryGuid.h"
#include "diagram/core/Variant.h"

#include <QString>
#include <QtGlobal>

namespace Common {

// An object whose properties are read and written by id: components, composite property
// values (by sub-id), property sets and the drawing model. Answered for both
// IID_IPropertyContainer and IID_IODPropertyContainer. Descriptors returned belong to
// the class's map and carry no added reference. An id the object does not answer makes
// every operation return false (or null) and change nothing; a typed access of the wrong
// kind raises CDSPropCvtException. UI thread only.
class IPropertyContainer : public virtual IQueryGuid, public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IPropertyContainer;

    [[nodiscard]] virtual int GetDescriptorCount() const = 0;
    // Null at or past the count.
    [[nodiscard]] virtual IProperty* GetDescriptorAt(int position) const = 0;
    [[nodiscard]] virtual IProperty* GetDescriptor(int id) const = 0;
    // The first in id order whose name equals `name` exactly.
    [[nodiscard]] virtual IProperty* FindDescriptorByName(const QString& name) const = 0;
    virtual bool GetValue(int id, Variant* value) const = 0;
    // The container of a composite value when `id` is that composite's own id.
    [[nodiscard]] virtual IPropertyContainer* GetNestedContainer(int id) = 0;
    // Leaves `text` as passed when the value has no text form (still true).
    virtual bool GetValueText(int id, QString* text) const = 0;
    virtual bool SetValue(int id, const Variant& value) = 0;
    // Only plain-format properties take text; others answer true and keep their value.
    virtual bool SetValueText(int id, const QString& text) = 0;
    [[nodiscard]] virtual bool HasValue(int id) const = 0;
    virtual bool GetDWordValue(int id, quint32* value) const = 0;
    virtual bool GetLongValue(int id, qint32* value) const = 0;
    virtual bool GetIntValue(int id, int* value) const = 0;
    virtual bool GetStringValue(int id, QString* value) const = 0;
    virtual bool SetDWordValue(int id, quint32 value) = 0;
    virtual bool SetLongValue(int id, qint32 value) = 0;
    virtual bool SetIntValue(int id, int value) = 0;
    virtual bool SetStringValue(int id, const QString& value) = 0;
    [[nodiscard]] virtual const CPropertyDescriptorMap& GetDescriptorMap() const = 0;
};

// The text of a value by its descriptor's format: plain (C-locale text), hexadecimal
// ("0x%08X") or the name of the matching enumeration item. False when the container has
// no descriptor or no value for the id.
bool GetPropertyValueText(const IPropertyContainer& container, int id, QString* text);
// Sets a plain-format value from text converted to the descriptor's type.
bool SetPropertyValueText(IPropertyContainer& container, int id, const QString& text);

// Whether a component is drawn: its Visible value (410) is non-zero and bit 0 of its
// Layer flags (380) is set. A container lacking either is not visible.
[[nodiscard]] bool IsComponentVisible(const IPropertyContainer& component);

} // namespace Common
