#include "diagram/core/CPropertyContainer.h"

#include "diagram/core/PropertyIds.h"

namespace Common {

namespace {

// The name of the first item equal to the value; a value that cannot take an item's
// type ends the walk.
bool EnumerationText(const IEnumeration& enumeration, const Variant& value, QString* text)
{
    for (int index = 0; index < enumeration.GetCount(); ++index) {
        Variant item;
        enumeration.GetItemValue(index, &item);
        Variant converted = value;
        if (converted.Type() != item.Type() && !converted.ChangeType(item.Type()))
            return false;
        if (converted == item) {
            enumeration.GetItemName(index, text);
            return true;
        }
    }
    return false;
}

} // namespace

VARTYPE AccessorVarType(int kind)
{
    switch (kind) {
    case PVK_INT8:
        return VT_I1;
    case PVK_UINT8:
        return VT_UI1;
    case PVK_INT16:
        return VT_I2;
    case PVK_UINT16:
        return VT_UI2;
    case PVK_INT:
    case PVK_LONG:
        return VT_I4;
    case PVK_UINT:
    case PVK_ULONG:
        return VT_UI4;
    case PVK_FLOAT:
        return VT_R4;
    case PVK_DOUBLE:
        return VT_R8;
    case PVK_TEXT_POINTER:
    case PVK_BSTR:
    case PVK_STRING:
        return VT_BSTR;
    default:
        return VT_EMPTY;
    }
}

bool AccessorAccepts(int kind, VARTYPE type)
{
    const VARTYPE own = AccessorVarType(kind);
    if (own == VT_EMPTY)
        return false;
    if (type == own)
        return true;
    return type == VT_INT && (kind == PVK_INT || kind == PVK_LONG);
}

bool GetPropertyValueText(const IPropertyContainer& container, int id, QString* text)
{
    const IProperty* descriptor = container.GetDescriptor(id);
    if (!descriptor)
        return false;
    Variant value;
    if (!container.GetValue(id, &value))
        return false;
    switch (descriptor->GetFlags()) {
    case PROPF_PLAIN:
        if (value.ChangeType(VT_BSTR))
            *text = value.Text();
        break;
    case PROPF_HEX:
        *text = QString::asprintf("0x%08X", static_cast<quint32>(value.Integer()));
        break;
    case PROPF_ENUMERATION:
        if (const SmartPtr<IEnumeration> enumeration = descriptor->GetEnumeration())
            EnumerationText(*enumeration, value, text);
        break;
    default:
        break;
    }
    return true;
}

bool IsComponentVisible(const IPropertyContainer& component)
{
    int visible = 0;
    int layerFlags = 0;
    return component.GetIntValue(PROP_VISIBLE, &visible) && visible != 0
        && component.GetIntValue(PROP_LAYER_FLAGS, &layerFlags) && (layerFlags & 1) != 0;
}

bool SetPropertyValueText(IPropertyContainer& container, int id, const QString& text)
{
    const IProperty* descriptor = container.GetDescriptor(id);
    if (!descriptor)
        return false;
    Variant current;
    if (!container.GetValue(id, &current))
        return false;
    if (descriptor->GetFlags() != PROPF_PLAIN)
        return true;
    Variant value = Variant::FromString(text);
    if (!value.ChangeType(descriptor->GetType()))
        return true;
    return container.SetValue(id, value);
}

} // namespace Common
