#include "diagram/editor/OutsideDrawingCheck.h"

#include "diagram/editor/OutsideDataLimits.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ReadCoordinateLimits.h"

#include "platform/Archive.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

using platform::ArchiveException;

namespace {

[[noreturn]] void Refuse(const char* what)
{
    throw ArchiveException(ArchiveException::Cause::BadCount, what);
}

bool IsOutsideLength(qint64 value)
{
    return std::abs(value) <= kMaxOutsideLength;
}

bool AreOutsideLengths(std::initializer_list<qint64> values)
{
    for (const qint64 value : values) {
        if (!IsOutsideLength(value))
            return false;
    }
    return true;
}

bool IsWithinReadLimits(const CDTransform& transform)
{
    return Common::IsReadScale(transform.m11) && Common::IsReadScale(transform.m12)
        && Common::IsReadScale(transform.m21) && Common::IsReadScale(transform.m22)
        && Common::IsReadTranslation(transform.dx) && Common::IsReadTranslation(transform.dy);
}

// Where `transform` takes the point, within the coordinate bound.
bool MapsWithinReadLimits(const CDTransform& transform, QPoint point)
{
    const double x = double(point.x()) * transform.m11 + double(point.y()) * transform.m21 + transform.dx;
    const double y = double(point.x()) * transform.m12 + double(point.y()) * transform.m22 + transform.dy;
    return std::fabs(x) <= Common::kMaxReadCoordinate && std::fabs(y) <= Common::kMaxReadCoordinate;
}

// The lengths the component's values carry, each within its bound (a shadow's
// transparency, a percentage, among them). A font is bounded in both its size and its
// height: it is drawn by its height, or by its size when it has none.
bool HasValuesWithinLimits(const CDComponent& component)
{
    for (const SmartPtr<CDProperty>& value : component.GetProperties()) {
        const CDProperty* held = value.Get();
        if (const auto* line = dynamic_cast<const CDLineProperties*>(held);
            line != nullptr && !AreOutsideLengths({ line->GetLineWidth(), line->GetLogicalWidth() }))
            return false;
        if (const auto* shadow = dynamic_cast<const CDShadowProperties*>(held); shadow != nullptr
            && !AreOutsideLengths(
                { shadow->GetHorzOffset(), shadow->GetVertOffset(), shadow->GetShadowTransparency() }))
            return false;
        if (const auto* spacing = dynamic_cast<const CDOrientationProperties*>(held);
            spacing != nullptr && !AreOutsideLengths({ spacing->GetHorzSpacing(), spacing->GetVertSpacing() }))
            return false;
        if (const auto* along = dynamic_cast<const CDLineOrientation*>(held);
            along != nullptr && !AreOutsideLengths({ along->GetPercentAlong(), along->GetDistance() }))
            return false;
        if (const auto* font = dynamic_cast<const CDFontProperties*>(held); font != nullptr
            && (std::abs(qint64(font->GetFontSize())) > kMaxOutsideFontSize
                || std::abs(qint64(font->GetFontHeight())) > kMaxOutsideFontHeight))
            return false;
    }
    return true;
}

// A part read and the transform of what it stands in.
struct Part
{
    const CDComponent* component;
    CDTransform placedIn;
};

class OutsideWalk
{
public:
    void Run(const HeldComponents& components, const HeldComponents& dependants)
    {
        for (const HeldComponents* list : { &dependants, &components }) {
            for (const SmartPtr<CDComponent>& component : list->Items())
                m_pending.push_back({ component.Get(), CDTransform() });
        }
        while (!m_pending.empty()) {
            const Part next = m_pending.back();
            m_pending.pop_back();
            Visit(next);
            if (m_count > kMaxOutsideComponents || m_vertices > kMaxOutsideVertices || m_text > kMaxOutsideTextLength)
                Refuse("drawing stream brings too much");
        }
    }

private:
    void Visit(const Part& part)
    {
        const CDComponent& component = *part.component;
        ++m_count;
        const CDTransform* own = component.GetTransform();
        const CDTransform world = own != nullptr ? part.placedIn.Multiply(*own) : part.placedIn;
        if (!IsWithinReadLimits(world))
            Refuse("drawing stream places a component out of range");
        CheckPoints(component, world);
        if (!HasValuesWithinLimits(component))
            Refuse("drawing stream gives a component a length out of range");
        QString text;
        if (component.GetStringValue(Common::PROP_TEXT, &text))
            m_text += text.size();

        for (const SmartPtr<CDComponent>& child : component.GetChildren().Items())
            m_pending.push_back({ child.Get(), world });
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(&component)) {
            // Labels are the symbol's siblings once it is placed: they stand where it stands.
            for (const SmartPtr<CDLabelComponent>& label : symbol->GetLabels().Items())
                m_pending.push_back({ label.Get(), part.placedIn });
            for (const SmartPtr<CDPortComponent>& port : symbol->GetOwnPorts().Items())
                m_pending.push_back({ port.Get(), world });
            if (const CDCirclePort* centre = symbol->GetCenterPort())
                m_pending.push_back({ centre, world });
        }
    }

    void CheckPoints(const CDComponent& component, const CDTransform& world)
    {
        std::vector<QPoint> points;
        if (const auto* vertices = dynamic_cast<const IODVertices*>(&component))
            vertices->GetVertices(&points);
        std::vector<QPoint> handles;
        if (const auto* controls = dynamic_cast<const IODCtrlHandles*>(&component))
            controls->GetCtrlHandles(&handles);
        m_vertices += qint64(points.size() + handles.size());
        for (const std::vector<QPoint>* list : { &points, &handles }) {
            for (const QPoint point : *list) {
                if (!MapsWithinReadLimits(world, point))
                    Refuse("drawing stream places a point out of range");
            }
        }
    }

    std::vector<Part> m_pending;
    qint64 m_count = 0;
    qint64 m_vertices = 0;
    qint64 m_text = 0;
};

} // namespace

void CheckOutsideComponents(const HeldComponents& components, const HeldComponents& dependants)
{
    OutsideWalk().Run(components, dependants);
}
