#include "diagram/model/CDModel.h"

#include "diagram/model/ComponentIdSource.h"
#include "diagram/model/MvcVisualPart.h"
#include "diagram/model/UniqueNames.h"
#include "diagram/model/UpdateHints.h"

#include "diagram/components/CDBspRect.h"
#include "diagram/components/CDImageCache.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/GraphInterfaces.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLayer.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/PropertyIds.h"

#include <algorithm>
#include <stdexcept>

using namespace Common;

namespace {

constexpr int kEditBlock2 = 60;
constexpr quint32 kPageColor = 0xFFFFFF;
constexpr float kIndexCellPercent = 10.0f;
constexpr int kSchema = 7;
// Theme colour reference 3: the canvas background follows the drawing's theme.
constexpr quint32 kBackgroundFill = 3;

} // namespace

const platform::RuntimeClass CDModel::s_runtimeClass("CDModel", kSchema, true, &CDComponent::s_runtimeClass,
                                                     &platform::RuntimeClass::createInstance<CDModel>);

CDModel::CDModel()
    : m_transactions(&m_embeddedTransactions)
{
    if (FindProperty(PROP_EDIT_MODE, false) == nullptr)
        AddProperty(CDBoolProperty(PROP_EDIT_MODE, true));
    if (FindProperty(PROP_PAGE_COLOR, false) == nullptr)
        AddProperty(CDDWordProperty(PROP_PAGE_COLOR, kPageColor));
    CDImageCache::Purge();
}

CDModel::~CDModel()
{
    // Children leave while the id map and the indexes still exist; their sinks go with them.
    RemoveAllChildren();
    m_propertySinks.clear();
}

bool CDModel::QueryGuid(const Guid& id, void** facet)
{
    if (CDComponent::QueryGuid(id, facet) || CMvcModel::QueryGuid(id, facet))
        return true;
    if (id == IID_IODGraph)
        return AnswerFacet<IODGraph>(this, facet);
    return false;
}

IODNode* CDModel::FindNode(int id)
{
    IODNode* node = QueryFacet<IODNode>(FindComponent(id));
    if (node != nullptr)
        node->AddRef();
    return node;
}

IODEdge* CDModel::FindEdge(int id)
{
    IODEdge* edge = QueryFacet<IODEdge>(FindComponent(id));
    if (edge != nullptr)
        edge->AddRef();
    return edge;
}

int CDModel::NewId()
{
    int id = 0;
    do
        id = model::drawIdFactor() * model::drawIdFactor();
    while (id == 0 || m_ids.contains(id));
    return id;
}

bool CDModel::RegisterId(int id, CDComponent* component)
{
    if (id == 0)
        return false;
    if (const auto it = m_ids.find(id); it != m_ids.end())
        return it->second == component;
    if (const auto previous = m_ids.find(component->GetId()); previous != m_ids.end() && previous->second == component)
        m_ids.erase(previous);
    m_ids[id] = component;
    component->SetId(id);
    return true;
}

bool CDModel::UnregisterComponent(CDComponent* component)
{
    return UnregisterId(component->GetId());
}

bool CDModel::UnregisterId(int id)
{
    return m_ids.erase(id) > 0;
}

CDComponent* CDModel::FindComponent(int id) const
{
    const auto it = m_ids.find(id);
    return it == m_ids.end() ? nullptr : it->second;
}

bool CDModel::NewDrawing(bool notify, int x, int y, int cx, int cy)
{
    for (int i = GetChildCount() - 1; i >= 0; --i)
        RemoveChild(i);
    if (m_transactions != nullptr)
        m_transactions->Reset();
    CMvcVisualComponent::SetOrigin(x, y);
    CMvcVisualComponent::SetSize(cx, cy);
    SetDWordValue(PROP_PAGE_COLOR, kPageColor);
    SetModified(1);
    SetModified(0);

    CDEditProperties edit(PROP_EDIT);
    edit.SetFlag(PROP_CAN_CONTAIN - PROP_EDIT, 1);
    SetProperty(edit);
    SetProperty(CDEditProperties(kEditBlock2));

    m_styles.clear();
    m_styles.emplace_back(new CDStyle);
    m_styles.front()->GetPropertySet().GetStringValue(PROP_STYLE, &m_currentStyleName);
    m_layers.clear();
    m_layers.emplace_back(new CDLayer);

    if (CreateBackground() == 0)
        return false;
    RebuildIndexes();
    SetModified(0);
    if (notify)
        Broadcast(UPDATE_HINT_NEW_DRAWING);
    return true;
}

int CDModel::CreateBackground()
{
    m_background.Release();
    SmartPtr<CDComponent> background(new CDRectComponent);
    background->Create(GetBounds());
    CDFillProperties fill;
    fill.SetFillStyle(1);
    fill.SetFillColor(kBackgroundFill);
    background->SetPropertyValues(fill, 0x3);
    CDLineProperties line;
    line.SetLineStyle(0);
    background->SetPropertyValues(line, 0x4);
    background->SetIntValue(PROP_VISIBLE, 0);
    m_background = background;
    return 1;
}

void CDModel::SetBackground(CDComponent* background)
{
    // The background commands keep the replaced one for undo; the model only lets go.
    m_background = SmartPtr<CDComponent>(background);
    m_backgroundShared = false;
    Broadcast(UPDATE_HINT_BACKGROUND);
    SetModified(1);
}

void CDModel::MakeUniqueName(const QString& base, QString* name) const
{
    *name = UniqueNames(*this).Next(base);
}

int CDModel::IsEditMode() const
{
    int on = 0;
    GetIntValue(PROP_EDIT_MODE, &on);
    return on;
}

void CDModel::SetEditMode(int on)
{
    SetIntValue(PROP_EDIT_MODE, on);
}

int CDModel::EditFlag(int subId, int fallback) const
{
    const auto* edit = dynamic_cast<const CDEditProperties*>(FindProperty(PROP_EDIT, false));
    return edit != nullptr ? edit->GetFlag(subId) : fallback;
}

void CDModel::SetEditFlag(int subId, int on, quint32 mask)
{
    CDEditProperties edit(PROP_EDIT);
    edit.SetFlag(subId, on);
    SetPropertyValues(edit, mask);
}

int CDModel::IsReadOnly() const
{
    return EditFlag(PROP_READONLY - PROP_EDIT, 0);
}

void CDModel::SetReadOnly(int on)
{
    SetEditFlag(PROP_READONLY - PROP_EDIT, on, 0x01);
}

int CDModel::GetCanSelect() const
{
    return EditFlag(PROP_CAN_SELECT - PROP_EDIT, 1);
}

void CDModel::SetCanSelect(int on)
{
    SetEditFlag(PROP_CAN_SELECT - PROP_EDIT, on, 0x02);
}

int CDModel::GetCanEditProps() const
{
    return EditFlag(PROP_CAN_EDIT_PROPS - PROP_EDIT, 1);
}

void CDModel::SetCanEditProps(int on)
{
    SetEditFlag(PROP_CAN_EDIT_PROPS - PROP_EDIT, on, 0x40);
}

void CDModel::SetModified(int modified)
{
    m_modified = modified;
}

CDStyle* CDModel::GetCurrentStyle() const
{
    if (m_styles.empty())
        throw std::invalid_argument("the drawing has no style");
    for (const SmartPtr<CDStyle>& style : m_styles) {
        QString name;
        style->GetPropertySet().GetStringValue(PROP_STYLE, &name);
        if (name.compare(m_currentStyleName, Qt::CaseInsensitive) == 0)
            return style.Get();
    }
    return m_styles.front().Get();
}

bool CDModel::Do(CMvcCommand* command)
{
    return m_transactions != nullptr && m_transactions->Do(command);
}

CMvcCommand* CDModel::Undo()
{
    return m_transactions != nullptr ? m_transactions->Undo() : nullptr;
}

CMvcCommand* CDModel::Redo()
{
    return m_transactions != nullptr ? m_transactions->Redo() : nullptr;
}

CMvcCommand* CDModel::GetUndoCommand() const
{
    return m_transactions != nullptr ? m_transactions->GetUndoCommand() : nullptr;
}

CMvcCommand* CDModel::GetRedoCommand() const
{
    return m_transactions != nullptr ? m_transactions->GetRedoCommand() : nullptr;
}

void CDModel::AddVisualPart(MvcVisualPart* part)
{
    m_visualParts.push_back(part);
}

void CDModel::RemoveVisualPart(MvcVisualPart* part)
{
    std::erase(m_visualParts, part);
}

void CDModel::NotifyVisualParts(int a, int b, int c)
{
    // A part may take itself out while it is told.
    const std::vector<MvcVisualPart*> parts = m_visualParts;
    for (MvcVisualPart* part : parts)
        part->NotifyVisualParts(a, b, c);
}

void CDModel::Broadcast(int hint)
{
    CDUpdateCommand update(this);
    update.SetUpdateHint(hint);
    NotifyObservers(nullptr, &update);
}

void CDModel::UpdateComponents(const Collection* components)
{
    CDUpdateCommand update(this);
    if (components != nullptr) {
        for (CDComponent* component : components->Items())
            update.AddComponent(component);
    }
    NotifyObservers(nullptr, &update);
}

void CDModel::RebuildIndexes()
{
    const Rect canvas = GetBounds();
    m_componentIndex.Init(kIndexCellPercent, canvas);
    m_portIndex.Init(kIndexCellPercent, canvas);
    m_componentIndex.AddComponents(GetChildren());
    m_portIndex.AddPorts(GetChildren());
}

void CDModel::AddToIndexes(CDComponent* component)
{
    m_componentIndex.AddComponent(component);
    Children one;
    one.Add(SmartPtr<CDComponent>(component));
    m_portIndex.AddPorts(one);
}

void CDModel::RemoveFromIndexes(CDComponent* component)
{
    m_componentIndex.RemoveComponent(component);
    CCArray_T<CDBspRect> ports;
    CDBspTree::CollectPortRects(component, &ports);
    for (const CDBspRect& port : ports.Items())
        m_portIndex.RemoveComponent(port.component);
}
