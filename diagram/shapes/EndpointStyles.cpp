#include "diagram/shapes/EndpointStyles.h"

#include <array>

namespace {

// Rows 1 to 39. The extended styles grow with the line like the others: their sizes per
// unit are their defaults.
constexpr std::array<EndpointSize, 39> kSizes { {
    { 10, 8, 10, 8 }, // arrow
    { 10, 8, 10, 8 }, // empty arrow
    { 10, 8, 10, 8 }, // filled arrow
    { 6, 8, 6, 6 }, // triangle
    { 6, 8, 6, 6 }, // filled triangle
    { 6, 8, 6, 6 }, // reverse triangle
    { 6, 8, 6, 6 }, // filled reverse triangle
    { 8, 8, 8, 8 }, // square
    { 8, 8, 8, 8 }, // filled square
    { 8, 8, 8, 8 }, // circle
    { 8, 8, 8, 8 }, // filled circle
    { 12, 8, 12, 8 }, // diamond
    { 12, 8, 12, 8 }, // filled diamond
    { 10, 8, 10, 10 }, // gadget
    { 10, 8, 10, 8 }, // ext 1
    { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 14, 8, 14, 8 }, // ext 6
    { 14, 8, 14, 8 }, // ext 7
    { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 14, 8, 14, 8 }, // ext 11
    { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 14, 8, 14, 8 }, // ext 15
    { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 },
    { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, { 10, 8, 10, 8 }, // ext 25
} };

static_assert(kSizes.size() == ENDPOINT_EXT25);

} // namespace

const EndpointSize* FindEndpointSize(int style)
{
    if (style < ENDPOINT_ARROW || style > ENDPOINT_EXT25)
        return nullptr;
    return &kSizes[size_t(style - 1)];
}
