#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDRgn.h"

using namespace Common;

namespace {

constexpr int kNotDone = 3;

// A facet of the inner component, which stays held while the call runs; empty when there
// is no inner component or it lacks the interface.
template <class I> class InnerFacet
{
public:
    InnerFacet(const CDSymbolComponent& symbol, const Guid& id)
        : m_inner(symbol.GetInnerComponent())
    {
        void* facet = nullptr;
        if (m_inner && m_inner->QueryGuid(id, &facet))
            m_facet = static_cast<I*>(facet);
    }
    explicit operator bool() const { return m_facet != nullptr; }
    I* operator->() const { return m_facet; }

private:
    SmartPtr<CDComponent> m_inner;
    I* m_facet = nullptr;
};

InnerFacet<IODVertices> Points(const CDSymbolComponent& symbol)
{
    return InnerFacet<IODVertices>(symbol, IID_IODPoints);
}

InnerFacet<IODVertices> Vertices(const CDSymbolComponent& symbol)
{
    return InnerFacet<IODVertices>(symbol, IID_IODVertices);
}

InnerFacet<IODCtrlHandles> CtrlHandles(const CDSymbolComponent& symbol)
{
    return InnerFacet<IODCtrlHandles>(symbol, IID_IODCtrlHandles);
}

} // namespace

void CDSymbolComponent::RecalcRegionQuietly()
{
    CDRgn region;
    RecalcRegion(&region, false);
}

void CDSymbolComponent::PlaceEndPortsAndRecalc()
{
    PlaceEndPorts();
    RecalcRegionQuietly();
}

void CDSymbolComponent::UpdateLinksFresh()
{
    CDConnectionMap map;
    UpdateConnectedLinks(&map);
}

void CDSymbolComponent::UpdateEndpointsNear(int index)
{
    const int count = GetVertexCount();
    if (count > 1 && (index == 1 || index == count - 2))
        UpdateShapeEndpoints();
    PlaceEndPorts();
}

int CDSymbolComponent::GetVertexCount() const
{
    const auto points = Points(*this);
    return points ? points->GetVertexCount() : 0;
}

int CDSymbolComponent::GetVertices(std::vector<QPoint>* points) const
{
    const auto inner = Points(*this);
    return inner ? inner->GetVertices(points) : 0;
}

int CDSymbolComponent::CopyVertices(QPoint* buffer) const
{
    const auto inner = Points(*this);
    return inner ? inner->CopyVertices(buffer) : 0;
}

void CDSymbolComponent::SetVertices(const std::vector<QPoint>& points)
{
    if (const auto inner = Points(*this))
        inner->SetVertices(points);
}

void CDSymbolComponent::SetVerticesFrom(const QPoint* buffer, int count)
{
    if (const auto inner = Points(*this))
        inner->SetVerticesFrom(buffer, count);
}

QPoint CDSymbolComponent::GetVertex(int index) const
{
    const auto inner = Vertices(*this);
    return inner ? inner->GetVertex(index) : QPoint();
}

QPoint CDSymbolComponent::SetVertex(int index, QPoint world)
{
    const auto inner = Vertices(*this);
    return inner ? inner->SetVertex(index, world) : QPoint();
}

void CDSymbolComponent::AddVertex(QPoint world)
{
    if (const auto inner = Vertices(*this))
        inner->AddVertex(world);
}

void CDSymbolComponent::InsertVertex(int index, QPoint world)
{
    const auto inner = Vertices(*this);
    if (!inner)
        return;
    inner->InsertVertex(index, world);
    PlaceEndPortsAndRecalc();
    UpdateLinksFresh();
}

QPoint CDSymbolComponent::DeleteVertex(int index)
{
    const auto inner = Vertices(*this);
    if (!inner)
        return {};
    const QPoint removed = inner->DeleteVertex(index);
    UpdateShapeEndpoints();
    PlaceEndPortsAndRecalc();
    UpdateLinksFresh();
    return removed;
}

int CDSymbolComponent::MoveVertex(int index, int dx, int dy)
{
    const auto inner = Vertices(*this);
    const int result = inner ? inner->MoveVertex(index, dx, dy) : kNotDone;
    if (result != kNotDone)
        PlaceEndPortsAndRecalc();
    return result;
}

int CDSymbolComponent::SetVertexAt(int index, int dx, int dy)
{
    const auto inner = Vertices(*this);
    const int result = inner ? inner->SetVertexAt(index, dx, dy) : kNotDone;
    if (result != kNotDone)
        UpdateEndpointsNear(index);
    return result;
}

int CDSymbolComponent::MoveCtrlPoint(int index, int dx, int dy)
{
    const auto inner = Vertices(*this);
    const int result = inner ? inner->MoveCtrlPoint(index, dx, dy) : kNotDone;
    if (result != kNotDone) {
        PlaceEndPorts();
        UpdateRegion();
        UpdateLinksFresh();
    }
    return result;
}

int CDSymbolComponent::SetCtrlPointAt(int index, int dx, int dy)
{
    const auto inner = Vertices(*this);
    const int result = inner ? inner->SetCtrlPointAt(index, dx, dy) : kNotDone;
    if (result != kNotDone)
        UpdateEndpointsNear(index);
    return result;
}

int CDSymbolComponent::GetCtrlHandleCount() const
{
    const auto inner = CtrlHandles(*this);
    return inner ? inner->GetCtrlHandleCount() : 0;
}

int CDSymbolComponent::GetCtrlHandles(std::vector<QPoint>* points) const
{
    const auto inner = CtrlHandles(*this);
    return inner ? inner->GetCtrlHandles(points) : 0;
}

int CDSymbolComponent::CopyCtrlHandles(QPoint* buffer) const
{
    const auto inner = CtrlHandles(*this);
    return inner ? inner->CopyCtrlHandles(buffer) : 0;
}

void CDSymbolComponent::SetCtrlHandles(const std::vector<QPoint>& points)
{
    if (const auto inner = CtrlHandles(*this))
        inner->SetCtrlHandles(points);
}

void CDSymbolComponent::SetCtrlHandlesFrom(const QPoint* buffer, int count)
{
    if (const auto inner = CtrlHandles(*this))
        inner->SetCtrlHandlesFrom(buffer, count);
}
