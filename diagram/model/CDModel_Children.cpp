#include "diagram/model/CDModel.h"

#include "diagram/components/CDComponentOrderedSet.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDWndComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/PropertyIds.h"

#include <memory>
#include <stdexcept>

using namespace Common;

namespace {

// The tab order keeps growing across drawings, so windows of a new drawing come after
// those of earlier ones.
int s_nextTabIndex = 0;

constexpr int kDockByteMask = 0xFF;

// A component's own values as a style captures them.
class OwnValuesOf : public IOwnPropertyValues
{
public:
    explicit OwnValuesOf(const CDComponent& component)
        : m_component(component)
    { }
    bool GetProperty(CDProperty& destination, int id) const override
    {
        for (const SmartPtr<CDProperty>& value : m_component.GetProperties()) {
            if (value->GetId() == id) {
                destination.Assign(value.Get(), 0xFFFF);
                return true;
            }
        }
        return false;
    }

private:
    const CDComponent& m_component;
};

bool IsLabel(const CDComponent& component)
{
    return dynamic_cast<const CDLabelComponent*>(&component) != nullptr;
}

} // namespace

bool CDModel::AppendChild(CDComponent* child)
{
    if (!CDComponent::AppendChild(child))
        return false;
    AdmitChild(child);
    SetModified(1);
    return true;
}

bool CDModel::InsertChild(CDComponent* child, int index)
{
    if (child == nullptr || index < 0 || index > GetChildCount())
        return false;
    CDComponent::InsertChild(child, index);
    AdmitChild(child);
    SetModified(1);
    return true;
}

bool CDModel::AppendChildren(const Collection* components)
{
    if (components == nullptr)
        return false;
    Collection kept;
    for (CDComponent* component : components->Items()) {
        // A label whose owner came before it is in already, placed and indexed.
        if (component == nullptr || (IsLabel(*component) && IndexOfChild(component) >= 0))
            continue;
        if (!CDComponent::AppendChild(component))
            continue;
        kept.Add(component);
        component->InternProperties();
        EnsureStyle(component);
        ApplyDockFlags(component);
    }
    if (!kept.IsEmpty()) {
        SetModified(1);
        Children held;
        for (CDComponent* component : kept.Items())
            held.Add(SmartPtr<CDComponent>(component));
        m_componentIndex.AddComponents(held);
        m_portIndex.AddPorts(held);
    }
    CDRgn region;
    RecalcRegion(&region, false);
    return true;
}

void CDModel::AdmitChild(CDComponent* child)
{
    ApplyDockFlags(child);
    AddToIndexes(child);
    child->InternProperties();
    EnsureStyle(child);
}

bool CDModel::RemoveChild(int index)
{
    if (index < 0 || index >= GetChildCount())
        throw std::invalid_argument("no child at that index");
    CDComponent* child = GetChild(index);
    if (child == nullptr)
        return false;
    RemoveFromIndexes(child);
    CDComponent::RemoveChild(index);
    SetModified(1);
    return true;
}

int CDModel::RemoveComponent(CDComponent* component)
{
    const int index = IndexOfChild(component);
    return index < 0 ? 0 : RemoveChild(index) ? 1 : 0;
}

void CDModel::RestrictChildEdit(CDComponent* child)
{
    const auto letSelect = [](CDComponent* component) {
        const auto* edit = dynamic_cast<const CDEditProperties*>(component->FindProperty(PROP_EDIT, false));
        if (edit == nullptr)
            return;
        const std::unique_ptr<CDProperty> copy(edit->Clone());
        static_cast<CDEditProperties&>(*copy).SetFlag(PROP_CAN_SELECT - PROP_EDIT, 1);
        component->SetProperty(*copy);
    };
    letSelect(child);
    if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child)) {
        CCArray_T<CDPortComponent*> ports;
        symbol->GetPorts(&ports);
        for (CDPortComponent* port : ports.Items())
            letSelect(port);
    }
}

void CDModel::RegisterIds(CDComponent* child)
{
    child->AssignIds(this);
    if (IPropertyNotifySink* sink = QueryFacet<IPropertyNotifySink>(child))
        m_propertySinks.emplace_back(sink);
    if (child->FindProperty(PROP_TABINDEX, false) != nullptr)
        child->SetIntValue(PROP_TABINDEX, s_nextTabIndex++);
}

void CDModel::UnregisterIds(CDComponent* child)
{
    child->ReleaseIds(this);
    if (IPropertyNotifySink* sink = QueryFacet<IPropertyNotifySink>(child))
        std::erase_if(
            m_propertySinks, [sink](const SmartPtr<IPropertyNotifySink>& kept) { return kept.Get() == sink; });
}

void CDModel::OnPropertyChanged(CDProperty* property)
{
    // A sink may leave the drawing while it is told.
    const std::vector<SmartPtr<IPropertyNotifySink>> sinks = m_propertySinks;
    for (const SmartPtr<IPropertyNotifySink>& sink : sinks)
        sink->OnChanged(property->GetId());
}

void CDModel::ApplyDockFlags(CDComponent* child)
{
    int flags = 0;
    if (!child->GetIntValue(PROP_FLAGS, &flags) || (flags & kDockByteMask) == 0)
        return;
    const Rect canvas = GetBounds();
    const Rect old = child->GetBounds();
    Rect docked = old;
    const qint64 width = qint64(old.right) - old.left;
    const qint64 height = qint64(old.bottom) - old.top;
    if (flags & 0x08) {
        docked.left = canvas.left;
        docked.right = int(canvas.left + width);
    }
    if (flags & 0x10) {
        docked.top = canvas.top;
        docked.bottom = int(canvas.top + height);
    }
    if (flags & 0x20) {
        docked.bottom = canvas.bottom;
        docked.top = int(canvas.bottom - height);
    }
    if (flags & 0x40) {
        docked.right = canvas.right;
        docked.left = int(canvas.right - width);
    }
    if (flags & 0x04) {
        docked.left = canvas.left;
        docked.right = canvas.right;
    }
    if (flags & 0x02) {
        docked.top = canvas.top;
        docked.bottom = canvas.bottom;
    }
    child->SetIntValue(PROP_FLAGS, flags & ~kDockByteMask);
    if (docked == old)
        return;
    const float sx = width != 0 ? float(double(qint64(docked.right) - docked.left) / double(width)) : 1.0f;
    const float sy = height != 0 ? float(double(qint64(docked.bottom) - docked.top) / double(height)) : 1.0f;
    child->Scale(sx, sy, float(old.left), float(old.top));
    child->Translate(docked.left - old.left, docked.top - old.top);
}

void CDModel::EnsureStyle(CDComponent* child)
{
    QString name;
    child->GetStringValue(PROP_STYLE, &name);
    for (const SmartPtr<CDStyle>& style : m_styles) {
        QString own;
        style->GetPropertySet().GetStringValue(PROP_STYLE, &own);
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return;
    }
    SmartPtr<CDStyle> style(new CDStyle);
    style->CopyValuesFrom(OwnValuesOf(*child));
    m_styles.push_back(style);
}

void CDModel::BuildRegion(CDRgn* region)
{
    const Rect canvas = GetBounds();
    const QPoint corners[] = { { canvas.left, canvas.top }, { canvas.right, canvas.top },
                               { canvas.right, canvas.bottom }, { canvas.left, canvas.bottom } };
    region->SetPolyline(corners, 4);
}

const CDRgn& CDModel::RebuildRegion()
{
    // A component's bounds follow its region; the drawing's are the canvas, whatever its
    // children cover.
    const Rect canvas = m_bounds;
    const CDRgn& region = CDComponent::RebuildRegion();
    m_bounds = canvas;
    return region;
}

QPoint CDModel::SetOrigin(int x, int y)
{
    return CMvcVisualComponent::SetOrigin(x, y);
}

QPoint CDModel::OffsetBy(int dx, int dy)
{
    return CMvcVisualComponent::OffsetBy(dx, dy);
}

int CDModel::HitTest(Collection* hits, QPoint point, int tolerance) const
{
    Collection candidates;
    m_componentIndex.Find(&candidates, tolerance, point.x(), point.y());
    for (CDComponent* candidate : candidates.Items()) {
        const CDRgn region(candidate->GetRegion());
        if (region.HitTest(point.x(), point.y(), tolerance))
            hits->Add(candidate);
    }
    CDComponentOrderedSet::SortRange(*hits, 0, hits->GetSize() - 1);
    return hits->GetSize();
}

int CDModel::ComponentsInRect(Collection* components, const Rect& rect) const
{
    if (const CDBspNode* root = m_componentIndex.GetRoot()) {
        BspResultSet found;
        root->QueryRect(&found, rect);
        for (CDComponent* component : found) {
            if (components->Find(component) < 0)
                components->Add(component);
        }
    }
    CDComponentOrderedSet::SortRange(*components, 0, components->GetSize() - 1);
    return components->GetSize();
}

CDWndComponent* CDModel::FindWndComponent(const QWidget* window) const
{
    if (window == nullptr)
        return nullptr;
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        auto* component = dynamic_cast<CDWndComponent*>(child.Get());
        if (component != nullptr && (component->GetWindow() == window || component->IsChildWindow(window)))
            return component;
    }
    return nullptr;
}

void CDModel::CollectEditable(Collection* editable, const Collection* from) const
{
    const auto visit = [editable](const auto& self, CDComponent* component) -> void {
        if (const auto* edit = dynamic_cast<const CDEditProperties*>(component->FindProperty(PROP_EDIT, false));
            edit != nullptr && edit->GetFlag(PROP_CAN_EDIT_PROPS - PROP_EDIT) != 0
            && edit->GetFlag(PROP_READONLY - PROP_EDIT) == 0)
            editable->Add(component);
        for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
            self(self, child.Get());
    };
    if (from != nullptr) {
        for (CDComponent* component : from->Items())
            visit(visit, component);
        return;
    }
    for (const SmartPtr<CDComponent>& child : GetChildren().Items())
        visit(visit, child.Get());
}
