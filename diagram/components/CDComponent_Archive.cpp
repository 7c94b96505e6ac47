#include "diagram/components/CDComponent.h"

#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDTextCompEdit.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ReadCoordinateLimits.h"
#include "diagram/core/PropertyKinds.h"

#include <algorithm>

using namespace Common;
using platform::Archive;
using platform::ArchiveException;

namespace {

constexpr qint32 kSchema = 2;
// Every object in a list takes at least its two-byte tag.
constexpr qint64 kMinObjectSize = 2;

[[noreturn]] void fail(ArchiveException::Cause cause, const char* what)
{
    throw ArchiveException(cause, what);
}

// Holds a reference to `component` until the archive is destroyed.
void KeepUntilArchiveDestroyed(Archive& archive, CDComponent* component)
{
    component->AddRef();
    archive.KeepUntilDestroyed(
        std::shared_ptr<void>(component, [](void* kept) { static_cast<CDComponent*>(kept)->Release(); }));
}

} // namespace

const platform::RuntimeClass CDComponent::s_runtimeClass(
    "CDComponent", kSchema, true, nullptr, &platform::RuntimeClass::createInstance<CDComponent>);

void CDComponent::AttachedObjectDeleter::operator()(platform::Serializable* object) const
{
    if (auto* counted = dynamic_cast<IRefCount*>(object))
        counted->Release();
    else
        delete object;
}

void CDComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        // The record carries the text being edited in place.
        StoreEditText();
        WriteRecord(archive);
        return;
    }
    qint32 schema = 0;
    archive >> schema >> m_id >> m_bounds.left >> m_bounds.top >> m_bounds.right >> m_bounds.bottom;
    // Bounds are derived (text, shadow and line width reach past the geometry), so what
    // a component near the read limit writes may lie beyond it: held to the limit, not
    // refused; the next region rebuild derives them anew.
    for (int* edge : { &m_bounds.left, &m_bounds.top, &m_bounds.right, &m_bounds.bottom })
        *edge = std::clamp(*edge, -kMaxReadCoordinate, kMaxReadCoordinate);

    m_transform = CDTransform::ReadOwned(archive);
    ReadValues(archive, schema);
    ReadChildren(archive, schema);

    bool shared = false;
    platform::Serializable* attached = archive.ReadObject(nullptr, &shared);
    if (shared)
        fail(ArchiveException::Cause::BadIndex, "attached object already held by another object");
    if (auto* counted = dynamic_cast<IRefCount*>(attached))
        counted->AddRef();
    m_attached.reset(attached);
}

void CDComponent::TakeAttachedObject(CDComponent& source)
{
    m_attached = std::move(source.m_attached);
}

void CDComponent::StoreEditText()
{
    if (m_editWindow == nullptr)
        return;
    SetStringValue(PROP_TEXT, m_editWindow->GetWindowText());
    CDRgn region;
    RecalcRegion(&region, false);
}

void CDComponent::WriteRecord(Archive& archive) const
{
    archive << kSchema << qint32(m_id) << qint32(m_bounds.left) << qint32(m_bounds.top) << qint32(m_bounds.right)
            << qint32(m_bounds.bottom);
    archive.WriteObject(m_transform.get());
    archive << qint32(m_properties.size());
    for (const SmartPtr<CDProperty>& value : m_properties)
        archive.WriteObject(value.Get());
    archive << qint32(m_children.GetSize());
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        archive.WriteObject(child.Get());
    archive.WriteObject(m_attached.get());
}

void CDComponent::ReadValues(Archive& archive, int schema)
{
    qint32 count = 0;
    archive >> count;
    archive.CheckCount(count, kMinObjectSize);
    std::vector<const CDProperty*> readHere;
    for (qint32 i = 0; i < count; ++i) {
        bool shared = false;
        auto* read = static_cast<CDProperty*>(archive.ReadObject(&CDProperty::s_runtimeClass, &shared));
        if (read == nullptr)
            continue;
        // A value read before may belong to a set that changes its values in place.
        SmartPtr<CDProperty> value(shared ? read->Clone() : read);
        if (!FitsItsId(*value))
            fail(ArchiveException::Cause::BadClass, "value of another kind than its id");
        if (const int index = FindOwnIndex(value->GetId()); index >= 0) {
            const auto replaced = m_properties.begin() + index;
            // A value of this record that a later one replaces may still be named by a
            // back-reference further on.
            if (std::find(readHere.begin(), readHere.end(), replaced->Get()) != readHere.end())
                archive.KeepUntilDestroyed(std::shared_ptr<void>(new SmartPtr<CDProperty>(*replaced),
                    [](void* kept) { delete static_cast<SmartPtr<CDProperty>*>(kept); }));
            m_properties.erase(replaced);
        }
        if (schema <= 1)
            CarryOverOldSettings(*value);
        readHere.push_back(value.Get());
        m_properties.push_back(std::move(value));
    }
}

void CDComponent::CarryOverOldSettings(const CDProperty& value)
{
    try {
        if (const auto* line = dynamic_cast<const CDLineProperties*>(&value); line && value.GetId() == PROP_LINE) {
            SetIntValue(PROP_SOURCE_ENDPOINT, line->GetReserved1());
            SetIntValue(PROP_TARGET_ENDPOINT, line->GetReserved2());
        } else if (const auto* font = dynamic_cast<const CDFontProperties*>(&value);
                   font && value.GetId() == PROP_FONT) {
            SetDWordValue(PROP_FONT_COLOR, quint32(font->GetLegacyInteger()));
        } else if (const auto* orientation = dynamic_cast<const CDOrientationProperties*>(&value);
                   orientation && value.GetId() == PROP_ORIENTATION) {
            SetIntValue(PROP_CONTROL_POINT, orientation->GetLegacyInteger());
        } else if (const auto* lineOrientation = dynamic_cast<const CDLineOrientation*>(&value);
                   lineOrientation && value.GetId() == PROP_LINE_ORIENTATION) {
            SetIntValue(PROP_CONTROL_POINT, lineOrientation->GetLegacyInteger());
        }
    } catch (const CDSPropCvtException&) {
        // The record gave the target id a value of another kind.
        fail(ArchiveException::Cause::BadClass, "old setting meets a value of another kind");
    }
}

void CDComponent::ReadChildren(Archive& archive, int schema)
{
    qint32 count = 0;
    archive >> count;
    archive.CheckCount(count, kMinObjectSize);
    RemoveAllChildren();
    for (qint32 i = 0; i < count; ++i) {
        bool shared = false;
        platform::Serializable* read = archive.ReadObject(&CDComponent::s_runtimeClass, &shared);
        if (read == nullptr)
            continue;
        auto* child = dynamic_cast<CDComponent*>(read);
        if (child == nullptr) {
            if (!shared)
                delete read;
            fail(ArchiveException::Cause::BadClass, "child that is not a component");
        }
        // Ports were children in older records; they live with their symbol now.
        if (schema <= 1 && dynamic_cast<CDPortComponent*>(child) != nullptr) {
            // Held by its symbol when read before; a fresh one may still be named later.
            if (!shared)
                KeepUntilArchiveDestroyed(archive, child);
            continue;
        }
        // The records form a tree: a child read before must be free and finished.
        if (shared && (archive.IsBeingRead(child) || child->GetParent() != nullptr))
            fail(ArchiveException::Cause::BadIndex, "component is a child twice or its own ancestor");
        m_children.Add(child);
        child->SetParent(this, true);
        RegisterIds(child);
        child->m_zIndex = m_children.GetSize() - 1;
    }
}

std::unique_ptr<CDComponentPosition> CDComponent::SavePosition() const
{
    auto position = std::make_unique<CDComponentPosition>();
    position->SetBounds(GetBodyRegion().GetBounds());
    if (m_transform)
        position->SetTransform(std::make_unique<CDTransform>(*m_transform));
    return position;
}

bool CDComponent::RestorePosition(const CDComponentPosition* position)
{
    if (position == nullptr)
        return false;
    m_transform.reset();
    if (position->GetTransform() != nullptr)
        m_transform = std::make_unique<CDTransform>(*position->GetTransform());
    CDRgn region;
    RecalcRegion(&region, false);
    return true;
}
