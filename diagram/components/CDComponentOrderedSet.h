#pragma once

#include "diagram/core/CCArray_T.h"

class CDComponent;

// A component array kept sorted by a three-way comparison given at construction (none:
// insertion order); equal elements keep the order they came in. It holds no references.
// The distribute commands order by centre with it. UI thread only.
class CDComponentOrderedSet : public Common::CCArray_T<CDComponent*>
{
public:
    // Negative, zero or positive as `a` sorts before, with or after `b`.
    using Comparison = int (*)(const CDComponent* a, const CDComponent* b);

    explicit CDComponentOrderedSet(Comparison comparison = nullptr)
        : m_comparison(comparison)
    { }
    // Inserts every non-null element of `source` in its order.
    CDComponentOrderedSet(Comparison comparison, const Common::CCArray_T<CDComponent*>& source);

    // Before the first element that sorts after `component`; returns its index.
    int Insert(CDComponent* component);

    // Sorts elements first to last (inclusive) of `array` by ascending z-index, in place
    // and not stably.
    static void SortRange(Common::CCArray_T<CDComponent*>& array, int first, int last);

private:
    Comparison m_comparison;
};

// By the bounds' integer horizontal centre (left + right) / 2.
int CompareHorzCenter(const CDComponent* a, const CDComponent* b);
// By the bounds' integer vertical centre (top + bottom) / 2.
int CompareVertCenter(const CDComponent* a, const CDComponent* b);
