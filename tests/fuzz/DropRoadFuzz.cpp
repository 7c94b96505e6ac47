// Feeds arbitrary bytes down the whole road of a drop onto an editor view: the first byte
// picks what the drop offers (the drawing stream, text, SVG or PNG), the rest is the data.
// Qt's drag events reach the view; whatever is taken is inserted, painted, written to a
// stream and read back, then undone. Every input must leave the drawing as it was after
// the undo, give a stream that reads back whole, and neither crash nor touch memory it
// should not (the sanitizers watch).
#include "diagram/editor/CDController.h"
#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/DrawingStream.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Road
{
    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDViewport> view;
    CDController* editor = nullptr;
    SmartPtr<CDComponent> kept { new CDRectComponent };
};

Road* s_road = nullptr;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "drop road: %s\n", what);
    std::abort();
}

void Paint(CDViewport& view)
{
    QImage image(400, 300, QImage::Format_RGB32);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    view.PrepareDC(&context);
    view.Draw(&context, view.GetVisibleLogicalRect());
}

std::unique_ptr<QMimeData> Offer(std::uint8_t kind, const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    switch (kind % 4) {
    case 0:
        data->setData(kDrawingMimeType, bytes);
        break;
    case 1:
        data->setText(QString::fromUtf8(bytes));
        break;
    case 2:
        data->setData(kSvgMimeType, bytes);
        break;
    default:
        data->setData(kPngMimeType, bytes);
        break;
    }
    return data;
}

// The drawing's components written as a stream must read back as as many of the same classes.
void CheckReadsBack(const CDModel& model)
{
    Common::CCArray_T<CDComponent*> all;
    for (int i = 0; i < model.GetChildCount(); ++i)
        all.Add(model.GetChild(i));
    const QByteArray stream = WriteDrawingStream({ 0, 0 }, all, StreamDependents::None);
    DrawingStreamContents read;
    try {
        read = ReadDrawingStream(stream);
    } catch (const platform::ArchiveException&) {
        Fail("the drawing's own stream does not read back");
    }
    if (read.components.GetSize() != all.GetSize())
        Fail("the stream read back holds another number of components");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    CDViewport::SetControllerFactory([](CDViewport& view) { return new CDController(view); });
    static Road road;
    road.model->NewDrawing(false, 0, 0, 816, 1056);
    road.kept->Create({ 100, 100, 140, 130 });
    road.model->AppendChild(road.kept.Get());
    road.view = std::make_unique<CDViewport>();
    road.view->SetModel(road.model.Get());
    if (!road.view->Create(road.view.get(), nullptr))
        Fail("no view");
    road.view->resize(400, 300);
    road.view->SetViewportRect({ 0, 0, 400, 300 });
    road.view->OnInitialUpdate();
    road.editor = dynamic_cast<CDController*>(road.view->GetController());
    if (road.editor == nullptr || road.editor->GetDropTarget() == nullptr)
        Fail("no editor with a drop target");
    road.editor->SetMetafileEnabled(1);
    road.editor->SetTextPasteEnabled(1);
    s_road = &road;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Road& road = *s_road;
    const std::unique_ptr<QMimeData> offered
        = Offer(data[0], QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

    QDragEnterEvent enter(QPoint(130, 140), kCopyOrMove, offered.get(), Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(road.view.get(), &enter);
    bool inserted = false;
    if (enter.isAccepted()) {
        QDragMoveEvent over(QPoint(300, 250), kCopyOrMove, offered.get(), Qt::LeftButton, Qt::ControlModifier);
        QCoreApplication::sendEvent(road.view.get(), &over);
        QDropEvent drop(QPointF(300, 250), kCopyOrMove, offered.get(), Qt::LeftButton, Qt::ControlModifier);
        QCoreApplication::sendEvent(road.view.get(), &drop);
        inserted = drop.isAccepted();
    } else {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(road.view.get(), &leave);
    }
    if (inserted != (road.model->GetChildCount() > 1))
        Fail("the drop's answer and the drawing disagree");
    const Common::Rect canvas = road.model->GetBounds();
    for (int i = 1; i < road.model->GetChildCount(); ++i) {
        const Common::Rect bounds = road.model->GetChild(i)->GetBounds();
        if (bounds.left < canvas.left || bounds.top < canvas.top || bounds.right > canvas.right
            || bounds.bottom > canvas.bottom)
            Fail("a dropped component lies outside the canvas");
    }
    Paint(*road.view);
    CheckReadsBack(*road.model);
    if (inserted && !road.editor->UndoCommand())
        Fail("the drop does not undo");
    if (road.model->GetChildCount() != 1 || road.model->GetChild(0) != road.kept.Get())
        Fail("the undo does not give the drawing back");
    Paint(*road.view);
    return 0;
}
