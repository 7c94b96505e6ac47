#pragma once

#include "diagram/shapes/CDArrowComponent.h"
#include "diagram/shapes/LinkShape.h"

// The connector drawn as a block arrow from the source port to the target port. Its
// tail and tip keep a fixed gap of 4 to a perimeter port's owner, whatever the link's
// Link spacing. The record is the block arrow's. Reference-counted; held by its link as
// child 0. UI thread only.
class CDArrowLinkShape : public LinkShape<CDArrowComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

protected:
    [[nodiscard]] int GetEndSpacing() const override { return kEndSpacing; }

private:
    static constexpr int kEndSpacing = 4;
};
