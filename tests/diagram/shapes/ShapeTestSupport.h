#pragma once

#include "diagram/components/CDComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include <QPaintDevice>
#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace shapestest {

// Draws the component in the normal pass on the device.
inline void DrawOn(QPaintDevice* device, CDComponent& component)
{
    platform::gdi::GdiDc dc(device);
    Common::CGraphicsContext context(&dc);
    component.Draw(&context);
}

inline void SetFillColor(CDComponent& component, quint32 colorRef)
{
    CDFillProperties fill;
    fill.SetFillColor(colorRef);
    component.SetProperty(fill);
}

// Layer flags 380 with bit 2, the locked layer, set or clear.
inline void SetLayerLocked(CDComponent& component, bool locked)
{
    component.SetIntValue(Common::PROP_LAYER_FLAGS, locked ? 7 : 3);
}

inline void SetReadOnly(CDComponent& component, bool readOnly)
{
    CDEditProperties edit;
    edit.SetFlag(1, readOnly ? 1 : 0);
    component.SetProperty(edit);
    component.UpdateRegion();
}

// The points a path passes through, in order: where it starts and where each line and
// curve element ends.
inline std::vector<QPointF> PathEnds(const QPainterPath& path)
{
    std::vector<QPointF> ends;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            i += 2; // two data elements: the second control point and the end
        ends.push_back(path.elementAt(i));
    }
    return ends;
}

} // namespace shapestest
