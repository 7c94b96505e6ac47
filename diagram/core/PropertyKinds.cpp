#include "diagram/core/PropertyKinds.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/PropertyTable.h"
#include "diagram/core/SmartPtr.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Common {

namespace {

// The drawing model's second Edit value.
constexpr int kModelEditBlock = 60;

enum class Kind { Any, Number, Endpoint, Word, Text };

// One value of each composite under each id it may have; their HasId covers the members.
const std::array<SmartPtr<CDProperty>, 8>& Composites()
{
    static const std::array<SmartPtr<CDProperty>, 8> composites { SmartPtr<CDProperty>(new CDShadowProperties),
        SmartPtr<CDProperty>(new CDLineProperties), SmartPtr<CDProperty>(new CDFillProperties),
        SmartPtr<CDProperty>(new CDFontProperties), SmartPtr<CDProperty>(new CDEditProperties(PROP_EDIT)),
        SmartPtr<CDProperty>(new CDEditProperties(kModelEditBlock)), SmartPtr<CDProperty>(new CDOrientationProperties),
        SmartPtr<CDProperty>(new CDLineOrientation) };
    return composites;
}

// The kind of a simple id: the descriptor's type, and for the ids without descriptor the
// kind their readers use.
Kind KindOf(int id)
{
    switch (id) {
    case PROP_PORT_FREE:
    case PROP_LINK_AUTO_REMOVE:
    case PROP_EDIT_MODE:
        return Kind::Number;
    case PROP_PAGE_COLOR:
        return Kind::Word;
    case PROP_SOURCE_ENDPOINT:
    case PROP_TARGET_ENDPOINT:
        return Kind::Endpoint;
    default:
        break;
    }
    const PropertyRow* row = FindPropertyRow(id);
    if (row == nullptr)
        return Kind::Any;
    switch (row->type) {
    case VT_I4:
        return Kind::Number;
    case VT_UI4:
        return Kind::Word;
    case VT_BSTR:
        return Kind::Text;
    default:
        return Kind::Any;
    }
}

bool IsOneOf(const CDProperty& value, std::initializer_list<const platform::RuntimeClass*> classes)
{
    return std::find(classes.begin(), classes.end(), value.runtimeClass()) != classes.end();
}

} // namespace

bool FitsItsId(const CDProperty& value)
{
    const int id = value.GetId();
    const auto& composites = Composites();
    const bool composite = std::any_of(composites.begin(), composites.end(),
        [&](const SmartPtr<CDProperty>& c) { return c->runtimeClass() == value.runtimeClass(); });
    if (composite) {
        return std::any_of(composites.begin(), composites.end(), [&](const SmartPtr<CDProperty>& c) {
            return c->runtimeClass() == value.runtimeClass() && c->GetId() == id;
        });
    }
    // A simple value under a composite's id or a member's would hide the composite's member.
    if (std::any_of(composites.begin(), composites.end(), [id](const SmartPtr<CDProperty>& c) { return c->HasId(id); }))
        return false;
    const auto* word = &CDDWordProperty::s_runtimeClass;
    switch (KindOf(id)) {
    case Kind::Number:
        return IsOneOf(value, { &CDIntProperty::s_runtimeClass, &CDBoolProperty::s_runtimeClass, word });
    case Kind::Endpoint:
        return IsOneOf(value,
            { &CDEndpointProperty::s_runtimeClass, &CDIntProperty::s_runtimeClass, &CDBoolProperty::s_runtimeClass,
                word });
    case Kind::Word:
        return IsOneOf(value, { word });
    case Kind::Text:
        return IsOneOf(value, { &CDStringProperty::s_runtimeClass });
    case Kind::Any:
        break;
    }
    return true;
}

} // namespace Common
