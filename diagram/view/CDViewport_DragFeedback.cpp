#include "diagram/view/CDViewport.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDSymbolComponent.h"

namespace {

constexpr int kNothingDone = 3;
// The handle the rotation turns about: the centre of the saved bounds.
constexpr int kRotateAboutCentre = 8;

void FollowLinks(CDComponentTracker* item, CDConnectionMap* connections)
{
    if (auto* symbol = dynamic_cast<CDSymbolComponent*>(item->GetComponent()))
        symbol->UpdateConnectedLinks(connections);
}

// The single tracked item, or none with more or fewer.
CDComponentTracker* SingleItem(const CDComponentSetTracker& tracker)
{
    return tracker.GetTrackers().size() == 1 ? tracker.GetTrackers().front().get() : nullptr;
}

} // namespace

void CDViewport::ShowTrackerFeedback(CDComponentSetTracker* tracker)
{
    if (m_feedbackTracker != nullptr)
        InvalidateLogicalRect(m_feedbackArea, true, false);
    m_feedbackTracker = tracker;
    m_feedbackArea = {};
    if (tracker == nullptr)
        return;
    m_feedbackTrackerLifetime = tracker->Lifetime();
    Collection shown;
    for (CDComponentTracker* item : tracker->GetFeedback()) {
        if (CDComponent* component = item->GetComponent())
            shown.Add(component);
    }
    m_feedbackArea = GetComponentsBounds(&shown, true);
    InvalidateLogicalRect(m_feedbackArea, true, false);
}

int CDViewport::DrawMoveFeedback(CDComponentSetTracker* tracker, int dx, int dy)
{
    tracker->MoveAll(nullptr, dx, dy);
    ShowTrackerFeedback(tracker);
    ReportTrackingRectAndCursor(tracker->GetBounds());
    return 1;
}

void CDViewport::DrawRotateFeedback(CDComponentSetTracker* tracker, int angle)
{
    CDConnectionMap connections;
    tracker->CollectSymbols(&connections);
    int aspectX = 1;
    int aspectY = 1;
    GetPixelScale(&aspectX, &aspectY);
    for (const std::unique_ptr<CDComponentTracker>& item : tracker->GetTrackers()) {
        item->Rotate(angle, kRotateAboutCentre, aspectX, aspectY);
        tracker->AddFeedback(item.get());
    }
    for (const std::unique_ptr<CDComponentTracker>& item : tracker->GetTrackers())
        FollowLinks(item.get(), &connections);
    tracker->AddConnectedDependants(connections);
    ShowTrackerFeedback(tracker);
    ReportTrackingRectAndCursor(tracker->GetBounds());
}

void CDViewport::DrawScaleFeedback(CDComponentSetTracker* tracker, float sx, float sy, int handle)
{
    tracker->ScaleAll(nullptr, sx, sy, handle);
    ShowTrackerFeedback(tracker);
    ReportTrackingRectAndCursor(tracker->GetBounds());
}

int CDViewport::DrawVertexFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy)
{
    int result = kNothingDone;
    if (CDComponentTracker* item = SingleItem(*tracker)) {
        CDConnectionMap connections;
        tracker->CollectSymbols(&connections);
        result = item->MoveVertex(index, dx, dy);
        if (result != kNothingDone) {
            tracker->AddFeedback(item);
            FollowLinks(item, &connections);
        }
        tracker->AddConnectedDependants(connections);
        ShowTrackerFeedback(tracker);
    }
    ReportTrackingRectAndCursor(tracker->GetBounds());
    return result;
}

int CDViewport::DrawCtrlHandleFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy)
{
    int result = kNothingDone;
    if (CDComponentTracker* item = SingleItem(*tracker)) {
        result = item->MoveCtrlHandle(index, dx, dy);
        if (result != kNothingDone) {
            tracker->AddFeedback(item);
            ShowTrackerFeedback(tracker);
        }
    }
    ReportTrackingRectAndCursor(tracker->GetBounds());
    return result;
}

void CDViewport::DrawTrackerFeedback(CDComponentSetTracker* tracker)
{
    ShowTrackerFeedback(m_feedbackTracker == tracker ? nullptr : tracker);
}

void CDViewport::EraseFeedback(CDComponentSetTracker* tracker)
{
    if (m_feedbackTracker == tracker)
        ShowTrackerFeedback(nullptr);
    tracker->ClearFeedback();
}
