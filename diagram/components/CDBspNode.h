#pragma once

#include "diagram/components/CDBspRect.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"

#include <memory>
#include <unordered_set>
#include <utility>

class CDComponent;

// The components a query found, each once, in no particular order.
using BspResultSet = std::unordered_set<CDComponent*>;

// Where a rectangle lies against a node's split line, by its two coordinates along the
// split axis: both on the line, both at most on it, both at least on it with one beyond,
// or one on each side.
enum class BspSide { OnLine = 0, Low = 1, High = 2, Straddling = 3 };

// One cell of the spatial index: its rectangle, the entries kept at it, and the halves
// before and after its split line, each made when an entry first goes there. Entries
// travel down to cells whose sides are both below the minimum cell, cut at every line
// they cross; only entries with no extent lying on a line stay in inner nodes. Owned by
// its parent, the root by the tree; it owns its children. UI thread only.
class CDBspNode
{
public:
    explicit CDBspNode(const Common::Rect& rect);
    ~CDBspNode();
    CDBspNode(const CDBspNode&) = delete;
    CDBspNode& operator=(const CDBspNode&) = delete;

    [[nodiscard]] const Common::Rect& GetRect() const { return m_rect; }
    // A node narrower than it is high splits at a horizontal line (a y), any other at a
    // vertical one (an x), through its middle by integer division.
    [[nodiscard]] bool SplitsHorizontally() const { return m_horizontal; }
    [[nodiscard]] int GetSplitLine() const { return m_line; }
    [[nodiscard]] BspSide Classify(const Common::Rect& rect) const;
    // The part of `rect` up to the line and the part from it on, along the split axis;
    // each keeps the rectangle's orientation, normalised or not.
    [[nodiscard]] std::pair<Common::Rect, Common::Rect> SplitRect(const Common::Rect& rect) const;

    void Insert(Common::CCArray_T<CDBspRect> entries, int minCell);
    // Deletes every entry of `component` in the nodes that `rect`, as it was inserted,
    // reached, and the children left with neither entries nor children.
    void Remove(const Common::Rect& rect, const CDComponent* component);

    // Adds the components whose stored rectangle contains the point, edges included.
    void QueryPoint(BspResultSet* results, int x, int y) const;
    // Adds the components whose bounds, united with their text bounds, meet the rectangle
    // (any order of corners), edges included.
    void QueryRect(BspResultSet* results, const Common::Rect& rect) const;
    // Adds the components whose bounds, united with their text bounds, lie inside the
    // rectangle (any order of corners), edges included.
    void QueryEnclosed(BspResultSet* results, const Common::Rect& rect) const;

    [[nodiscard]] const Common::CCArray_T<CDBspRect>& GetEntries() const { return m_entries; }
    [[nodiscard]] const CDBspNode* GetLowChild() const { return m_low.get(); }
    [[nodiscard]] const CDBspNode* GetHighChild() const { return m_high.get(); }

private:
    using Accept = bool (*)(const Common::Rect& bounds, const Common::Rect& area);

    // `area` is normalised.
    void QueryArea(BspResultSet* results, const Common::Rect& area, Accept accept) const;
    CDBspNode& Child(std::unique_ptr<CDBspNode>& child, bool low);
    void RemoveFrom(std::unique_ptr<CDBspNode>& child, const Common::Rect& rect, const CDComponent* component);

    Common::Rect m_rect;
    bool m_horizontal;
    int m_line;
    Common::CCArray_T<CDBspRect> m_entries;
    std::unique_ptr<CDBspNode> m_low;
    std::unique_ptr<CDBspNode> m_high;
};
