#include "diagram/core/Enumerations.h"

#include <initializer_list>
#include <utility>

namespace Common {

namespace {

constexpr int IDS_NONE = 10013;

// Items given as (value, string-table id) pairs, in order.
void AddItems(CBaseEnumeration& enumeration, std::initializer_list<std::pair<int, int>> items)
{
    for (const auto& [value, stringId] : items)
        enumeration.AddItem(stringId, value);
}

// "None" for 0, then `last` items named by their number.
void AddNumberedItems(CBaseEnumeration& enumeration, int last)
{
    enumeration.AddItem(IDS_NONE, 0);
    for (int value = 1; value <= last; ++value)
        enumeration.AddItem(QString::number(value), value);
}

} // namespace

CBoolEnumeration::CBoolEnumeration() { AddItems(*this, { { 1, 10009 }, { 0, 10010 } }); }

CHAlignEnumeration::CHAlignEnumeration() { AddItems(*this, { { 0, 10019 }, { 1, 10020 }, { 2, 10021 } }); }

CVAlignEnumeration::CVAlignEnumeration() { AddItems(*this, { { 0, 10022 }, { 4, 10023 }, { 8, 10024 } }); }

CResizeBehaviorEnumeration::CResizeBehaviorEnumeration()
{
    AddItems(*this, { { 0, 10035 }, { 1, 10036 }, { 2, 10037 } });
}

CAttachAtPerimeterEnumeration::CAttachAtPerimeterEnumeration()
{
    AddItems(*this,
        { { 0, 11348 }, { 1, 11349 }, { 2, 11350 }, { 3, 11351 }, { 4, 11352 }, { 5, 11353 }, { 6, 11354 } });
}

CEndpointEnumeration::CEndpointEnumeration() { AddNumberedItems(*this, 39); }

CLineStyleEnumeration::CLineStyleEnumeration()
{
    AddItems(*this, { { 0, IDS_NONE }, { 1, 10014 }, { 2, 10015 }, { 3, 10016 }, { 4, 10017 }, { 5, 10018 } });
}

CFillStyleEnumeration::CFillStyleEnumeration() { AddNumberedItems(*this, 16); }

CShadowStyleEnumeration::CShadowStyleEnumeration() { AddItems(*this, { { 0, IDS_NONE }, { 1, 10034 } }); }

CCtrlPointEnumeration::CCtrlPointEnumeration()
{
    AddItems(*this,
        { { 0, 10025 }, { 1, 10026 }, { 2, 10027 }, { 3, 10028 }, { 4, 10029 }, { 5, 10030 }, { 6, 10031 },
            { 7, 10032 }, { 8, 10033 } });
}

} // namespace Common
