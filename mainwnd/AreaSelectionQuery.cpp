#include "mainwnd/AreaSelectionQuery.h"

#include "capture/selection/CGettingAreaWnd.h"

namespace {

bool overlayIsOpen()
{
    const CGettingAreaWnd* overlay = CGettingAreaWnd::Instance();
    return overlay && overlay->IsActive();
}

AreaSelectionQuery s_query = overlayIsOpen;

} // namespace

void SetAreaSelectionQuery(AreaSelectionQuery query)
{
    s_query = query ? query : overlayIsOpen;
}

bool IsAreaSelectionActive()
{
    return s_query();
}
