#include "mainwnd/AreaSelectionQuery.h"

namespace {
AreaSelectionQuery s_query = nullptr;
}

void SetAreaSelectionQuery(AreaSelectionQuery query)
{
    s_query = query;
}

bool IsAreaSelectionActive()
{
    return s_query && s_query();
}
