#pragma once

#include "capture/image/CGDib.h"
#include "diagram/core/IQueryGuid.h"

// The pattern bitmap a fill may carry. It is stored, copied and archived with the fill
// but never drawn. Reference-counted, so fills that share it (clones, back-references
// in one archive) release it once each; UI thread only.
class CDFillPattern : public Common::CGDib, public Common::CRefCountImpl<Common::IQueryGuid>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    bool QueryGuid(const Common::Guid& id, void** facet) override;
};
