#include "diagram/core/CommandTypes.h"

#include "platform/StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

struct Caption
{
    int typeId;
    int stringId;
};

constexpr Caption kCaptions[] = {
    { CMDTYPE_MOVE, 11215 },
    { CMDTYPE_ROTATE, 11207 },
    { CMDTYPE_SCALE, 11206 },
    { CMDTYPE_INSERT_VERTEX, 11219 },
    { CMDTYPE_DELETE_VERTEX, 11225 },
    { CMDTYPE_MOVE_VERTEX, 11211 },
    { CMDTYPE_PROPERTY, 11208 },
    { CMDTYPE_FONT, 11224 },
    { CMDTYPE_NAME, 11210 },
    { CMDTYPE_TEXT, 11203 },
    { CMDTYPE_LINK, 11217 },
    { CMDTYPE_UPDATE, 11200 },
    { CMDTYPE_INSERT, 11221 },
    { CMDTYPE_DELETE, 11227 },
    { CMDTYPE_GROUP, 11223 },
    { CMDTYPE_UNGROUP, 11201 },
    { CMDTYPE_ORDER, 11209 },
    { CMDTYPE_MACRO, 11216 },
    { CMDTYPE_MOVE_LINKS_PORT, 11213 },
    { CMDTYPE_SIZE, 11205 },
    { CMDTYPE_SPACING, 11204 },
    { CMDTYPE_MOVE_CTRL_HANDLES, 11214 },
    { CMDTYPE_INSERT_BKGND, 11222 },
    { CMDTYPE_DELETE_BKGND, 11228 },
    { CMDTYPE_INSERT_PORT, 11220 },
    { CMDTYPE_DELETE_PORT, 11226 },
    { CMDTYPE_MOVE_PORT, 11212 },
    { CMDTYPE_THEME_COLORS, 11235 },
    { CMDTYPE_CANVAS, 11237 },
};

} // namespace

int CommandCaptionId(int typeId)
{
    const auto* it = std::find_if(
        std::begin(kCaptions), std::end(kCaptions), [typeId](const Caption& c) { return c.typeId == typeId; });
    return it == std::end(kCaptions) ? 0 : it->stringId;
}

QString CommandCaption(int typeId)
{
    const int id = CommandCaptionId(typeId);
    return id == 0 ? QString() : platform::loadString(id);
}
