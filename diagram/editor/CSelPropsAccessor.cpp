#include "diagram/editor/CSelPropsAccessor.h"

#include "diagram/editor/ISelPropsController.h"
#include "diagram/editor/ViewMappingOf.h"

#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDPropertyCommand.h"

#include "diagram/view/CDViewport.h"

#include "diagram/model/CDModel.h"

#include "diagram/components/CDComponent.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertyCache.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"

using namespace Common;

namespace {

template <class T> void Record(CSelPropsAccessor::SharedValue<T>& slot, const T& value, bool editMode)
{
    if (slot.flags == 0) {
        slot.value = value;
        if (editMode)
            slot.flags |= CSelPropsAccessor::kPresent;
    } else if (!(slot.value == value)) {
        slot.flags |= CSelPropsAccessor::kDiffers;
    }
}

// The caption of the one field a mask names, or `whole` for any other mask.
struct MaskCaption
{
    quint32 mask;
    const char* caption;
};

template <size_t N> QString CaptionOf(const MaskCaption (&captions)[N], quint32 mask, const char* whole)
{
    for (const MaskCaption& entry : captions) {
        if (entry.mask == mask)
            return QString::fromLatin1(entry.caption);
    }
    return QString::fromLatin1(whole);
}

constexpr MaskCaption kFontCaptions[] = {
    { 0x01, "Change font face name" },
    { 0x02, "Change font height" },
    { 0x08, "Change font weight" },
    { 0x10, "Change font italic" },
    { 0x20, "Change font underline" },
    { 0x40, "Change font strike out" },
};
constexpr MaskCaption kOutlineCaptions[] = {
    { 0x01, "Change outline color" },
    { 0x02, "Change outline width" },
    { 0x04, "Change outline style" },
};
constexpr MaskCaption kFillCaptions[] = {
    { 0x01, "Change fill color" },
    { 0x02, "Change fill style" },
    { 0x04, "Change gradient color" },
};
constexpr MaskCaption kShadowCaptions[] = {
    { 0x01, "Change shadow style" },
    { 0x02, "Change shadow color" },
    { 0x04, "Change shadow horz. offset" },
    { 0x08, "Change shadow vert. offset" },
    { 0x10, "Change shadow transparency" },
};

} // namespace

CSelPropsAccessor::CSelPropsAccessor()
{
    AddPrototype(CDFontProperties(PROP_FONT));
    AddPrototype(CDIntProperty(PROP_HORZ_ALIGN));
    AddPrototype(CDIntProperty(PROP_VERT_ALIGN));
    AddPrototype(CDDWordProperty(PROP_FONT_COLOR));
    AddPrototype(CDBoolProperty(PROP_MULTILINE));
    AddPrototype(CDLineProperties(PROP_LINE));
    AddPrototype(CDFillProperties(PROP_FILL));
    AddPrototype(CDShadowProperties(PROP_SHADOW));
    AddPrototype(CDEndpointProperty(PROP_SOURCE_ENDPOINT));
    AddPrototype(CDEndpointProperty(PROP_TARGET_ENDPOINT));
    AddPrototype(CDIntProperty(PROP_LAYER));
}

CSelPropsAccessor::~CSelPropsAccessor() = default;

void CSelPropsAccessor::SetController(ISelPropsController* controller)
{
    m_controller = controller;
    Reset();
}

void CSelPropsAccessor::Reset()
{
    m_values = CollectedValues();
    m_fontMask = m_lineMask = m_fillMask = m_shadowMask = 0;
    ReleaseProperties();
    ReleaseSelection();
    m_valid = 0;
}

void CSelPropsAccessor::ReleaseProperties()
{
    for (SmartPtr<CDProperty>& pending : m_pending)
        pending.Release();
}

void CSelPropsAccessor::ReleaseSelection()
{
    m_selection.clear();
}

void CSelPropsAccessor::Refresh()
{
    if (!IsValid())
        CollectSelection();
}

void CSelPropsAccessor::CollectSelection()
{
    Reset();
    if (m_controller == nullptr)
        return;
    const std::unique_ptr<Collection> selected = m_controller->GetSelectedComponents();
    if (selected == nullptr)
        return;
    m_selection.assign(selected->Items().begin(), selected->Items().end());
    const CDModel* model = m_controller->GetDrawing();
    const bool editMode = model != nullptr && model->IsEditMode() != 0;
    for (const SmartPtr<CDComponent>& component : m_selection)
        CollectFrom(*component, editMode);
}

void CSelPropsAccessor::CollectFrom(CDComponent& component, bool editMode)
{
    CollectedValues& v = m_values;
    if (const auto* font = dynamic_cast<const CDFontProperties*>(component.FindProperty(PROP_FONT, false))) {
        Record(v.faceName, font->GetFaceName(), editMode);
        Record(v.fontSize, font->GetFontSize(), editMode);
        Record(v.fontWeight, font->GetWeight(), editMode);
        Record(v.italic, font->GetItalic(), editMode);
        Record(v.strikeOut, font->GetStrikeOut(), editMode);
        Record(v.underline, font->GetUnderline(), editMode);
    }
    if (const CDProperty* color = component.FindProperty(PROP_FONT_COLOR, false))
        Record(v.fontColor, color->GetDWord(), editMode);
    if (const CDProperty* multiline = component.FindProperty(PROP_MULTILINE, false))
        Record(v.multiline, multiline->GetInt(), editMode);
    if (const CDProperty* align = component.FindProperty(PROP_HORZ_ALIGN, false))
        Record(v.horzAlign, align->GetInt(), editMode);
    if (const CDProperty* align = component.FindProperty(PROP_VERT_ALIGN, false))
        Record(v.vertAlign, align->GetInt(), editMode);
    if (const auto* line = dynamic_cast<const CDLineProperties*>(component.FindProperty(PROP_LINE, false))) {
        Record(v.lineStyle, line->GetLineStyle(), editMode);
        Record(v.lineWidth, line->GetLogicalWidth(), editMode);
        Record(v.lineColor, line->GetLineColor(), editMode);
    }
    if (const CDProperty* endpoint = component.FindProperty(PROP_SOURCE_ENDPOINT, false))
        Record(v.sourceEndpoint, endpoint->GetInt(), editMode);
    if (const CDProperty* endpoint = component.FindProperty(PROP_TARGET_ENDPOINT, false))
        Record(v.targetEndpoint, endpoint->GetInt(), editMode);
    if (const auto* fill = dynamic_cast<const CDFillProperties*>(component.FindProperty(PROP_FILL, false))) {
        Record(v.fillStyle, fill->GetFillStyle(), editMode);
        Record(v.fillColor, fill->GetFillColor(), editMode);
        Record(v.gradientColor, fill->GetGradientColor(), editMode);
    }
    if (const auto* shadow = dynamic_cast<const CDShadowProperties*>(component.FindProperty(PROP_SHADOW, false))) {
        Record(v.shadowStyle, shadow->GetShadowStyle(), editMode);
        Record(v.shadowHorzOffset, shadow->GetHorzOffset(), editMode);
        Record(v.shadowVertOffset, shadow->GetVertOffset(), editMode);
        Record(v.shadowColor, shadow->GetShadowColor(), editMode);
        Record(v.shadowTransparency, shadow->GetShadowTransparency(), editMode);
    }
    // The layer takes no differs bit: every owner replaces it.
    if (const CDProperty* layer = component.FindProperty(PROP_LAYER, false)) {
        v.layer.value = layer->GetInt();
        v.layer.flags = editMode ? kPresent : 0;
    }
}

int CSelPropsAccessor::GroupOf(int propertyId)
{
    switch (propertyId) {
    case PROP_FONT:
        return Font;
    case PROP_FONT_COLOR:
        return FontColor;
    case PROP_HORZ_ALIGN:
        return HorzAlign;
    case PROP_VERT_ALIGN:
        return VertAlign;
    case PROP_MULTILINE:
        return Multiline;
    case PROP_LINE:
        return Line;
    case PROP_FILL:
        return Fill;
    case PROP_SHADOW:
        return Shadow;
    case PROP_SOURCE_ENDPOINT:
        return SourceEndpoint;
    case PROP_TARGET_ENDPOINT:
        return TargetEndpoint;
    case PROP_LAYER:
        return Layer;
    default:
        return -1;
    }
}

bool CSelPropsAccessor::SetPendingProperty(const CDProperty& value, quint32 mask)
{
    const int group = GroupOf(value.GetId());
    if (group < 0)
        return false;
    m_pending[size_t(group)] = value.Clone();
    switch (group) {
    case Font:
        m_fontMask = mask;
        break;
    case Line:
        m_lineMask = mask;
        break;
    case Fill:
        m_fillMask = mask;
        break;
    case Shadow:
        m_shadowMask = mask;
        break;
    default:
        break;
    }
    return true;
}

quint32 CSelPropsAccessor::GroupMask(int group) const
{
    switch (group) {
    case Font:
        return m_fontMask;
    case Line:
        return m_lineMask;
    case Fill:
        return m_fillMask;
    case Shadow:
        return m_shadowMask;
    default:
        return kAllFields;
    }
}

QString CSelPropsAccessor::Caption(int group) const
{
    switch (group) {
    case Font:
        return CaptionOf(kFontCaptions, m_fontMask, "Change font");
    case FontColor:
        return QStringLiteral("Change Font Color");
    case HorzAlign:
        return QStringLiteral("Change Horz. Text Alignment");
    case VertAlign:
        return QStringLiteral("Change Vert. Text Alignment");
    case Multiline:
        return QStringLiteral("Change Multiline");
    case Line:
        return CaptionOf(kOutlineCaptions, m_lineMask, "Change outline");
    case Fill:
        return CaptionOf(kFillCaptions, m_fillMask, "Change fill");
    case Shadow:
        return CaptionOf(kShadowCaptions, m_shadowMask, "Change shadow");
    case SourceEndpoint:
        return QStringLiteral("Change source endpoint");
    case TargetEndpoint:
        return QStringLiteral("Change target endpoint");
    default:
        return QStringLiteral("Change layer");
    }
}

std::unique_ptr<CDMacroCommand> CSelPropsAccessor::BuildCommand()
{
    // A selection was collected from the controller, so there is one.
    if (m_selection.empty())
        return nullptr;
    CDModel* model = m_controller->GetDrawing();
    auto macro = std::make_unique<CDMacroCommand>(model);
    QString caption;
    Commands children;
    for (int group = 0; group < GroupCount; ++group) {
        const SmartPtr<CDProperty>& pending = m_pending[size_t(group)];
        if (pending && BuildGroupCommand(&children, *pending, model, GroupMask(group)) == 1)
            caption = Caption(group);
    }
    if (children.empty())
        return nullptr;
    if (children.size() > 1)
        caption = QStringLiteral("Change properties");
    macro->AddCommands(std::move(children));
    macro->SetDescription(caption);
    return macro;
}

int CSelPropsAccessor::BuildGroupCommand(Commands* out, const CDProperty& pending, CDModel* model, quint32 mask)
{
    std::unique_ptr<CDPropertyCommand> command;
    if (pending.GetId() == PROP_FONT) {
        auto font = std::make_unique<CDFontCommand>(model);
        if (CDViewport* view = m_controller != nullptr ? m_controller->GetViewport() : nullptr)
            font->SetViewMapping(editor::viewMappingOf(*view));
        command = std::move(font);
    } else {
        command = std::make_unique<CDPropertyCommand>(model);
    }
    command->SetProperty(pending.Clone());
    command->SetPropertyId(pending.GetId());
    command->SetMask(mask);
    for (const SmartPtr<CDComponent>& component : m_selection)
        command->AddComponent(component.Get());
    out->push_back(std::move(command));
    UpdatePrototype(pending, mask);
    return 1;
}

void CSelPropsAccessor::AddPrototype(const CDProperty& value)
{
    if (GetPrototype(value.GetId()) == nullptr)
        m_prototypes.push_back(CDPropertyCache::Instance().Get(value));
}

const CDProperty* CSelPropsAccessor::GetPrototype(int id) const
{
    for (const SmartPtr<CDProperty>& prototype : m_prototypes) {
        if (prototype->HasId(id))
            return prototype.Get();
    }
    return nullptr;
}

int CSelPropsAccessor::UpdatePrototype(const CDProperty& property, quint32 mask)
{
    for (SmartPtr<CDProperty>& prototype : m_prototypes) {
        if (!prototype->HasId(property.GetId()))
            continue;
        const std::unique_ptr<CDProperty> changed(prototype->Clone());
        changed->Assign(&property, mask);
        prototype = CDPropertyCache::Instance().Get(*changed);
        if (m_controller != nullptr)
            m_controller->OnDefaultPropertyChanged(prototype.Get());
        return 1;
    }
    return 0;
}

int CSelPropsAccessor::Apply()
{
    std::unique_ptr<CDMacroCommand> command = BuildCommand();
    if (command == nullptr)
        return 0;
    ISelPropsController* controller = m_controller;
    Reset();
    return controller->ExecuteCommand(command.release()) != nullptr ? 1 : 0;
}
