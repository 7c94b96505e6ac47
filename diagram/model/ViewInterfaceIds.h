#pragma once

#include "diagram/core/Guid.h"

// Interface ids of the views. Objects are asked for facets by them, so they never
// change once given.
namespace Common {

inline constexpr Guid IID_ILogCoordinates = MakeGuid("{9D3F61A2-7C4B-4E1D-B58A-2F0C6E93D471}");
inline constexpr Guid IID_IZoom = MakeGuid("{E27A4C90-1B6D-4A3F-8E05-C9D41B7F2A68}");

} // namespace Common
