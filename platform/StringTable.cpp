#include "platform/StringTable.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

struct StringEntry
{
    int id;
    const char16_t* text;
};

// Sorted by id.
constexpr StringEntry kStrings[] = {
    // Undo and redo captions of the diagram commands.
    { 11200, u"Update Objects" },
    { 11201, u"Ungroup" },
    { 11202, u"Set Transparency" },
    { 11203, u"Set Text" },
    { 11204, u"Distribute Objects" },
    { 11205, u"Change Size" },
    { 11206, u"Change Scale" },
    { 11207, u"Rotate Object" },
    { 11208, u"Change Properties" },
    { 11209, u"Change Order" },
    { 11210, u"Change Name" },
    { 11211, u"Move Vertex" },
    { 11212, u"Move SnapPoint" },
    { 11213, u"Move Connection" },
    { 11214, u"Modify Control" },
    { 11215, u"Move Object" },
    { 11216, u"Macro command" },
    { 11217, u"Link Objects" },
    { 11218, u"Change Layer" },
    { 11219, u"Insert Vertex" },
    { 11220, u"Insert SnapPoint" },
    { 11221, u"Insert Object" },
    { 11222, u"Set Background" },
    { 11223, u"Group" },
    { 11224, u"Change Font" },
    { 11225, u"Delete Vertex" },
    { 11226, u"Delete SnapPoint" },
    { 11227, u"Delete Object" },
    { 11228, u"Clear Background" },
    { 11229, u"Clear Style" },
    { 11230, u"Apply Style" },
    { 11231, u"Align Objects" },
    { 11232, u"Copy format" },
    { 11233, u"Increase Font Size" },
    { 11234, u"Decrease Font Size" },
    { 11235, u"Change Theme Colors" },
    { 11236, u"Change Image" },
    { 11237, u"Change Canvas" },
};

static_assert(std::is_sorted(
    std::begin(kStrings), std::end(kStrings), [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

} // namespace

QString loadString(int id)
{
    const auto* entry = std::lower_bound(
        std::begin(kStrings), std::end(kStrings), id, [](const StringEntry& e, int wanted) { return e.id < wanted; });
    if (entry == std::end(kStrings) || entry->id != id)
        return {};
    return QString::fromUtf16(entry->text);
}

} // namespace platform
