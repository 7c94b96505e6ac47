#include "diagram/components/CDBspTree.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

using Common::CCArray_T;
using Common::Rect;

namespace {

CDComponent* ComponentOf(CDComponent* component)
{
    return component;
}

CDComponent* ComponentOf(const SmartPtr<CDComponent>& component)
{
    return component.Get();
}

template <class Element> void CollectRects(const CCArray_T<Element>& components, CCArray_T<CDBspRect>* entries)
{
    for (const Element& element : components.Items()) {
        if (CDComponent* component = ComponentOf(element))
            entries->Add({ component->GetBounds(), component });
    }
}

} // namespace

CDBspTree::CDBspTree() = default;

CDBspTree::~CDBspTree() = default;

int CDBspTree::Init(float percent, const Rect& rect)
{
    Rect area = rect;
    NormalizeRect(&area);
    const double scale = double(percent) / 100;
    const int fromWidth = Common::SaturatingRound((double(area.right) - area.left) * scale);
    const int fromHeight = Common::SaturatingRound((double(area.bottom) - area.top) * scale);
    const int cell = std::min(fromWidth, fromHeight);
    m_minCell = cell < 3 ? 2 : cell;
    m_inserted.clear();
    m_root = std::make_unique<CDBspNode>(area);
    return 1;
}

void CDBspTree::AddComponent(CDComponent* component)
{
    if (!m_root || component == nullptr)
        return;
    CCArray_T<CDBspRect> entries;
    entries.Add({ component->GetBounds(), component });
    Insert(std::move(entries));
}

void CDBspTree::AddComponents(const CCArray_T<CDComponent*>& components)
{
    if (!m_root)
        return;
    CCArray_T<CDBspRect> entries;
    CollectComponentRects(components, &entries);
    Insert(std::move(entries));
}

void CDBspTree::AddPorts(const CCArray_T<SmartPtr<CDComponent>>& components)
{
    if (!m_root)
        return;
    CCArray_T<CDBspRect> entries;
    for (const SmartPtr<CDComponent>& component : components.Items())
        CollectPortRects(component.Get(), &entries);
    Insert(std::move(entries));
}

void CDBspTree::CollectPortRects(CDComponent* component, CCArray_T<CDBspRect>* entries)
{
    if (component == nullptr)
        return;
    if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(component)) {
        if (CDCirclePort* center = symbol->GetCenterPort())
            entries->Add({ center->GetBounds(), center });
        for (const SmartPtr<CDPortComponent>& port : symbol->GetOwnPorts().Items())
            entries->Add({ port->GetBounds(), port.Get() });
    }
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        CollectPortRects(child.Get(), entries);
}

void CDBspTree::AddComponents(const CCArray_T<SmartPtr<CDComponent>>& components)
{
    if (!m_root)
        return;
    CCArray_T<CDBspRect> entries;
    CollectComponentRects(components, &entries);
    Insert(std::move(entries));
}

void CDBspTree::Insert(CCArray_T<CDBspRect> entries)
{
    for (const CDBspRect& entry : entries.Items())
        m_inserted.emplace(entry.component, entry.rect);
    m_root->Insert(std::move(entries), m_minCell);
}

void CDBspTree::RemoveComponent(CDComponent* component)
{
    if (!m_root)
        return;
    const auto [first, last] = m_inserted.equal_range(component);
    for (auto it = first; it != last; ++it)
        m_root->Remove(it->second, component);
    m_inserted.erase(first, last);
}

void CDBspTree::Find(CCArray_T<CDComponent*>* results, int tolerance, int x, int y) const
{
    if (!m_root)
        return;
    BspResultSet found;
    if (tolerance > 0) {
        m_root->QueryRect(&found,
            { Common::SaturatingNarrow(qint64(x) - tolerance), Common::SaturatingNarrow(qint64(y) - tolerance), Common::SaturatingNarrow(qint64(x) + tolerance),
                Common::SaturatingNarrow(qint64(y) + tolerance) });
    } else {
        m_root->QueryPoint(&found, x, y);
    }
    CopyResults(found, results);
}

void CDBspTree::CollectComponentRects(const CCArray_T<CDComponent*>& components, CCArray_T<CDBspRect>* entries)
{
    CollectRects(components, entries);
}

void CDBspTree::CollectComponentRects(const CCArray_T<SmartPtr<CDComponent>>& components, CCArray_T<CDBspRect>* entries)
{
    CollectRects(components, entries);
}

void CDBspTree::CopyResults(const BspResultSet& results, CCArray_T<CDComponent*>* collection)
{
    collection->RemoveAll();
    for (CDComponent* component : results)
        collection->Add(component);
}
