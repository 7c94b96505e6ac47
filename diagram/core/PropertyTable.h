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

// The boolean and the two alignment enumerations that the text properties of every
// component class share, made when first asked for; null for any other kind.
[[nodiscard]] IEnumeration* SharedTextEnumeration(EnumerationKind kind);
// Lets go of the shared text enumerations (a failed registration calls it); descriptors
// keep the ones they hold, and the next request makes new ones.
void FreeTextEnumerations();

// Where a registration run takes its boolean and alignment enumerations from.
enum class TextEnumerations { OwnPerRun, Shared };

// One registration run of a class. Rows are added by id; each kind of enumeration is
// made once per run and shared by the descriptors of the run. The text properties' run
// takes the boolean and alignment enumerations from the shared ones instead.
class CPropertyRegistration
{
public:
    explicit CPropertyRegistration(
        CPropertyDescriptorMap& map, TextEnumerations textEnumerations = TextEnumerations::OwnPerRun)
        : m_map(map)
        , m_textEnumerations(textEnumerations)
    { }

    // Adds the row of `id` under `key` (the id itself, or a composite's sub-id). False
    // when the id has no row or its texts are missing.
    bool Add(int id, int key);
    bool Add(int id) { return Add(id, id); }

private:
    IEnumeration* Enumeration(EnumerationKind kind);

    CPropertyDescriptorMap& m_map;
    TextEnumerations m_textEnumerations;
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
