#pragma once

#include "diagram/components/CDBspNode.h"
#include "diagram/components/CDBspRect.h"
#include "diagram/components/ComponentIndex.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include <memory>
#include <unordered_map>

class CDComponent;

// The spatial index of a drawing: a binary space partition of the canvas that answers
// which components lie at a point, meet a rectangle or lie inside one without testing
// every component. The drawing model keeps one over its components and one over the
// ports of its symbols, and owns both. UI thread only.
//
// Entries hold no references. Whoever adds a component must remove it (RemoveComponent)
// before the component dies or leaves the drawing; RemoveComponent finds every entry of
// the component wherever it lies, also after its bounds changed. Until then a query may
// call the component's GetBounds and GetTextBounds.
class CDBspTree final : public ComponentIndex
{
public:
    CDBspTree();
    ~CDBspTree() override;
    CDBspTree(const CDBspTree&) = delete;
    CDBspTree& operator=(const CDBspTree&) = delete;

    // Drops every entry and covers the normalised rectangle with a new empty root. The
    // minimum cell is the smaller side times `percent` / 100, rounded half away from
    // zero, and 2 when that is below 3. The drawing model passes 10 and its canvas.
    // Answers 1.
    int Init(float percent, const Common::Rect& rect);
    [[nodiscard]] int GetMinCellSize() const { return m_minCell; }
    // Null until Init; every operation below does nothing without a root.
    [[nodiscard]] const CDBspNode* GetRoot() const { return m_root.get(); }

    // One entry each from the present bounds; null components are skipped.
    void AddComponent(CDComponent* component) override;
    void AddComponents(const Common::CCArray_T<CDComponent*>& components);
    void AddComponents(const Common::CCArray_T<SmartPtr<CDComponent>>& components);
    void RemoveComponent(CDComponent* component) override;
    // The port entries of the components (CollectPortRects), inserted together.
    void AddPorts(const Common::CCArray_T<SmartPtr<CDComponent>>& components);

    // Empties `results` and fills it with the components whose stored rectangle contains
    // the point when `tolerance` is 0 or less, else with those meeting the square of
    // half-side `tolerance` around it.
    void Find(Common::CCArray_T<CDComponent*>* results, int tolerance, int x, int y) const;

    // Appends (bounds, component) for every non-null component.
    static void CollectComponentRects(
        const Common::CCArray_T<CDComponent*>& components, Common::CCArray_T<CDBspRect>* entries);
    static void CollectComponentRects(
        const Common::CCArray_T<SmartPtr<CDComponent>>& components, Common::CCArray_T<CDBspRect>* entries);
    // Appends (bounds, port) for a symbol's centre port and then its own ports, and the
    // same for every descendant in child order; other components add only their
    // descendants' ports.
    static void CollectPortRects(CDComponent* component, Common::CCArray_T<CDBspRect>* entries);
    // Empties `collection` and appends every component of `results`.
    static void CopyResults(const BspResultSet& results, Common::CCArray_T<CDComponent*>* collection);

private:
    void Insert(Common::CCArray_T<CDBspRect> entries);

    int m_minCell = 2;
    std::unique_ptr<CDBspNode> m_root;
    // Each entry's rectangle as it was inserted, so that removal walks to exactly the
    // nodes holding its pieces whatever the component's bounds are by then.
    std::unordered_multimap<const CDComponent*, Common::Rect> m_inserted;
};
