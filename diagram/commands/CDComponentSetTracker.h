#pragma once

#include "diagram/commands/CDComponentTracker.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"

#include "platform/Archive.h"

#include <QPoint>

#include <memory>
#include <vector>

class CDComponent;
class CDConnectionMap;

namespace Common {
class CGraphicsContext;
}

// The trackers of the components being dragged and of those that depend on them: it
// knows the set's bounds and the point that snaps to the grid, moves or scales the whole
// set, lets links follow moved symbols, and draws the dotted outline of what the latest
// step changed. The tracked components are copies or new ones, never the drawing's own.
// Its archive form is empty. UI thread only.
class CDComponentSetTracker : public platform::Serializable
{
public:
    using Components = Common::CCArray_T<CDComponent*>;
    using Trackers = std::vector<std::unique_ptr<CDComponentTracker>>;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDComponentSetTracker();
    ~CDComponentSetTracker() override;

    void Serialize(platform::Archive&) override { }

    // Expires when the tracker goes, so that whoever shows its feedback can tell.
    [[nodiscard]] std::weak_ptr<const void> Lifetime() const { return m_lifetime; }

    void SetComponents(const Components& components);
    void SetDependants(const Components& components);
    // Lets go of every component where it is now.
    void Clear();

    // The centre of the bounds when a single port is tracked, else the track handle's
    // point of them.
    [[nodiscard]] QPoint GetTrackPoint() const;
    void MoveAll(Common::CGraphicsContext* context, int dx, int dy);
    // Components that keep their proportions get the governing factor on both axes.
    void ScaleAll(Common::CGraphicsContext* context, float sx, float sy, int handle);
    // Narrows the factors to what every tracked component accepts.
    bool LimitScale(float* sx, float* sy, int handle);
    // The union of the bounds of what the latest step changed.
    [[nodiscard]] Common::Rect GetBounds() const;
    void DrawTracking(Common::CGraphicsContext* context);
    void CollectSymbols(CDConnectionMap* connections) const;
    // The dependants that own an end of a connection in the map join the feedback.
    void AddConnectedDependants(const CDConnectionMap& connections);

    [[nodiscard]] const Trackers& GetTrackers() const { return m_trackers; }
    [[nodiscard]] const Trackers& GetDependants() const { return m_dependants; }
    [[nodiscard]] const std::vector<CDComponentTracker*>& GetFeedback() const { return m_feedback; }
    void AddFeedback(CDComponentTracker* tracker) { m_feedback.push_back(tracker); }
    void ClearFeedback() { m_feedback.clear(); }
    [[nodiscard]] const Common::Rect& GetUnionBounds() const { return m_unionBounds; }

private:
    static Trackers MakeTrackers(const Components& components);
    // The feedback shows none of the trackers about to be deleted.
    void DropFeedbackOf(const Trackers& trackers);
    // Lets the links of the tracked symbols follow, then adds the connected dependants
    // to the feedback and draws it. With `noted` (a move), each component then keeps
    // its bounds of this step as its previous ones, so the next step repaints them.
    void FinishStep(Common::CGraphicsContext* context, CDConnectionMap& connections,
        const std::vector<Common::Rect>* noted = nullptr);

    Trackers m_trackers;
    Trackers m_dependants;
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
    std::vector<CDComponentTracker*> m_feedback;
    Common::Rect m_unionBounds;
    int m_trackHandle = 0;
    bool m_singlePort = false;
};
