#pragma once

#include "diagram/editor/DrawingStream.h"

// Raises platform::ArchiveException when components read from a paste or a drop bring
// more than OutsideDataLimits.h allows, or reach beyond the coordinate range of
// ReadCoordinateLimits.h where they stand. Every part counts: children, and a symbol's
// labels and ports, which the symbol's record carries. Runs before anything is laid out,
// so that no layout, region or drawing ever computes with numbers past 32 bits.
void CheckOutsideComponents(const HeldComponents& components, const HeldComponents& dependants);
