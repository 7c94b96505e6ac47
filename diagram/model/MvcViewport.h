#pragma once

#include "diagram/core/CMvcModel.h"
#include "diagram/core/MvcController.h"
#include "diagram/model/CMvcLogicalPart.h"
#include "diagram/model/CMvcViewport.h"

namespace Common {

extern template class CMvcViewport<CMvcLogicalPart, CMvcModel, MvcController>;

// The view base of the diagram framework: a viewport over a CMvcModel with an
// MvcController. Its DC (the recording form) applies the view's mapping when made with
// DC::kApplyMapping. Owned by its creator. UI thread only.
class MvcViewport : public CMvcViewport<CMvcLogicalPart, CMvcModel, MvcController>
{
public:
    using DC = CMvcLogicalPart::DC;
};

} // namespace Common
