#pragma once

#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/LinkShape.h"

// The straight or polyline connector a link draws itself with; the record is the
// line's. Reference-counted; held by its link as child 0. UI thread only.
class CDLineLinkShape : public LinkShape<CDLineComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
};
