#include "diagram/core/PropertyTable.h"

#include "diagram/core/Enumerations.h"
#include "diagram/core/PropertyIds.h"

#include <algorithm>
#include <iterator>

namespace Common {

namespace {

constexpr PropertyRow kRows[] = {
    { PROP_SHADOW, 11344, 11345, VT_EMPTY, 0x10, EnumerationKind::None, 8 },
    { PROP_SHADOW_STYLE, 11407, 11408, VT_I4, 8, EnumerationKind::ShadowStyle, 8 },
    { PROP_SHADOW_COLOR, 11399, 11400, VT_UI4, 2, EnumerationKind::None, 8 },
    { PROP_SHADOW_HORZ_OFFSET, 11401, 11402, VT_I4, 1, EnumerationKind::None, 8 },
    { PROP_SHADOW_VERT_OFFSET, 11403, 11404, VT_I4, 1, EnumerationKind::None, 8 },
    { PROP_SHADOW_TRANSPARENCY, 11405, 11406, VT_I4, 1, EnumerationKind::None, 8 },
    { PROP_LINE, 11342, 11343, VT_EMPTY, 0x10, EnumerationKind::None, 5 },
    { PROP_LINE_COLOR, 11387, 11388, VT_UI4, 2, EnumerationKind::None, 5 },
    { PROP_LINE_WIDTH, 11389, 11390, VT_I4, 1, EnumerationKind::None, 5 },
    { PROP_LINE_STYLE, 11391, 11392, VT_I4, 8, EnumerationKind::LineStyle, 5 },
    { PROP_FILL, 11340, 11341, VT_EMPTY, 0x10, EnumerationKind::None, 4 },
    { PROP_FILL_COLOR, 11393, 11394, VT_UI4, 2, EnumerationKind::None, 4 },
    { PROP_FILL_STYLE, 11395, 11396, VT_I4, 8, EnumerationKind::FillStyle, 4 },
    { PROP_GRADIENT_COLOR, 11397, 11398, VT_UI4, 2, EnumerationKind::None, 4 },
    { PROP_FONT, 11326, 11327, VT_EMPTY, 0x10, EnumerationKind::None, 9 },
    { PROP_FONT_FACE, 11373, 11374, VT_BSTR, 1, EnumerationKind::None, 9 },
    { PROP_FONT_SIZE, 11375, 11376, VT_I4, 1, EnumerationKind::None, 9 },
    { PROP_FONT_WEIGHT, 11377, 11378, VT_I4, 1, EnumerationKind::None, 9 },
    { PROP_FONT_ITALIC, 11379, 11380, VT_I4, 8, EnumerationKind::None, 9 },
    { PROP_FONT_UNDERLINE, 11381, 11382, VT_I4, 8, EnumerationKind::None, 9 },
    { PROP_FONT_STRIKEOUT, 11383, 11384, VT_I4, 8, EnumerationKind::None, 9 },
    { PROP_FONT_HEIGHT, 11385, 11386, VT_I4, 0x1000001, EnumerationKind::None, 9 },
    { PROP_EDIT, 11300, 11301, VT_EMPTY, 0x10, EnumerationKind::None, 7 },
    { PROP_READONLY, 11355, 11356, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_SELECT, 11357, 11358, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_MOVE, 11359, 11360, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_ROTATE, 11361, 11362, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_SCALE, 11363, 11364, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_STRETCH, 11365, 11366, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_EDIT_PROPS, 11367, 11368, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_CAN_CONTAIN, 11369, 11370, VT_I4, 0x1000008, EnumerationKind::Bool, 7 },
    { PROP_CAN_EDIT_VERTICES, 11371, 11372, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_ORIENTATION, 11409, 11410, VT_EMPTY, 0x10, EnumerationKind::None, 6 },
    { PROP_HORZ_SPACING, 11427, 11428, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_VERT_SPACING, 11429, 11430, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_FOLLOW_CONNECTION, 11453, 11454, VT_I4, 8, EnumerationKind::Bool, 0 },
    { PROP_ANCHOR_ENDPOINTS, 11455, 11456, VT_I4, 8, EnumerationKind::Bool, 0 },
    { PROP_TEXT, 11324, 11325, VT_BSTR, 0x4000001, EnumerationKind::None, 9 },
    { PROP_HORZ_ALIGN, 11336, 11337, VT_I4, 8, EnumerationKind::HAlign, 9 },
    { PROP_VERT_ALIGN, 11338, 11339, VT_I4, 8, EnumerationKind::VAlign, 9 },
    { PROP_WORDBREAK, 11332, 11333, VT_I4, 8, EnumerationKind::Bool, 9 },
    { PROP_MULTILINE, 11334, 11335, VT_I4, 8, EnumerationKind::Bool, 9 },
    { PROP_AUTOSIZE, 11330, 11331, VT_I4, 8, EnumerationKind::Bool, 9 },
    { PROP_LINE_ORIENTATION, 11451, 11452, VT_EMPTY, 0x10, EnumerationKind::None, 6 },
    { PROP_PERCENT_ALONG, 11431, 11432, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_DISTANCE, 11433, 11434, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_ENABLE_ORIENTATION, 11411, 11412, VT_I4, 8, EnumerationKind::Bool, 6 },
    { PROP_ORTHOGONAL, 11417, 11418, VT_I4, 8, EnumerationKind::Bool, 6 },
    { PROP_RULER_ORIENTATION, 11445, 11446, VT_I4, 0x1000001, EnumerationKind::None, 6 },
    { PROP_UPPER_DETAIL, 11447, 11448, VT_I4, 0x1000001, EnumerationKind::None, 0 },
    { PROP_LOWER_DETAIL, 11449, 11450, VT_I4, 0x1000001, EnumerationKind::None, 0 },
    { PROP_TRANSPARENT, 11459, 11460, VT_I4, 0x2000008, EnumerationKind::Bool, 3 },
    { PROP_TRANSPARENCY_COLOR, 11461, 11462, VT_UI4, 0x2000002, EnumerationKind::None, 3 },
    { PROP_PAD_LEFT, 11419, 11420, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_PAD_TOP, 11421, 11422, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_PAD_RIGHT, 11423, 11424, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_PAD_BOTTOM, 11425, 11426, VT_I4, 1, EnumerationKind::None, 6 },
    { PROP_TYPE, 11302, 11303, VT_BSTR, 0x5000001, EnumerationKind::None, 2 },
    { PROP_NAME, 11304, 11305, VT_BSTR, 0x4000001, EnumerationKind::None, 2 },
    { PROP_STYLE, 11308, 11309, VT_BSTR, 0x3000001, EnumerationKind::None, 0 },
    { PROP_LAYER, 11310, 11311, VT_I4, 0x3000001, EnumerationKind::None, 0 },
    { PROP_LAYER_FLAGS, 11312, 11313, VT_I4, 0x3000001, EnumerationKind::None, 0 },
    { PROP_VISIBLE, 11316, 11317, VT_I4, 8, EnumerationKind::Bool, 2 },
    { PROP_TABSTOP, 11439, 11440, VT_I4, 8, EnumerationKind::Bool, 0 },
    { PROP_TABINDEX, 11443, 11444, VT_I4, 1, EnumerationKind::None, 0 },
    { PROP_HIDDEN, 11441, 11442, VT_I4, 8, EnumerationKind::Bool, 0 },
    { PROP_LINK_SPACING, 11457, 11458, VT_I4, 1, EnumerationKind::None, 0 },
    { PROP_SOURCE_ENDPOINT, 11413, 11414, VT_I4, 8, EnumerationKind::Endpoint, 5 },
    { PROP_TARGET_ENDPOINT, 11415, 11416, VT_I4, 8, EnumerationKind::Endpoint, 5 },
    { PROP_FONT_COLOR, 11328, 11329, VT_UI4, 2, EnumerationKind::None, 9 },
    { PROP_CONTROL_POINT, 11437, 11438, VT_I4, 8, EnumerationKind::CtrlPoint, 6 },
    { PROP_CAN_EDIT_CAPTION, 11322, 11323, VT_I4, 8, EnumerationKind::Bool, 7 },
    { PROP_HORZ_CONSTRAINT, 11318, 11319, VT_I4, 8, EnumerationKind::ResizeBehavior, 10 },
    { PROP_VERT_CONSTRAINT, 11320, 11321, VT_I4, 8, EnumerationKind::ResizeBehavior, 10 },
    { PROP_FLAGS, 11314, 11315, VT_I4, 0x3000001, EnumerationKind::None, 0 },
    { PROP_ATTACH_AT_PERIMETER, 11346, 11347, VT_I4, 8, EnumerationKind::AttachAtPerimeter, 0 },
    { PROP_HYPERLINK, 11306, 11307, VT_BSTR, 1, EnumerationKind::None, 2 },
};

static_assert(std::is_sorted(
    std::begin(kRows), std::end(kRows), [](const PropertyRow& a, const PropertyRow& b) { return a.id < b.id; }));

SmartPtr<IEnumeration> MakeEnumeration(EnumerationKind kind)
{
    switch (kind) {
    case EnumerationKind::None:
        return nullptr;
    case EnumerationKind::Bool:
        return new CBoolEnumeration;
    case EnumerationKind::HAlign:
        return new CHAlignEnumeration;
    case EnumerationKind::VAlign:
        return new CVAlignEnumeration;
    case EnumerationKind::ResizeBehavior:
        return new CResizeBehaviorEnumeration;
    case EnumerationKind::AttachAtPerimeter:
        return new CAttachAtPerimeterEnumeration;
    case EnumerationKind::Endpoint:
        return new CEndpointEnumeration;
    case EnumerationKind::LineStyle:
        return new CLineStyleEnumeration;
    case EnumerationKind::FillStyle:
        return new CFillStyleEnumeration;
    case EnumerationKind::ShadowStyle:
        return new CShadowStyleEnumeration;
    case EnumerationKind::CtrlPoint:
        return new CCtrlPointEnumeration;
    }
    return nullptr;
}

} // namespace

std::span<const PropertyRow> PropertyRows()
{
    return kRows;
}

const PropertyRow* FindPropertyRow(int id)
{
    const auto* row = std::lower_bound(
        std::begin(kRows), std::end(kRows), id, [](const PropertyRow& r, int wanted) { return r.id < wanted; });
    if (row == std::end(kRows) || row->id != id)
        return nullptr;
    return row;
}

namespace {

std::array<SmartPtr<IEnumeration>, 3>& sharedTextEnumerations()
{
    static std::array<SmartPtr<IEnumeration>, 3> s_enumerations;
    return s_enumerations;
}

} // namespace

IEnumeration* SharedTextEnumeration(EnumerationKind kind)
{
    size_t index = 0;
    switch (kind) {
    case EnumerationKind::Bool:
        index = 0;
        break;
    case EnumerationKind::HAlign:
        index = 1;
        break;
    case EnumerationKind::VAlign:
        index = 2;
        break;
    default:
        return nullptr;
    }
    SmartPtr<IEnumeration>& slot = sharedTextEnumerations()[index];
    if (!slot)
        slot = MakeEnumeration(kind);
    return slot.Get();
}

void FreeTextEnumerations()
{
    for (SmartPtr<IEnumeration>& slot : sharedTextEnumerations())
        slot = nullptr;
}

IEnumeration* CPropertyRegistration::Enumeration(EnumerationKind kind)
{
    if (m_textEnumerations == TextEnumerations::Shared) {
        if (IEnumeration* shared = SharedTextEnumeration(kind))
            return shared;
    }
    SmartPtr<IEnumeration>& slot = m_enumerations[static_cast<size_t>(kind)];
    if (!slot)
        slot = MakeEnumeration(kind);
    return slot.Get();
}

bool CPropertyRegistration::Add(int id, int key)
{
    const PropertyRow* row = FindPropertyRow(id);
    if (!row)
        return false;
    return AddProperty(m_map, key, row->nameId, row->descriptionId, row->type, row->flags,
        Enumeration(row->enumeration), row->category);
}

} // namespace Common
