#include "diagram/components/CDComponentOrderedSet.h"

#include "diagram/components/CDComponent.h"

#include <QtGlobal>

#include <utility>

namespace {

int Centre(int low, int high)
{
    return int((qint64(low) + high) / 2);
}

int Compare(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

CDComponentOrderedSet::CDComponentOrderedSet(Comparison comparison, const Common::CCArray_T<CDComponent*>& source)
    : m_comparison(comparison)
{
    for (CDComponent* component : source.Items()) {
        if (component != nullptr)
            Insert(component);
    }
}

int CDComponentOrderedSet::Insert(CDComponent* component)
{
    if (m_comparison != nullptr) {
        for (int i = 0; i < GetSize(); ++i) {
            if (m_comparison((*this)[i], component) > 0) {
                InsertAt(i, component);
                return i;
            }
        }
    }
    return Add(component);
}

void CDComponentOrderedSet::SortRange(Common::CCArray_T<CDComponent*>& array, int first, int last)
{
    // Quicksort on the first element; the right part is taken by the loop, not recursion.
    while (first < last) {
        const int pivot = array[first]->GetZIndex();
        int boundary = first;
        for (int i = first + 1; i <= last; ++i) {
            if (array[i]->GetZIndex() < pivot) {
                ++boundary;
                std::swap(array[boundary], array[i]);
            }
        }
        std::swap(array[first], array[boundary]);
        SortRange(array, first, boundary - 1);
        first = boundary + 1;
    }
}

int CompareHorzCenter(const CDComponent* a, const CDComponent* b)
{
    const Common::Rect ra = a->GetBounds();
    const Common::Rect rb = b->GetBounds();
    return Compare(Centre(ra.left, ra.right), Centre(rb.left, rb.right));
}

int CompareVertCenter(const CDComponent* a, const CDComponent* b)
{
    const Common::Rect ra = a->GetBounds();
    const Common::Rect rb = b->GetBounds();
    return Compare(Centre(ra.top, ra.bottom), Centre(rb.top, rb.bottom));
}
