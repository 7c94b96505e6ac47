#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDRgn.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <memory>

namespace componenttest {

namespace detail {

// Every pass a view and its trackers draw a component with.
inline void PaintInEveryPass(CDComponent& component)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    component.DrawShadow(&context);
    component.Draw(&context);
    component.DrawTracking(&context);
    component.DrawPlain(&context);
}

// What the pointer asks of a drawing: the hits and the text target at the corners and the
// middle of a component.
inline void PointAt(CDComponent& drawing, const CDComponent& component)
{
    const Common::Rect b = component.GetBounds();
    const QPoint middle(int((qint64(b.left) + b.right) / 2), int((qint64(b.top) + b.bottom) / 2));
    for (const QPoint point : { QPoint(b.left, b.top), middle, QPoint(b.right, b.bottom) }) {
        Common::CCArray_T<CDComponent*> hits;
        (void)drawing.CollectHits(point, &hits, 2);
        (void)drawing.HitTestChild(nullptr, point);
    }
}

// Takes a component into the drawing as a paste does, then draws (in every pass or the
// normal one), points at and drags it (a tracker restores its saved place at every step).
inline void Use(CDComponent& drawing, CDComponent* component, bool everyPass)
{
    drawing.AppendChild(component);
    CDRgn region;
    component->RecalcRegion(&region, false);
    CDRgn outline;
    component->GetRegionCopy(&outline);
    if (everyPass) {
        PaintInEveryPass(*component);
    } else {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        component->Draw(&context);
    }
    PointAt(drawing, *component);
    const std::unique_ptr<CDComponentPosition> position = component->SavePosition();
    component->Translate(7, -3);
    component->RestorePosition(position.get());
}

} // namespace detail

// Mutations of a record that ReadAndUse runs through, so that a run stays short.
inline constexpr int kUseRounds = 600;

// Reads one component record and uses what was read as the editor uses a paste or a drop:
// appended to a drawing with its region built, painted in every pass, hit-tested, dragged,
// cloned (the clone used the same way, painted in the normal pass), written and read back,
// taken out of the drawing and freed. Only the first read may raise the archive error;
// whatever it accepted must stand all the rest (run under the sanitizers). For
// `diagramtest::FuzzRecord`.
inline void ReadAndUse(const QByteArray& record)
{
    const SmartPtr<CDComponent> read = LoadComponent(record);
    if (!read)
        return;
    const SmartPtr<TestModel> drawing(new TestModel);
    detail::Use(*drawing, read.Get(), true);
    const SmartPtr<CDComponent> clone(read->Clone());
    ASSERT_TRUE(clone);
    detail::Use(*drawing, clone.Get(), false);

    const QByteArray written = diagramtest::Store(*read);
    try {
        const SmartPtr<CDComponent> again = LoadComponent(written);
        ASSERT_TRUE(again);
        detail::Use(*drawing, again.Get(), false);
    } catch (const platform::ArchiveException& error) {
        ADD_FAILURE() << "a component read cannot be read back from what it writes: " << error.what();
    }
    drawing->RemoveAllChildren();
}

} // namespace componenttest
