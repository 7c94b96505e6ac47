#include "diagram/core/CDFillPattern.h"

const platform::RuntimeClass CDFillPattern::s_runtimeClass(
    "CDFillPattern", 1, false, &Common::CGDib::s_runtimeClass, &platform::RuntimeClass::createInstance<CDFillPattern>);

bool CDFillPattern::QueryGuid(const Common::Guid& id, void** facet)
{
    if (Common::AnswerRootAndCount(this, id, facet))
        return true;
    *facet = nullptr;
    return false;
}
