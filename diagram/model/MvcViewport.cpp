#include "diagram/model/MvcViewport.h"

#include "diagram/model/CMvcViewport_Lifecycle.h"
#include "diagram/model/CMvcViewport_Mapping.h"
#include "diagram/model/CMvcViewport_Routing.h"
#include "diagram/model/CMvcViewport_Scroll.h"

namespace Common {

template class CMvcViewport<CMvcLogicalPart, CMvcModel, MvcController>;

} // namespace Common
