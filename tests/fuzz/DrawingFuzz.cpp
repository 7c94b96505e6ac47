// Feeds arbitrary bytes to the drawing record reader, into a drawing that already holds
// something. Every input must either replace the drawing or raise ArchiveException and
// leave it as it was. A drawing it takes must stand what the preview does with one:
// every component painted in each pass, the drawing pointed at and queried over its
// canvas, written and read back whole. Never a crash, a leak or an allocation without
// bound.
#include "program/DiagramClasses.h"

#include "diagram/model/CDModel.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/core/CGraphicsContext.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using platform::Archive;
using platform::ArchiveException;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Line widths and text measure on a screen; the offscreen one will do.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    // A record may name any class the program has.
    (void)DiagramClasses();
    return 0;
}

namespace {

void PaintInEveryPass(CDModel& model)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    for (int i = 0; i < model.GetChildCount(); ++i) {
        CDComponent* child = model.GetChild(i);
        child->DrawShadow(&context);
        child->Draw(&context);
        child->DrawTracking(&context);
        child->DrawPlain(&context);
    }
}

// A grid of points over the canvas and the middle of every component, as the pointer
// and a rubber band ask.
void PointAt(const CDModel& model)
{
    const Common::Rect canvas = model.GetBounds();
    CDModel::Collection inside;
    (void)model.ComponentsInRect(&inside, canvas);
    const auto at = [](int from, int to, int step) { return int(from + (qint64(to) - from) * step / 4); };
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            CDModel::Collection hits;
            (void)model.HitTest(&hits, { at(canvas.left, canvas.right, i), at(canvas.top, canvas.bottom, j) }, 2);
        }
    }
    for (int i = 0; i < model.GetChildCount(); ++i) {
        const Common::Rect bounds = model.GetChild(i)->GetBounds();
        CDModel::Collection hits;
        (void)model.HitTest(&hits, { at(bounds.left, bounds.right, 2), at(bounds.top, bounds.bottom, 2) }, 2);
    }
}

QByteArray Written(CDModel& model)
{
    QByteArray bytes;
    Archive archive(&bytes, Archive::Mode::Store);
    model.Serialize(archive);
    return bytes;
}

// What the program writes it reads, with as many components as it wrote.
void ExpectReadBack(CDModel& model)
{
    const SmartPtr<CDModel> again(new CDModel);
    const QByteArray written = Written(model);
    try {
        Archive archive(written);
        again->Serialize(archive);
    } catch (const ArchiveException&) {
        std::abort();
    }
    if (again->GetChildCount() != model.GetChildCount())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, 200, 100);
    const SmartPtr<CDComponent> kept(new CDRectComponent);
    kept->Create({ 10, 10, 50, 50 });
    model->AppendChild(kept.Get());
    CDComponent* background = model->GetBackground();

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Archive archive(bytes);
    try {
        model->Serialize(archive);
    } catch (const ArchiveException&) {
        // A refused record leaves the drawing untouched.
        if (model->GetChildCount() != 1 || model->GetChild(0) != kept.Get() || model->GetBackground() != background)
            std::abort();
        return 0;
    }
    PaintInEveryPass(*model);
    PointAt(*model);
    ExpectReadBack(*model);
    return 0;
}
