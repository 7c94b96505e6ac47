#include "preview/CSwController.h"

#include "preview/CSwViewport.h"
#include "preview/PreviewCommandIds.h"
#include "preview/PreviewFrameLink.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorStates.h"

#include "diagram/model/CDModel.h"

#include "diagram/core/CDRuler.h"

#include "uikit/CAppPopupMenu.h"

#include "platform/CommandUpdate.h"
#include "platform/gdi/GdiTypes.h"

#include <QAction>
#include <QPointer>

#include <cmath>

using namespace Common;

namespace {

constexpr int kZoomToolCursor = 11002;
constexpr int kPanToolCursor = 11005;

struct MenuItem
{
    int id; // 0: a separator
    const char* text;
};

constexpr MenuItem kMenu467[] = {
    { ID_PREVIEW_APPLY, "&Apply" },
    { ID_PREVIEW_CANCEL, "&Cancel" },
    { 0, nullptr },
    { ID_PREVIEW_TOOL_ZOOM, "&Zoom Tool" },
    { ID_PREVIEW_TOOL_PAN, "&Pan Tool" },
    { 0, nullptr },
    { ID_PREVIEW_FIT_TO_WINDOW, "Fit to &Window" },
    { ID_PREVIEW_ZOOM_100, "Z&oom 100%" },
    { ID_PREVIEW_ZOOM_IN, "Zoom &In" },
    { ID_PREVIEW_ZOOM_OUT, "Zoom &Out" },
    { 0, nullptr },
    { ID_PREVIEW_FULLSCREEN, "&Fullscreen preview" },
};

} // namespace

CSwController::CSwController(CSwViewport& view)
    : CDController(view)
    , m_preview(view)
{ }

PreviewFrameLink* CSwController::Frame() const
{
    return dynamic_cast<PreviewFrameLink*>(m_preview.window());
}

void CSwController::UpdateCursorInfo(QPoint device)
{
    QString position;
    QString colour;
    CDModel* model = GetDrawing();
    if (device != QPoint(-1, -1) && model != nullptr) {
        const Rect canvas = model->GetBounds();
        QPoint logical = device;
        m_preview.DPtoLPPoints(&logical, 1);
        if (logical.x() >= canvas.left && logical.x() < canvas.right && logical.y() >= canvas.top
            && logical.y() < canvas.bottom) {
            const platform::gdi::COLORREF pixel = m_preview.GetPixel(device);
            colour = QStringLiteral("%1, %2, %3")
                         .arg(platform::gdi::GetRValue(pixel))
                         .arg(platform::gdi::GetGValue(pixel))
                         .arg(platform::gdi::GetBValue(pixel));
            if (const CDRuler* ruler = m_preview.GetRuler()) {
                CDMeasure x(ruler->GetDisplayUnit(), 0.0f);
                CDMeasure y(ruler->GetDisplayUnit(), 0.0f);
                ruler->LogicalToMeasure(logical.x(), x, false);
                ruler->LogicalToMeasure(logical.y(), y, true);
                // Pixels are whole, and halves go to the even neighbour.
                position = ruler->GetDisplayUnit() == CDMeasureUnit::Points
                    ? QStringLiteral("%1 x %2").arg(std::nearbyint(x.GetValue())).arg(std::nearbyint(y.GetValue()))
                    : QStringLiteral("%1 x %2").arg(x.GetValue(), 0, 'f', 2).arg(y.GetValue(), 0, 'f', 2);
            }
        }
    }
    if (PreviewFrameLink* frame = Frame()) {
        frame->SetPaneText(ID_PREVIEW_PANE_CURSOR, position);
        frame->SetPaneText(ID_PREVIEW_PANE_COLOR, colour);
    }
}

QMenu* CSwController::BuildContextMenu(QWidget* parent)
{
    auto* menu = new CAppPopupMenu(parent);
    for (const MenuItem& item : kMenu467) {
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setData(item.id);
    }
    return menu;
}

int CSwController::ShowContextMenu(int x, int y)
{
    QWidget* window = m_preview.window();
    QPointer<QMenu> menu = BuildContextMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        const int id = action->data().toInt();
        if (id == 0)
            continue;
        platform::CommandUpdate update(id);
        if (UpdatePreviewCommand(update))
            update.applyTo(action);
    }
    const QAction* chosen = menu->exec(QPoint(x, y));
    // The frame may be gone once the menu's loop has ended.
    if (chosen != nullptr && menu)
        if (PreviewFrameLink* frame = Frame())
            (void)frame->OnCommand(chosen->data().toInt());
    return 1;
}

bool CSwController::OnMessage(const WinMsg& message, LResult& result)
{
    if (message.message == WM_COMMAND && OnPreviewCommand(LoWord(message.wParam)))
        return true;
    // A right release in either tool only asks for the menu, which the release brings
    // by itself; the zoom tool does not zoom out here.
    if (message.message == WM_RBUTTONUP && (GetState() == STATE_ZOOM_TOOL || GetState() == STATE_PAN_TOOL))
        return true;
    return CDController::OnMessage(message, result);
}

void CSwController::SelectTool(int state, int cursorId)
{
    SetState(state);
    SetCursorById(cursorId);
}

bool CSwController::OnPreviewCommand(int commandId)
{
    switch (commandId) {
    case ID_PREVIEW_TOOL_SELECT:
        SelectTool(STATE_POINTER, IDC_ARROW);
        return true;
    case ID_PREVIEW_TOOL_PAN:
        SelectTool(STATE_PAN_TOOL, kPanToolCursor);
        return true;
    case ID_PREVIEW_TOOL_ZOOM:
        SelectTool(STATE_ZOOM_TOOL, kZoomToolCursor);
        return true;
    case ID_PREVIEW_FIT_TO_WINDOW: {
        CDModel* model = GetDrawing();
        if (model == nullptr)
            return true;
        Collection all;
        for (int i = 0; i < model->GetChildCount(); ++i)
            all.Add(model->GetChild(i));
        if (model->GetBackground() != nullptr)
            all.Add(model->GetBackground());
        m_preview.ZoomToComponents(all);
        m_preview.Invalidate(true, false);
        return true;
    }
    // The editor's own zoom commands serve the preview's.
    case ID_PREVIEW_ZOOM_100:
        return RunViewCommand(ID_DRAW_ZOOM_100);
    case ID_PREVIEW_ZOOM_IN:
        return RunViewCommand(ID_DRAW_ZOOM_IN);
    case ID_PREVIEW_ZOOM_OUT:
        return RunViewCommand(ID_DRAW_ZOOM_OUT);
    default:
        return false;
    }
}

bool CSwController::UpdatePreviewCommand(platform::CommandUpdate& update) const
{
    const int state = GetState();
    switch (update.commandId()) {
    case ID_PREVIEW_TOOL_PAN:
        update.enable();
        update.setCheck(state >= STATE_PAN_TOOL && state <= STATE_PAN_TOOL_DRAGGING ? 1 : 0);
        return true;
    case ID_PREVIEW_TOOL_ZOOM:
        update.enable();
        update.setCheck(state >= STATE_ZOOM_TOOL && state <= STATE_ZOOM_TOOL_RECT ? 1 : 0);
        return true;
    case ID_PREVIEW_FIT_TO_WINDOW: {
        const CDModel* model = GetDrawing();
        update.enable(model != nullptr && model->IsEditMode() != 0
            && (model->GetChildCount() > 0 || model->GetBackground() != nullptr));
        return true;
    }
    case ID_PREVIEW_ZOOM_100:
        update.enable(IsEnableRuleMet(EnableRule::NotZoom100));
        return true;
    case ID_PREVIEW_ZOOM_IN:
        update.enable(IsEnableRuleMet(EnableRule::CanZoomIn));
        return true;
    case ID_PREVIEW_ZOOM_OUT:
        update.enable(IsEnableRuleMet(EnableRule::CanZoomOut));
        return true;
    default:
        return false;
    }
}
