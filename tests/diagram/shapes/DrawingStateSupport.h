#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/Rect.h"

#include "tests/diagram/commands/CommandTestSupport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shapestest {

namespace detail {

inline void DescribeShapes(commandtest::Drawing& drawing, CDComponent& component, QStringList* lines)
{
    QString line = drawing.Label(&component) + " h";
    if (auto* handles = Common::QueryFacet<IODCtrlHandles>(&component)) {
        std::vector<QPoint> points;
        handles->GetCtrlHandles(&points);
        for (const QPoint p : points)
            line += QString("(%1,%2)").arg(p.x()).arg(p.y());
    }
    line += " region";
    for (const CDPolygonRgn& polygon : component.GetRegion().GetPolygons()) {
        line += " [";
        for (const QPoint p : polygon.GetPoints())
            line += QString("(%1,%2)").arg(p.x()).arg(p.y());
        line += "]";
    }
    *lines << line;
    for (const SmartPtr<CDComponent>& child : component.GetChildren().Items())
        DescribeShapes(drawing, *child, lines);
}

} // namespace detail

// The drawing's snapshot and what it leaves out that undo must give back as well: each
// component's control handles and hit region, and at every point of a `step` grid over
// the canvas which components the regions answer and which the index files there.
inline QString ShapesSnapshot(commandtest::Drawing& drawing, int step = 5)
{
    QStringList lines { drawing.Snapshot() };
    for (const SmartPtr<CDComponent>& child : drawing.model->GetChildren().Items())
        detail::DescribeShapes(drawing, *child, &lines);
    const Common::Rect canvas = drawing.model->GetBounds();
    for (int y = canvas.top; y <= canvas.bottom; y += step) {
        for (int x = canvas.left; x <= canvas.right; x += step) {
            CDModel::Collection hits;
            drawing.model->HitTest(&hits, { x, y }, 0);
            CDModel::Collection indexed;
            drawing.model->ComponentsInRect(&indexed, { x, y, x + 1, y + 1 });
            if (hits.IsEmpty() && indexed.IsEmpty())
                continue;
            QString line = QString("at (%1,%2) hit").arg(x).arg(y);
            for (const CDComponent* hit : hits.Items())
                line += " " + drawing.Label(hit);
            line += " indexed";
            for (const CDComponent* entry : indexed.Items())
                line += " " + drawing.Label(entry);
            lines << line;
        }
    }
    return lines.join(u'\n');
}

} // namespace shapestest
