// In-place editing of texts and control-rectangle mode.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditPermissions.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/TextEditView.h"
#include "diagram/model/CDModel.h"
#include "diagram/model/MvcVisualPart.h"
#include "diagram/view/CDViewport.h"

using namespace Common;
using namespace editpermissions;

namespace {

constexpr int kFullZoom = 100;

// The editor is made by the controller and placed on the view's window at its zoom.
class ControllerTextEditView : public TextEditView
{
public:
    ControllerTextEditView(CDController& controller, CDViewport& view)
        : m_controller(controller)
        , m_view(view)
    { }

    CDTextCompEdit* CreateTextEditor(CDComponent* component) override
    {
        return m_controller.CreateTextEditor(component);
    }
    [[nodiscard]] QWidget* GetWnd() const override { return m_view.GetWnd(); }
    [[nodiscard]] QSize GetZoom() const override { return { m_view.GetZoom().x, m_view.GetZoom().y }; }

private:
    CDController& m_controller;
    CDViewport& m_view;
};

} // namespace

CDTextCompEdit* CDController::CreateTextEditor(CMvcVisualComponent* component)
{
    auto* owner = dynamic_cast<CDComponent*>(component);
    return owner != nullptr ? new CDTextCompEdit(owner) : nullptr;
}

bool CDController::BeginTextEdit(WParam, int x, int y)
{
    CDModel* model = GetDrawing();
    if (!IsEditMode())
        return false;
    QPoint logical(x, y);
    m_view.DPtoLPPoints(&logical, 1);
    CDComponent* component = m_view.HitTestComponent(logical);
    if (component == nullptr && m_selection.GetSize() > 0)
        component = m_selection[0];
    if (component == nullptr || IsReadOnly(component) || IsReadOnly(model))
        return false;
    CDComponent* text = component->HitTestChild(&m_view, logical);
    if (text == nullptr || text->IsEditingText() || IsReadOnly(text) || text == m_textEditComponent.Get())
        return false;

    EndTextEdit();
    m_textEditComponent = text;
    if (m_textEditView == nullptr)
        m_textEditView = std::make_unique<ControllerTextEditView>(*this, m_view);
    if (!text->CreateEditWindow(m_textEditView.get()))
        return false;

    if (m_view.GetZoom().y < kFullZoom) {
        const Rect bounds = component->GetBounds();
        QPoint centre((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        m_view.LPtoDPPoints(&centre, 1);
        m_savedZoom = m_view.GetZoom().y;
        m_view.ZoomAbout(kFullZoom, centre);
        UpdateTextEditor();
        m_view.Invalidate(true, false);
    } else {
        m_view.Invalidate(false, true);
    }
    return true;
}

void CDController::EndTextEdit()
{
    const SmartPtr<CDComponent> text = m_textEditComponent;
    if (text.Get() == nullptr)
        return;
    Collection edited;
    edited.Add(text.Get());
    m_view.InvalidateComponents(edited);
    // A component whose editor never came has no typed text to store, and one taken out
    // of the drawing meanwhile no place to store it.
    CDModel* model = GetDrawing();
    const bool keepsTyped = text->GetEditWindow() != nullptr && model != nullptr && model->Contains(text.Get());
    const QString typed = text->GetEditText();
    text->DestroyEditWindow();
    m_textEditComponent = nullptr;
    if (keepsTyped)
        SetText(edited, typed);
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);

    if (m_savedZoom < kFullZoom) {
        m_view.ZoomAbout(std::exchange(m_savedZoom, kFullZoom), { CDViewport::kCentre, CDViewport::kCentre });
        UpdateTextEditor();
        m_view.Invalidate(true, false);
    } else if (text->GetParent() != GetDrawing()) {
        m_view.Invalidate(false, true);
    }
}

void CDController::UpdateTextEditor()
{
    if (CDComponent* text = m_textEditComponent.Get())
        text->UpdateEditWindow(m_textEditView.get());
}

bool CDController::OnEditorMessage(const WinMsg& message)
{
    CDComponent* text = m_textEditComponent.Get();
    if (message.message == WM_NOTIFY && message.wParam == WParam(IDC_TEXT_EDITOR)) {
        if (message.lParam == CDTextCompEdit::kNotifyEnter || message.lParam == CDTextCompEdit::kNotifyEscape)
            EndTextEdit();
        return true;
    }
    if (message.message != WM_COMMAND || LoWord(message.wParam) != IDC_TEXT_EDITOR
        || HiWord(message.wParam) != EN_CHANGE)
        return false;
    if (text == nullptr)
        return true;
    {
        MvcVisualPart::DC context(m_view, MvcVisualPart::DC::kApplyMapping);
        text->AutoSizeToText(&context);
    }
    // The text, and what shows it or hangs on it: its symbol with the far ends of that
    // symbol's connections, a label's owner.
    Collection invalid;
    invalid.Add(text);
    if (auto* symbol = dynamic_cast<CDSymbolComponent*>(text->GetParent())) {
        invalid.Add(symbol);
        CCArray_T<CDConnection*> connections;
        symbol->GetConnections(&connections);
        for (CDConnection* connection : connections.Items()) {
            CDPortComponent* far = symbol->GetRemoteEnd(connection);
            CDComponent* farSymbol = far != nullptr ? far->GetOwner() : nullptr;
            if (farSymbol != nullptr && invalid.Find(farSymbol) < 0)
                invalid.Add(farSymbol);
        }
    }
    if (auto* label = dynamic_cast<CDLabelComponent*>(text)) {
        if (CDComponent* owner = label->GetOwner(); owner != nullptr && invalid.Find(owner) < 0)
            invalid.Add(owner);
    }
    m_view.InvalidateComponents(invalid);
    return true;
}

int CDController::BeginControlRectEdit(CDComponent* component)
{
    if (component == nullptr)
        return 0;
    if (m_ctrlRectComponent.Get() == component)
        return 1;
    EndControlRectEdit();
    const SmartPtr<CDComponent> held(component);
    if (!component->BeginControlHandleMode())
        return 0;
    m_ctrlRectComponent = held;
    ClearSelection();
    SelectPointerTool();
    m_view.Invalidate(true, false);
    return 1;
}

void CDController::EndControlRectEdit()
{
    CDComponent* component = m_ctrlRectComponent.Get();
    if (component == nullptr)
        return;
    component->EndControlHandleMode();
    m_ctrlRectComponent = nullptr;
    Collection none;
    NotifySelectionChanged(none);
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
    m_view.Invalidate(true, false);
}
