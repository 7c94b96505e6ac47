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
    // Names of the diagram's property values.
    { 10009, u"Yes" },
    { 10010, u"No" },
    { 10011, u"TRUE" },
    { 10012, u"1" },
    { 10013, u"None" },
    { 10014, u"Solid" },
    { 10015, u"Dashed" },
    { 10016, u"Dotted" },
    { 10017, u"Dash-Dot" },
    { 10018, u"Dash-Dot-Dot" },
    { 10019, u"Left" },
    { 10020, u"Center" },
    { 10021, u"Right" },
    { 10022, u"Top" },
    { 10023, u"Center" },
    { 10024, u"Bottom" },
    { 10025, u"TopLeft" },
    { 10026, u"TopCenter" },
    { 10027, u"TopRight" },
    { 10028, u"CenterRight" },
    { 10029, u"BottomRight" },
    { 10030, u"BottomCenter" },
    { 10031, u"BottomLeft" },
    { 10032, u"CenterLeft" },
    { 10033, u"Center" },
    { 10034, u"Solid" },
    { 10035, u"Scale With Group" },
    { 10036, u"Shift Only" },
    { 10037, u"Fixed Position" },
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
    // Where a connection attaches on a perimeter.
    { 11348, u"Whole" },
    { 11349, u"Horz." },
    { 11350, u"Vert." },
    { 11351, u"Left" },
    { 11352, u"Top" },
    { 11353, u"Right" },
    { 11354, u"Bottom" },
    // Texts of the class library's own.
    { 61703, u"Failed to launch help." },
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
