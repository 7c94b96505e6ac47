#include "diagram/model/CDModel.h"

#include "diagram/model/UpdateHints.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CDLayer.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ReadAsArchiveError.h"

#include <algorithm>
#include <memory>
#include <optional>

using namespace Common;
using platform::Archive;
using platform::ArchiveException;

namespace {

constexpr qint32 kVersion = 7;
constexpr qint64 kObjectTagSize = 2;
// A canvas is a picture's size, panoramas and thin strips included. The index cuts every
// entry at each cell line it crosses, and its cells shrink with the shorter side, so a
// canvas may be neither huge nor so thin that one entry becomes hundreds of thousands of
// cells. The writer keeps to the same bounds, so that a drawing written reads back.
constexpr qint64 kMaxCanvasSide = 1 << 20;
constexpr qint64 kMaxIndexCells = 1 << 16;

void RequireIndexableCanvas(const Rect& canvas)
{
    const qint64 width = qint64(canvas.right) - canvas.left;
    const qint64 height = qint64(canvas.bottom) - canvas.top;
    const auto fits = [width, height] {
        if (width < 0 || height < 0 || width > kMaxCanvasSide || height > kMaxCanvasSide)
            return false;
        // The index's smallest cell: a tenth of the shorter side, at least 2.
        const qint64 cell = std::max<qint64>(2, (std::min(width, height) + 5) / 10);
        const auto cellsAlong = [cell](qint64 side) { return std::max<qint64>(1, (side + cell - 1) / cell); };
        return cellsAlong(width) * cellsAlong(height) <= kMaxIndexCells;
    };
    if (!fits())
        throw ArchiveException(ArchiveException::Cause::BadCount, "canvas size out of range");
}

// The values a child's record gave it that joining another parent would overwrite: the
// layers and Edit values of its subtree and of its symbols' ports. Restored parents
// first: a symbol wrapping one child passes its values on to the child.
class KeptValues
{
public:
    explicit KeptValues(CDComponent* child) { KeepSubtree(child); }

    void Restore() const
    {
        for (const auto& [component, value] : m_values)
            component->SetProperty(*value);
    }

private:
    void Keep(CDComponent* component, int id)
    {
        for (const SmartPtr<CDProperty>& value : component->GetProperties()) {
            if (value->GetId() == id)
                m_values.emplace_back(component, value);
        }
    }

    void KeepSubtree(CDComponent* component)
    {
        Keep(component, PROP_EDIT);
        Keep(component, PROP_LAYER);
        Keep(component, PROP_LAYER_FLAGS);
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(component)) {
            for (const SmartPtr<CDPortComponent>& port : symbol->GetOwnPorts().Items())
                Keep(port.Get(), PROP_EDIT);
        }
        for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
            KeepSubtree(child.Get());
    }

    std::vector<std::pair<CDComponent*, SmartPtr<CDProperty>>> m_values;
};

// Version 3 drawings left the centre ports of groups taken; they are free.
void FreeCentrePortsOfGroups(const CDComponent& root)
{
    for (const SmartPtr<CDComponent>& child : root.GetChildren().Items()) {
        const auto* group = dynamic_cast<const CDGroupComponent*>(child.Get());
        if (group != nullptr && group->GetCenterPort() != nullptr)
            group->GetCenterPort()->SetProperty(CDBoolProperty(PROP_PORT_FREE, true));
    }
}

// Joining the drawing sets every component's layer values to numbers; one of another
// kind fails here, while the record is still being read, not halfway through the take.
void RequireNumericLayers(const CDComponent& component)
{
    for (const int id : { PROP_LAYER, PROP_LAYER_FLAGS }) {
        const CDProperty* value = component.FindProperty(id, false);
        if (value != nullptr && value->GetId() == id)
            std::unique_ptr<CDProperty>(value->Clone())->SetInt(0);
    }
    for (const SmartPtr<CDComponent>& child : component.GetChildren().Items())
        RequireNumericLayers(*child);
}

template <class Kind> SmartPtr<Kind> ReadCounted(Archive& archive)
{
    platform::Serializable* read = archive.ReadObject(&Kind::s_runtimeClass);
    auto* object = dynamic_cast<Kind*>(read);
    if (read != nullptr && object == nullptr)
        throw ArchiveException(ArchiveException::Cause::BadClass, "object of another class");
    return SmartPtr<Kind>(object);
}

} // namespace

// What a record gave beyond the root component; fields its version lacks stay empty.
struct CDModel::ReadFields
{
    qint32 version = 0;
    std::optional<QString> currentStyleName;
    std::optional<qint32> themeIndex;
    std::optional<qint32> connectionPoints;
    // The root's values as constructed; the record's own are the others.
    std::vector<const CDProperty*> defaults;
};

void CDModel::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        WriteRecord(archive);
        SetModified(0);
        return;
    }
    const SmartPtr<CDModel> read(new CDModel);
    const ReadFields fields = ReadAsArchiveError([&] {
        ReadFields got = read->ReadRecord(archive);
        read->MakeReadDrawingReady(got);
        return got;
    });
    TakeDrawingFrom(*read, fields);
    Broadcast(UPDATE_HINT_CANVAS);
    SetModified(0);
}

void CDModel::WriteRecord(Archive& archive)
{
    RequireIndexableCanvas(GetBounds());
    CDComponent::Serialize(archive);
    archive << kVersion;
    m_pageSettings.Serialize(archive);
    archive.WriteObject(m_background.Get());
    archive << qint32(m_styles.size());
    for (const SmartPtr<CDStyle>& style : m_styles)
        archive.WriteObject(style.Get());
    archive << qint32(m_layers.size());
    for (const SmartPtr<CDLayer>& layer : m_layers)
        archive.WriteObject(layer.Get());
    archive << m_currentStyleName << qint32(m_themeIndex) << qint32(m_connectionPoints);
}

CDModel::ReadFields CDModel::ReadRecord(Archive& archive)
{
    ReadFields fields;
    for (const SmartPtr<CDProperty>& value : GetProperties())
        fields.defaults.push_back(value.Get());
    CDComponent::Serialize(archive);
    RequireIndexableCanvas(GetBounds());

    archive >> fields.version;
    m_pageSettings.Serialize(archive);

    bool shared = false;
    platform::Serializable* background = archive.ReadObject(&CDComponent::s_runtimeClass, &shared);
    auto* component = dynamic_cast<CDComponent*>(background);
    if (background != nullptr && component == nullptr)
        throw ArchiveException(ArchiveException::Cause::BadClass, "background that is not a component");
    // A background read before must be free: not in the drawing, not still being read.
    if (shared && component != nullptr
        && (archive.IsBeingRead(component) || component->GetParent() != nullptr || component == this))
        throw ArchiveException(ArchiveException::Cause::BadIndex, "background is also part of the drawing");
    m_background = SmartPtr<CDComponent>(component);

    qint32 count = 0;
    archive >> count;
    archive.CheckCount(count, kObjectTagSize);
    for (qint32 i = 0; i < count; ++i) {
        if (SmartPtr<CDStyle> style = ReadCounted<CDStyle>(archive))
            m_styles.push_back(style);
    }
    archive >> count;
    archive.CheckCount(count, kObjectTagSize);
    for (qint32 i = 0; i < count; ++i) {
        if (SmartPtr<CDLayer> layer = ReadCounted<CDLayer>(archive))
            m_layers.push_back(layer);
    }
    // Older versions lack fields at the end; each is read by its own condition.
    if (fields.version > 2) {
        QString name;
        archive >> name;
        fields.currentStyleName = name;
    }
    if (fields.version > 6) {
        qint32 theme = 0;
        archive >> theme;
        fields.themeIndex = theme;
    }
    if (fields.version > 5) {
        qint32 option = 0;
        archive >> option;
        fields.connectionPoints = option;
    }
    return fields;
}

void CDModel::MakeReadDrawingReady(const ReadFields& fields)
{
    if (fields.version < 2)
        ConvertLegacyDrawing(this);
    if (fields.version == 3)
        FreeCentrePortsOfGroups(*this);
    for (const SmartPtr<CDComponent>& child : GetChildren().Items())
        RequireNumericLayers(*child);
    // Whatever the values read make the regions fail on fails here, before the drawing
    // is touched.
    CDRgn region;
    RecalcRegion(&region, false);
}

void CDModel::TakeDrawingFrom(CDModel& read, const ReadFields& fields)
{
    for (int i = GetChildCount() - 1; i >= 0; --i)
        RemoveChild(i);
    m_ids.clear();

    SetId(read.GetId());
    m_bounds = read.GetBounds();
    SetTransform(read.GetTransform() != nullptr ? std::make_unique<CDTransform>(*read.GetTransform()) : nullptr);
    // Values are shared through the cache only now that nothing in the stream can name
    // them any more.
    for (const SmartPtr<CDProperty>& value : read.GetProperties()) {
        if (std::find(fields.defaults.begin(), fields.defaults.end(), value.Get()) == fields.defaults.end())
            SetProperty(*value);
    }
    TakeAttachedObject(read);
    // Taken from the end, so that no child is renumbered more than once; a symbol that
    // leaves takes its labels along.
    const std::vector<SmartPtr<CDComponent>> children = read.GetChildren().Items();
    std::vector<KeptValues> kept;
    for (const SmartPtr<CDComponent>& child : children)
        kept.emplace_back(child.Get());
    while (read.GetChildCount() > 0)
        read.RemoveChild(read.GetChildCount() - 1);
    for (size_t i = 0; i < children.size(); ++i) {
        // A symbol that joined brought its labels with it.
        if (children[i]->GetParent() != this)
            CDComponent::AppendChild(children[i].Get());
        kept[i].Restore();
        children[i]->InternProperties();
    }

    m_pageSettings = read.m_pageSettings;
    m_background = read.m_background;
    m_styles = std::move(read.m_styles);
    m_layers = std::move(read.m_layers);
    if (fields.currentStyleName)
        m_currentStyleName = *fields.currentStyleName;
    if (fields.themeIndex)
        m_themeIndex = *fields.themeIndex;
    if (fields.connectionPoints)
        m_connectionPoints = *fields.connectionPoints;

    // Records up to version 4 always had a background; later ones may have none.
    if (fields.version <= 4 && !m_background)
        CreateBackground();
    CDRgn region;
    RecalcRegion(&region, false);
    RebuildIndexes();
}

void CDModel::ConvertLegacyDrawing(CDComponent* component)
{
    if (component == nullptr)
        return;
    auto* symbol = dynamic_cast<CDSymbolComponent*>(component);
    if (symbol != nullptr && symbol->GetSchema() < CDSymbolComponent::kSchema && symbol->GetChildCount() > 0) {
        // The symbol's own name: with one child its values would answer for the child.
        const CDProperty* own = symbol->CDComponent::FindProperty(PROP_NAME, false);
        const bool named = own != nullptr && own->GetId() == PROP_NAME;
        QString name = named ? own->GetText() : QString();
        if (symbol->GetChildCount() == 1) {
            CDComponent* child = symbol->GetChild(0);
            if (named)
                child->SetName(name);
            child->SetIntValue(PROP_CAN_SELECT, 1);
        } else {
            symbol->SetCanContain(true);
            if (named && name.contains(QStringLiteral("Symbol")))
                symbol->SetName(name.replace(QStringLiteral("Symbol"), QStringLiteral("Group")));
        }
    }
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        ConvertLegacyDrawing(child.Get());
}
