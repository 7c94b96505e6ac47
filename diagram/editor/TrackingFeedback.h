#pragma once

#include <QPoint>

#include <vector>

class CDComponent;
class CDViewport;

// The outlines a gesture shows while a shape is drawn or a rectangle dragged. Each routine
// takes the device point the outline goes to, reports the tracked rectangle and moves the
// ruler guides, then toggles its outline on the view's overlay: called again with the same
// point and gesture fields, it takes the outline away. The caller keeps that point (the
// rubber-band point) to erase with. Lines whose points all coincide draw nothing. `pressPoint` is in device pixels, `anchor` and
// `vertices` in logical units. UI thread only.

// The rectangle from the press point to the point, both corners included: solid in the
// rectangle, text box and custom tool drags (states 12, 15 and 37), dotted otherwise. In
// the marquee (state 2) the point stays inside `ctrlRectComponent` when one is given,
// elsewhere inside the canvas.
void DrawRubberBand(
    CDViewport& view, QPoint pressPoint, QPoint anchor, QPoint point, int state, const CDComponent* ctrlRectComponent);
// The ellipse inside that rectangle, the point kept inside the canvas.
void DrawEllipseFeedback(CDViewport& view, QPoint pressPoint, QPoint anchor, QPoint point);
// The line from the press point to the point, kept inside the canvas.
void DrawLineFeedback(CDViewport& view, QPoint pressPoint, QPoint anchor, QPoint point);
// The vertices placed so far and on to the point. The point and the last vertex are kept
// inside the canvas (the vertex in place). Draws nothing before the first vertex.
void DrawPolylineFeedback(CDViewport& view, std::vector<QPoint>& vertices, QPoint point);
// As the polyline, closed back to the first vertex once two are placed.
void DrawPolygonFeedback(CDViewport& view, std::vector<QPoint>& vertices, QPoint point);
// As the polyline, with the whole Bezier segments of the vertices dotted over it.
void DrawCurveFeedback(CDViewport& view, std::vector<QPoint>& vertices, QPoint point);
