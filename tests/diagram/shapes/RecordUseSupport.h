#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRgn.h"

#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

#include "platform/Archive.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

namespace shapestest {

namespace detail {

inline void DrawInPasses(CDComponent& component, QImage* image)
{
    DrawOn(image, component);
    component.SetTrackingFlag(true);
    DrawOn(image, component);
    component.SetTrackingFlag(false);
}

} // namespace detail

// Reads one component record and uses what was read as a paste or drop would: put into a
// parent with its region built (the parent is not told: the drawing model sums its
// children its own way), hit-tested, drawn in the normal and tracking
// passes, cloned and drawn, written and read back. Only the first read may raise the
// archive error; whatever it accepted must stand all the rest (run under the sanitizers,
// each input in bounded time and memory). For `FuzzRecord`.
inline void ReadAndUse(const QByteArray& record)
{
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    if (!read)
        return;
    const SmartPtr<CDComponent> parent(new CDComponent());
    parent->AppendChild(read.Get());
    CDRgn region;
    read->RecalcRegion(&region, false);
    const Common::Rect bounds = read->GetBounds();
    (void)read->GetRegion().HitTest(bounds.left, bounds.top, 2);
    (void)read->GetRegion().HitTest(int((qint64(bounds.left) + bounds.right) / 2),
        int((qint64(bounds.top) + bounds.bottom) / 2), 0);
    CDRgn copy;
    read->GetRegionCopy(&copy);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    detail::DrawInPasses(*read, &image);

    const SmartPtr<CDComponent> clone(read->Clone());
    ASSERT_TRUE(clone);
    clone->RecalcRegion(&region, false);
    detail::DrawInPasses(*clone, &image);

    const QByteArray written = diagramtest::Store(*read);
    try {
        const SmartPtr<CDComponent> again = componenttest::LoadComponent(written);
        EXPECT_TRUE(again);
    } catch (const platform::ArchiveException&) {
        ADD_FAILURE() << "a component read cannot be read back from what it writes";
    }
}

} // namespace shapestest
