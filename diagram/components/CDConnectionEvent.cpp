#include "diagram/components/CDConnectionEvent.h"

using namespace Common;

CDConnectionEvent::CDConnectionEvent(CDPortComponent* origin, int type)
    : m_origin(origin)
    , m_type(type)
{
}

bool CDConnectionEvent::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_IODConnectionEvent)
        return AnswerFacet<IODConnectionEvent>(this, facet);
    if (id == IID_IEvent)
        return AnswerFacet<IEvent>(this, facet);
    return AnswerRootAndCount(this, id, facet);
}
