#include "diagram/model/CDModel.h"

#include "diagram/model/WorkList.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/Variant.h"

#include <memory>

using namespace Common;

namespace {

template <class Change> void ForEachVertices(const CDModel::Collection* components, Change change)
{
    if (components == nullptr)
        return;
    for (CDComponent* component : components->Items()) {
        if (IODVertices* vertices = QueryFacet<IODVertices>(component))
            change(component, vertices);
    }
}

// The same, with the components' places kept for the views and their links re-placed.
template <class Change> void ForEachVerticesRecorded(const CDModel::Collection* components, Change change)
{
    if (components == nullptr)
        return;
    const model::PlaceRecord places(*components);
    ForEachVertices(components, change);
    places.Finish();
}

} // namespace

void CDModel::InsertVertex(const Collection* components, int index, QPoint point)
{
    ForEachVertices(components, [&](CDComponent*, IODVertices* vertices) { vertices->InsertVertex(index, point); });
    SetModified(1);
}

void CDModel::DeleteVertex(const Collection* components, int index)
{
    ForEachVerticesRecorded(components, [&](CDComponent* component, IODVertices* vertices) {
        vertices->DeleteVertex(index);
        component->UpdateRegion();
    });
    SetModified(1);
}

void CDModel::MoveVertex(const Collection* components, int index, int dx, int dy)
{
    ForEachVerticesRecorded(components, [&](CDComponent* component, IODVertices* vertices) {
        CDRgn region;
        component->RecalcRegion(&region, false);
        vertices->MoveVertex(index, dx, dy);
    });
    SetModified(1);
}

void CDModel::MoveCtrlHandles(const Collection* components, int index, int dx, int dy)
{
    ForEachVerticesRecorded(components, [&](CDComponent* component, IODVertices* vertices) {
        CDRgn region;
        component->RecalcRegion(&region, false);
        vertices->MoveCtrlPoint(index, dx, dy);
    });
    SetModified(1);
}

void CDModel::MovePorts(const Collection* ports, int dx, int dy)
{
    if (ports != nullptr) {
        for (CDComponent* component : ports->Items()) {
            auto* port = dynamic_cast<CDPortComponent*>(component);
            if (port == nullptr)
                continue;
            port->SetLocation(port->GetLocation() + QPoint(dx, dy));
            const SmartPtr<CDComponent> owner(port->GetOwner());
            if (!owner)
                continue;
            owner->UpdateRegion();
            // A map of its own for each port.
            Collection moved;
            moved.Add(owner.Get());
            model::replaceConnectedLinks(moved);
        }
    }
    SetModified(1);
}

void CDModel::SetPropertyValue(const Collection* components, int id, const Variant& value)
{
    if (components == nullptr)
        return;
    std::unique_ptr<CDProperty> prototype;
    for (CDComponent* component : components->Items()) {
        if (const CDProperty* own = component->FindProperty(id, false)) {
            prototype.reset(own->Clone());
            break;
        }
    }
    if (!prototype)
        return;
    if (id != prototype->GetId()) {
        if (IPropertyContainer* members = QueryFacet<IPropertyContainer>(prototype.get()))
            members->SetValue(id - prototype->GetId(), value);
    } else {
        prototype->SetValue(value);
    }
    // The other members of the first component's value travel with it.
    for (CDComponent* component : components->Items()) {
        if (component->FindProperty(id, false) != nullptr)
            component->SetPropertyValues(*prototype, 0xFFFF);
    }
    SetModified(1);
}

void CDModel::ApplyProperty(const Collection* components, const CDProperty& property, quint32 mask)
{
    if (components != nullptr) {
        for (CDComponent* component : components->Items())
            component->SetPropertyValues(property, mask);
    }
    SetModified(1);
}

void CDModel::SetComponentName(CDComponent* component, const QString& name)
{
    component->SetName(name);
}

void CDModel::SetText(const Collection* components, const QString& text)
{
    if (components == nullptr)
        return;
    for (CDComponent* component : components->Items()) {
        QString old;
        if (!component->GetStringValue(PROP_TEXT, &old))
            continue;
        component->SetStringValue(PROP_TEXT, text);
        if (old != text) {
            component->AutoSizeToText(nullptr);
            CDRgn region;
            component->RecalcRegion(&region, false);
        }
    }
    UpdateComponents(components);
}

// The setters below apply one field of a default value; a value outside the field's range
// leaves the default in it.

template <class Block, class Change>
void CDModel::ApplyDefaultWith(const Collection* components, quint32 mask, Change change)
{
    Block block;
    change(block);
    ApplyProperty(components, block, mask);
}

void CDModel::SetLineColor(const Collection* components, quint32 color)
{
    ApplyDefaultWith<CDLineProperties>(components, 0x01, [&](CDLineProperties& line) { line.SetLineColor(color); });
}

void CDModel::SetLineWidth(const Collection* components, int width)
{
    ApplyDefaultWith<CDLineProperties>(components, 0x02, [&](CDLineProperties& line) {
        if (width >= 0)
            line.SetLogicalWidth(width);
    });
}

void CDModel::SetLineStyle(const Collection* components, int style)
{
    ApplyDefaultWith<CDLineProperties>(components, 0x04, [&](CDLineProperties& line) { line.SetLineStyle(style); });
}

void CDModel::SetFillColor(const Collection* components, quint32 color)
{
    ApplyDefaultWith<CDFillProperties>(components, 0x01, [&](CDFillProperties& fill) { fill.SetFillColor(color); });
}

void CDModel::SetFillStyle(const Collection* components, int style)
{
    ApplyDefaultWith<CDFillProperties>(components, 0x02, [&](CDFillProperties& fill) { fill.SetFillStyle(style); });
}

void CDModel::SetFillPattern(const Collection* components, CDFillPattern* pattern)
{
    ApplyDefaultWith<CDFillProperties>(components, 0x08, [&](CDFillProperties& fill) {
        if (pattern != nullptr)
            fill.SetPattern(pattern);
    });
}

void CDModel::SetFontFace(const Collection* components, const QString* face)
{
    ApplyDefaultWith<CDFontProperties>(components, 0x01, [&](CDFontProperties& font) {
        if (face != nullptr)
            font.SetFaceName(*face);
    });
}

void CDModel::SetFontSize(const Collection* components, int points)
{
    ApplyDefaultWith<CDFontProperties>(components, 0x02, [&](CDFontProperties& font) { font.SetFontSize(points); });
}

void CDModel::SetFontColor(const Collection* components, quint32 color)
{
    ApplyProperty(components, CDDWordProperty(PROP_FONT_COLOR, color), 0xFFFF);
}

void CDModel::SetFontWeight(const Collection* components, int weight)
{
    ApplyDefaultWith<CDFontProperties>(components, 0x08, [&](CDFontProperties& font) {
        if (weight >= 0)
            font.SetWeight(weight);
    });
}

void CDModel::SetFontItalic(const Collection* components, int on)
{
    ApplyDefaultWith<CDFontProperties>(components, 0x10, [&](CDFontProperties& font) { font.SetItalic(on); });
}

void CDModel::SetFontUnderline(const Collection* components, int on)
{
    ApplyDefaultWith<CDFontProperties>(components, 0x20, [&](CDFontProperties& font) { font.SetUnderline(on); });
}

void CDModel::SetFontStrikeOut(const Collection* components, int on)
{
    ApplyDefaultWith<CDFontProperties>(components, 0x40, [&](CDFontProperties& font) { font.SetStrikeOut(on); });
}
