// Copy and paste through the system clipboard, and the placement of pasted components.
#include "diagram/editor/CDController.h"

#include "diagram/editor/CDDropTarget.h"
#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/DrawingStream.h"
#include "diagram/editor/EditorCursors.h"
#include "diagram/editor/EditorStates.h"
#include "diagram/editor/PastePlacement.h"

#include "diagram/components/CDComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include "capture/image/CGDib.h"
#include "diagram/core/GraphicsContexts.h"
#include "platform/Archive.h"
#include "platform/WaitCursor.h"
#include "uikit/MessageBoxes.h"

#include <QBuffer>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>
#include <QThread>

#include <algorithm>

namespace {

const QString kUnreadableDataText = QStringLiteral("The data could not be read. Nothing was inserted.");

// The picture that travels beside the stream: the components as the view draws them,
// framed by what they cover, in logical units taken as screen pixels.
QByteArray SvgOfComponents(CDViewport& view, const CDController::Collection& components)
{
    const std::unique_ptr<Common::CMetafileGraphicsContext> recording = view.RenderComponentsToMetafile(components);
    if (!recording)
        return {};
    const QPicture picture = recording->TakePicture();
    const QRect frame = picture.boundingRect();
    if (frame.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(ScreenPixelsPerInch().width());
    svg.setSize(frame.size());
    svg.setViewBox(frame);
    {
        QPainter painter(&svg);
        painter.drawPicture(0, 0, picture);
    } // ends the document
    return bytes;
}

void AssertUiThread()
{
    Q_ASSERT(qGuiApp != nullptr && QThread::currentThread() == qGuiApp->thread());
}

} // namespace

QString CDController::GetClipboardFormatName() const
{
    return DrawingFormatName();
}

void CDController::CopyToClipboard(const Collection& components)
{
    AssertUiThread();
    if (components.IsEmpty())
        return;
    const QByteArray stream = WriteDrawingStream(m_anchor, components, StreamDependentsOfState(m_state));
    const QByteArray svg = m_metafileEnabled != 0 ? SvgOfComponents(m_view, components) : QByteArray();
    QGuiApplication::clipboard()->setMimeData(MakeDrawingMimeData(stream, svg).release());
}

CDController::PasteResult CDController::PasteFromClipboard(Common::CCArray_T<SmartPtr<CDComponent>>* target)
{
    AssertUiThread();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr)
        return PasteResult::Nothing;
    const OfferedData offered = ReadOfferedData(*data, m_textPasteEnabled != 0, m_metafileEnabled != 0);
    switch (offered.kind) {
    case OfferedKind::Drawing: {
        DrawingStreamContents contents;
        try {
            contents = ReadDrawingStream(offered.bytes, StreamSource::Clipboard);
        } catch (const platform::ArchiveException&) {
            return PasteResult::Unreadable;
        }
        DetachPastedComponents(&contents);
        for (const SmartPtr<CDComponent>& component : contents.components.Items())
            target->Add(component);
        return contents.components.IsEmpty() ? PasteResult::Nothing : PasteResult::Pasted;
    }
    case OfferedKind::Unreadable:
        return PasteResult::Unreadable;
    case OfferedKind::Text:
    case OfferedKind::Image:
    case OfferedKind::Svg: {
        const SmartPtr<CDComponent> made = CreateComponentOfData(offered);
        if (!made)
            return PasteResult::Nothing;
        target->Add(made);
        return PasteResult::Pasted;
    }
    case OfferedKind::None:
        break;
    }
    return PasteResult::Nothing;
}

SmartPtr<CDComponent> CDController::CreateComponentOfData(const OfferedData& offered)
{
    switch (offered.kind) {
    case OfferedKind::Text:
        return CreateTextBox(&offered.text, 0, 0, 0, 0);
    case OfferedKind::Image:
        return CreateImageComponent(Common::CGDib(offered.image));
    case OfferedKind::Svg:
        return CreateMetafileComponent(&offered.bytes, QString());
    case OfferedKind::None:
    case OfferedKind::Drawing:
    case OfferedKind::Unreadable:
        break;
    }
    return {};
}

void CDController::PlacePastedComponents(const Collection& components)
{
    CDModel* model = GetDrawing();
    if (model == nullptr || components.IsEmpty())
        return;
    const platform::WaitCursor wait;
    const Common::Rect placed = MovePastedComponents(*model, m_view.GetPasteAnchor(), components);
    const Common::Rect visible = m_view.GetVisibleLogicalRect();
    const int excessX = std::max(0, placed.right - visible.right);
    const int excessY = std::max(0, placed.bottom - visible.bottom);
    if (excessX != 0 || excessY != 0) {
        m_view.ScrollBy(excessX, excessY);
        m_view.Invalidate(false, true);
    }
    InsertCopies(components);
    m_view.SetPasteAnchor(NextPasteAnchor(m_view.GetPasteAnchor(), SnapSpacingInLogical()));
}

CDController::PasteResult CDController::PasteAtAnchor()
{
    Common::CCArray_T<SmartPtr<CDComponent>> pasted;
    const PasteResult result = PasteFromClipboard(&pasted);
    if (result == PasteResult::Unreadable)
        ShowErrorBox(kUnreadableDataText);
    if (result == PasteResult::Pasted) {
        for (const SmartPtr<CDComponent>& component : pasted.Items())
            KeepInsideCanvas(component.Get());
        PlacePastedComponents(ListComponents(pasted));
    }
    return result;
}

bool CDController::InsertCopies(const Collection& components)
{
    return GetDrawing() != nullptr && InsertComponents(components, 1) != nullptr;
}

void CDController::RegisterDropTarget()
{
    m_dropTarget = std::make_unique<CDDropTarget>(*this);
    m_dropTarget->Register(&m_view);
}

Qt::DropAction CDController::DoDragDrop(const Collection& components)
{
    AssertUiThread();
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return Qt::IgnoreAction;
    const int previous = SetState(STATE_MOVING);
    m_dragSet = components;
    const QByteArray stream = WriteDrawingStream(m_anchor, components, StreamDependents::Move);
    const QByteArray svg = m_metafileEnabled != 0 ? SvgOfComponents(m_view, components) : QByteArray();
    std::unique_ptr<QMimeData> data = MakeDrawingMimeData(stream, svg);
    model->SetDragActive(true);
    Qt::DropAction action = Qt::IgnoreAction;
    if (m_dragExecutor) {
        action = m_dragExecutor(std::move(data), Qt::CopyAction | Qt::MoveAction);
    } else {
        auto* drag = new QDrag(&m_view);
        drag->setMimeData(data.release());
        drag->setDragCursor(EditorCursor(11000).pixmap(), Qt::MoveAction);
        drag->setDragCursor(EditorCursor(11037).pixmap(), Qt::CopyAction);
        action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    }
    KillAutoScrollTimer();
    model->SetDragActive(false);
    if (action == Qt::MoveAction && !model->IsDroppedHere())
        DeleteComponents(m_dragSet);
    model->SetDroppedHere(false);
    m_dragSet.RemoveAll();
    SetState(previous);
    return action;
}
