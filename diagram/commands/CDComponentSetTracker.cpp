#include "diagram/commands/CDComponentSetTracker.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/CDProperty.h"
#include "diagram/core/PropertyIds.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

using Common::Rect;

namespace {

constexpr quint32 kLockedProportions = 0x4;

// Whether the component is scaled by the factors as given, or keeps its proportions.
bool ScalesFreely(const CDComponent& component)
{
    if (component.FindProperty(Common::PROP_EDIT, false) == nullptr)
        return true;
    int canStretch = 0;
    component.GetIntValue(Common::PROP_CAN_STRETCH, &canStretch);
    const CDProperty* layerFlags = component.FindProperty(Common::PROP_LAYER_FLAGS, false);
    const bool locked = layerFlags != nullptr && (quint32(layerFlags->GetInt()) & kLockedProportions) != 0;
    return canStretch != 0 && !locked;
}

// The governing factor on both axes, each with the sign of the factor it replaces; a
// factor of 0 counts as negative.
std::pair<float, float> ProportionalFactors(float sx, float sy, int handle)
{
    float governing = 0;
    if (handle == 1 || handle == 5)
        governing = sy;
    else if (handle == 3 || handle == 7)
        governing = sx;
    else
        governing = std::fabs(sx) > std::fabs(sy) ? sx : sy;
    const float size = std::fabs(governing);
    return { sx > 0 ? size : -size, sy > 0 ? size : -size };
}

} // namespace

const platform::RuntimeClass CDComponentSetTracker::s_runtimeClass(
    "CDComponentSetTracker", 1, true, nullptr, &platform::RuntimeClass::createInstance<CDComponentSetTracker>);

CDComponentSetTracker::CDComponentSetTracker() = default;

CDComponentSetTracker::~CDComponentSetTracker() = default;

CDComponentSetTracker::Trackers CDComponentSetTracker::MakeTrackers(const Components& components)
{
    Trackers trackers;
    for (CDComponent* component : components.Items()) {
        trackers.push_back(std::make_unique<CDComponentTracker>());
        trackers.back()->SetComponent(component);
    }
    return trackers;
}

void CDComponentSetTracker::DropFeedbackOf(const Trackers& trackers)
{
    std::erase_if(m_feedback, [&trackers](const CDComponentTracker* shown) {
        return std::any_of(trackers.begin(), trackers.end(),
            [shown](const std::unique_ptr<CDComponentTracker>& tracker) { return tracker.get() == shown; });
    });
}

void CDComponentSetTracker::SetComponents(const Components& components)
{
    m_unionBounds = {};
    DropFeedbackOf(m_trackers);
    m_trackers = MakeTrackers(components);
    m_singlePort = components.GetSize() == 1 && dynamic_cast<CDPortComponent*>(components[0]) != nullptr;
    for (CDComponent* component : components.Items()) {
        // A label travels with its owner and does not widen the set.
        if (const auto* label = dynamic_cast<const CDLabelComponent*>(component)) {
            if (label->GetOwner() != nullptr && components.Find(label->GetOwner()) >= 0)
                continue;
        }
        m_unionBounds = UnionRects(m_unionBounds, component->GetBounds());
    }
}

void CDComponentSetTracker::SetDependants(const Components& components)
{
    DropFeedbackOf(m_dependants);
    m_dependants = MakeTrackers(components);
}

void CDComponentSetTracker::Clear()
{
    m_feedback.clear();
    m_trackers.clear();
    m_dependants.clear();
}

QPoint CDComponentSetTracker::GetTrackPoint() const
{
    if (m_singlePort)
        return { (m_unionBounds.left + m_unionBounds.right) / 2, (m_unionBounds.top + m_unionBounds.bottom) / 2 };
    return GetHandleAnchor(m_unionBounds, m_trackHandle);
}

void CDComponentSetTracker::MoveAll(Common::CGraphicsContext* context, int dx, int dy)
{
    CDConnectionMap connections;
    CollectSymbols(&connections);
    std::vector<Common::Rect> noted;
    noted.reserve(m_trackers.size());
    for (const std::unique_ptr<CDComponentTracker>& tracker : m_trackers) {
        tracker->Move(dx, dy);
        const CDComponent* component = tracker->GetComponent();
        noted.push_back(component != nullptr ? component->GetBounds() : Common::Rect {});
        m_feedback.push_back(tracker.get());
    }
    FinishStep(context, connections, &noted);
}

void CDComponentSetTracker::ScaleAll(Common::CGraphicsContext* context, float sx, float sy, int handle)
{
    CDConnectionMap connections;
    CollectSymbols(&connections);
    for (const std::unique_ptr<CDComponentTracker>& tracker : m_trackers) {
        const CDComponent* component = tracker->GetComponent();
        if (component == nullptr || ScalesFreely(*component)) {
            tracker->Scale(sx, sy, handle);
        } else {
            const auto [fx, fy] = ProportionalFactors(sx, sy, handle);
            tracker->Scale(fx, fy, handle);
        }
        m_feedback.push_back(tracker.get());
    }
    FinishStep(context, connections);
}

void CDComponentSetTracker::FinishStep(
    Common::CGraphicsContext* context, CDConnectionMap& connections, const std::vector<Common::Rect>* noted)
{
    for (std::size_t i = 0; i < m_trackers.size(); ++i) {
        CDComponent* component = m_trackers[i]->GetComponent();
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(component))
            symbol->UpdateConnectedLinks(&connections);
        if (noted != nullptr && component != nullptr)
            component->SetPreviousBounds((*noted)[i], component->GetTextBounds());
    }
    AddConnectedDependants(connections);
    DrawTracking(context);
}

bool CDComponentSetTracker::LimitScale(float* sx, float* sy, int handle)
{
    if (*sx == 1.0f && *sy == 1.0f)
        return true;
    const auto start = [](float factor) { return factor == 1.0f ? 1.0f : factor < 1.0f ? 0.0f : 10000.0f; };
    const auto narrow = [](float requested, float adjusted, float limit) {
        return requested < 1.0f ? std::max(limit, adjusted) : std::min(limit, adjusted);
    };
    float limitX = start(*sx);
    float limitY = start(*sy);
    for (const std::unique_ptr<CDComponentTracker>& tracker : m_trackers) {
        CDComponent* component = tracker->GetComponent();
        if (component == nullptr || tracker->GetSavedPosition() == nullptr)
            continue;
        component->RestorePosition(tracker->GetSavedPosition());
        const QPointF anchor = GetHandleAnchorF(tracker->GetSavedPosition()->GetBounds(), handle);
        float fx = *sx;
        float fy = *sy;
        float ax = float(anchor.x());
        float ay = float(anchor.y());
        component->ConstrainScale(&fx, &fy, &ax, &ay);
        limitX = narrow(*sx, fx, limitX);
        limitY = narrow(*sy, fy, limitY);
    }
    *sx = limitX;
    *sy = limitY;
    return true;
}

Rect CDComponentSetTracker::GetBounds() const
{
    Rect bounds;
    for (const CDComponentTracker* tracker : m_feedback) {
        if (const CDComponent* component = tracker->GetComponent())
            bounds = UnionRects(bounds, component->GetBounds());
    }
    return bounds;
}

void CDComponentSetTracker::DrawTracking(Common::CGraphicsContext* context)
{
    if (context == nullptr)
        return;
    for (const CDComponentTracker* tracker : m_feedback) {
        CDComponent* component = tracker->GetComponent();
        if (component == nullptr)
            continue;
        component->PushParentTransforms();
        component->DrawTracking(context);
        component->PopParentTransforms();
    }
}

void CDComponentSetTracker::CollectSymbols(CDConnectionMap* connections) const
{
    for (const std::unique_ptr<CDComponentTracker>& tracker : m_trackers) {
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(tracker->GetComponent()))
            connections->AddSymbolConnections(symbol);
    }
}

void CDComponentSetTracker::AddConnectedDependants(const CDConnectionMap& connections)
{
    std::unordered_set<const CDComponent*> owners;
    const auto addOwner = [&owners](const CDPortComponent* port) {
        if (port != nullptr && port->GetOwner() != nullptr)
            owners.insert(port->GetOwner());
    };
    connections.ForEachEntry([&addOwner](CDConnection* connection, CDPortComponent* port) {
        if (port != nullptr) {
            addOwner(port);
        } else {
            addOwner(connection->GetSource());
            addOwner(connection->GetTarget());
        }
    });
    for (const std::unique_ptr<CDComponentTracker>& dependant : m_dependants) {
        const bool inFeedback = std::find(m_feedback.begin(), m_feedback.end(), dependant.get()) != m_feedback.end();
        if (!inFeedback && owners.contains(dependant->GetComponent()))
            m_feedback.push_back(dependant.get());
    }
}
