#pragma once

#include "diagram/core/CProperty.h"

#include <QtGlobal>

#include <array>
#include <span>

// The registered attributes of every property id, and the registration runs that fill
// a class's descriptor map from them.
namespace Common {

enum class EnumerationKind {
    None,
    Bool,
    HAlign,
    VAlign,
    ResizeBehavior,
    AttachAtPerimeter,
    Endpoint,
    LineStyle,
    FillStyle,
    ShadowStyle,
    CtrlPoint,
};

struct PropertyRow
{
    int id; // for a member of a composite value: the composite's id plus the sub-id
    int nameId;
    int descriptionId;
    VARTYPE type;
    quint32 flags;
    EnumerationKind enumeration;
    int category;
};

// Every row, in ascending id order.
[[nodiscard]] std::span<const PropertyRow> PropertyRows();
// The row of an id, or null for an id without descriptor.
[[nodiscard]] const PropertyRow* FindPropertyRow(int id);

// One registration run of a class. Rows are added by id; each kind of enumeration is
// made once per run and shared by the descriptors of the run.
class CPropertyRegistration
{
public:
    explicit CPropertyRegistration(CPropertyDescriptorMap& map)
        : m_map(map)
    { }

    // Adds the row of `id` under `key` (the id itself, or a composite's sub-id). False
    // when the id has no row or its texts are missing.
    bool Add(int id, int key);
    bool Add(int id) { return Add(id, id); }

private:
    IEnumeration* Enumeration(EnumerationKind kind);

    CPropertyDescriptorMap& m_map;
    std::array<SmartPtr<IEnumeration>, 11> m_enumerations;
};

// Runs a class's registration unless it succeeded before. `fill` adds the descriptors in
// order and stops at the first failure; the maps are then emptied by `clear` and the
// flag stays clear, so the next construction tries again.
template <class Fill, class Clear> void RegisterOnce(bool& registered, Fill fill, Clear clear)
{
    if (registered)
        return;
    if (fill())
        registered = true;
    else
        clear();
}

} // namespace Common
