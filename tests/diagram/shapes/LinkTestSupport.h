#pragma once

#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/SymbolTestSupport.h"

#include <QPoint>

#include <vector>

namespace linktest {

// A symbol whose body is `box`, with one circle port at `port`; a perimeter port, which
// links meet on the box's outline, when `perimeter` is set.
inline CDSymbolComponent* BoxSymbol(const Common::Rect& box, QPoint port, bool perimeter = false)
{
    CDSymbolComponent* symbol = componenttest::SymbolWithPorts({ port });
    symbol->AppendChild(new componenttest::BoxComponent(box.left, box.top, box.right, box.bottom));
    componenttest::PortOf(*symbol, 0)->SetAttachAtPerimeter(perimeter ? 1 : 0);
    CDRgn region;
    symbol->RecalcRegion(&region, false);
    return symbol;
}

// A link shape of kind `Shape` on the points, ready to be handed to a link.
template <class Shape> SmartPtr<Shape> MakeShape(const std::vector<QPoint>& points)
{
    SmartPtr<Shape> shape(new Shape());
    shape->SetPoints(points);
    return shape;
}

// A link in `parent` between the two ports (either may be null), drawn with `shape` when
// one is given, else with a line link shape.
inline CDLinkComponent* LinkBetween(
    CDComponent& parent, CDPortComponent* source, CDPortComponent* target, IODLinkShape* shape = nullptr)
{
    auto* link = new CDLinkComponent();
    parent.AppendChild(link);
    if (shape != nullptr)
        link->SetLinkShape(shape);
    link->CreateBetweenPorts(source, target);
    return link;
}

// Moves the symbol and lets everything joined to it follow, as the editor does after a
// drag.
inline void MoveSymbol(CDSymbolComponent& symbol, int dx, int dy)
{
    symbol.Translate(dx, dy);
    symbol.SendConnectionEventAll(IODConnectionEvent::Moved, 1);
    CDConnectionMap map;
    map.AddSymbolConnections(&symbol);
    symbol.UpdateConnectedLinks(&map);
}

inline std::vector<QPoint> WorldVertices(const IODVertices& shape)
{
    std::vector<QPoint> points;
    for (int i = 0; i < shape.GetVertexCount(); ++i)
        points.push_back(shape.GetVertex(i));
    return points;
}

inline int PortFreeFlag(const CDPortComponent& port)
{
    int free = -1;
    port.GetIntValue(Common::PROP_PORT_FREE, &free);
    return free;
}

} // namespace linktest
