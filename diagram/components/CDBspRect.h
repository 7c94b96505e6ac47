#pragma once

#include "diagram/core/Rect.h"

class CDComponent;

// One entry of the spatial index: a rectangle as the component's bounds gave it (not
// normalised, and cut at the lines a straddling component crosses) and the component it
// stands for. It holds no reference: the component must leave the index before it dies.
struct CDBspRect
{
    Common::Rect rect;
    CDComponent* component = nullptr;

    friend bool operator==(const CDBspRect&, const CDBspRect&) = default;
};
