#include "diagram/shapes/EndpointFactory.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/shapes/BasicEndpoints.h"
#include "diagram/shapes/ExtEndpoints.h"

#include <new>

namespace {

std::shared_ptr<CDEndpoint> MakeKind(int style)
{
    switch (style) {
    case ENDPOINT_ARROW:
        return std::make_shared<CDArrowEndpoint>();
    case ENDPOINT_EMPTY_ARROW:
        return std::make_shared<CDEmptyArrowEndpoint>();
    case ENDPOINT_FILLED_ARROW:
        return std::make_shared<CDFilledArrowEndpoint>();
    case ENDPOINT_TRIANGLE:
        return std::make_shared<CDTriangleEndpoint>();
    case ENDPOINT_FILLED_TRIANGLE:
        return std::make_shared<CDFilledTriangleEndpoint>();
    case ENDPOINT_REVERSE_TRIANGLE:
        return std::make_shared<CDReverseTriangleEndpoint>();
    case ENDPOINT_FILLED_REVERSE_TRIANGLE:
        return std::make_shared<CDFilledReverseTriangleEndpoint>();
    case ENDPOINT_SQUARE:
        return std::make_shared<CDSquareEndpoint>();
    case ENDPOINT_FILLED_SQUARE:
        return std::make_shared<CDFilledSquareEndpoint>();
    case ENDPOINT_CIRCLE:
        return std::make_shared<CDCircleEndpoint>();
    case ENDPOINT_FILLED_CIRCLE:
        return std::make_shared<CDFilledCircleEndpoint>();
    case ENDPOINT_DIAMOND:
        return std::make_shared<CDDiamondEndpoint>();
    case ENDPOINT_FILLED_DIAMOND:
        return std::make_shared<CDFilledDiamondEndpoint>();
    case ENDPOINT_GADGET:
        return std::make_shared<CDGadgetEndpoint>();
    case ENDPOINT_EXT1:
        return std::make_shared<CDExtEndpont1>();
    case ENDPOINT_EXT2:
        return std::make_shared<CDExtEndpont2>();
    case ENDPOINT_EXT3:
        return std::make_shared<CDExtEndpont3>();
    case ENDPOINT_EXT4:
        return std::make_shared<CDExtEndpont4>();
    case ENDPOINT_EXT5:
        return std::make_shared<CDExtEndpont5>();
    case ENDPOINT_EXT6:
        return std::make_shared<CDExtEndpont6>();
    case ENDPOINT_EXT7:
        return std::make_shared<CDExtEndpont7>();
    case ENDPOINT_EXT8:
        return std::make_shared<CDExtEndpont8>();
    case ENDPOINT_EXT9:
        return std::make_shared<CDExtEndpont9>();
    case ENDPOINT_EXT10:
        return std::make_shared<CDExtEndpont10>();
    case ENDPOINT_EXT11:
        return std::make_shared<CDExtEndpont11>();
    case ENDPOINT_EXT12:
        return std::make_shared<CDExtEndpont12>();
    case ENDPOINT_EXT13:
        return std::make_shared<CDExtEndpont13>();
    case ENDPOINT_EXT14:
        return std::make_shared<CDExtEndpont14>();
    case ENDPOINT_EXT15:
        return std::make_shared<CDExtEndpont15>();
    case ENDPOINT_EXT16:
        return std::make_shared<CDExtEndpont16>();
    case ENDPOINT_EXT17:
        return std::make_shared<CDExtEndpont17>();
    case ENDPOINT_EXT18:
        return std::make_shared<CDExtEndpont18>();
    case ENDPOINT_EXT19:
        return std::make_shared<CDExtEndpont19>();
    case ENDPOINT_EXT20:
        return std::make_shared<CDExtEndpont20>();
    case ENDPOINT_EXT21:
        return std::make_shared<CDExtEndpont21>();
    case ENDPOINT_EXT22:
        return std::make_shared<CDExtEndpont22>();
    case ENDPOINT_EXT23:
        return std::make_shared<CDExtEndpont23>();
    case ENDPOINT_EXT24:
        return std::make_shared<CDExtEndpont24>();
    case ENDPOINT_EXT25:
        return std::make_shared<CDExtEndpont25>();
    default:
        return nullptr;
    }
}

} // namespace

std::shared_ptr<CDEndpoint> MakeEndpoint(int style)
{
    try {
        return MakeKind(style);
    } catch (const std::bad_alloc&) {
        return nullptr; // the end is drawn plain
    }
}

void InstallEndpointFactory()
{
    CDEndpointProperty::SetEndpointFactory(&MakeEndpoint);
}

CDEndpoint* GetEndpointObject(CDEndpointProperty& value)
{
    const int style = value.GetInt();
    if (style <= ENDPOINT_NONE || style > CDEndpointProperty::kLastStyle)
        return nullptr;
    if (value.GetEndpoint() == nullptr) {
        InstallEndpointFactory();
        value.SetEndpoint(CDEndpointProperty::CreateEndpoint(style));
    }
    return value.GetEndpoint();
}
