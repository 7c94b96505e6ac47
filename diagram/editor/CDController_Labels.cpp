// The label command: a label naming the selected symbol, under it.
#include "diagram/editor/CDController.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

namespace {

constexpr int kVertAlignTop = 0;
constexpr int kControlPointBottomCenter = 5;

} // namespace

bool CDController::RunLabelCommand(int id)
{
    if (id != ID_DRAW_INSERT_LABEL)
        return false;
    auto* symbol = m_selection.IsEmpty() ? nullptr : dynamic_cast<CDSymbolComponent*>(m_selection[0]);
    if (symbol == nullptr)
        return true;
    CDLabelComponent* label = nullptr;
    {
        // Measured as the window shows text, without the drawing's mapping.
        CDViewport::DC dc(m_view, 0);
        label = symbol->AddLabelText(symbol->GetName(), &dc);
    }
    if (label == nullptr)
        return true;
    ApplyDefaultProperties(label);
    label->SetIntValue(Common::PROP_VERT_ALIGN, kVertAlignTop);
    label->SetIntValue(Common::PROP_CONTROL_POINT, kControlPointBottomCenter);
    InsertComponent(label, 0, nullptr);
    return true;
}

bool CDController::UpdateLabelCommand(int id, CommandUiState& state) const
{
    if (id != ID_DRAW_INSERT_LABEL)
        return false;
    const CDModel* model = GetDrawing();
    const auto* symbol
        = m_selection.GetSize() == 1 ? dynamic_cast<const CDSymbolComponent*>(m_selection[0]) : nullptr;
    state = { IsEditable() && symbol != nullptr && symbol->GetParent() == model, false };
    return true;
}
