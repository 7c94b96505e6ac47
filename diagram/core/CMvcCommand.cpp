#include "diagram/core/CMvcCommand.h"

namespace Common {

bool CMvcCommand::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_IMessage)
        return AnswerFacet<IMessage>(this, facet);
    return false;
}

} // namespace Common
