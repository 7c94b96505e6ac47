#pragma once

#include "diagram/components/CDTransform.h"

#include "diagram/core/Rect.h"

#include "platform/Archive.h"

#include <QPoint>

#include <memory>
#include <unordered_map>
#include <vector>

class CDComponent;

// The saved geometry of one component: bounds, a copy of its transform, its vertices
// and control points, and the mementos of its children. Trackers and commands keep one
// to restore a component at every tracking step or on undo; restoring does not use it
// up. Owned by whoever asked for it. UI thread only.
class CDComponentPosition : public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    using ChildPositions = std::unordered_map<const CDComponent*, std::unique_ptr<CDComponentPosition>>;

    CDComponentPosition() = default;
    CDComponentPosition(const CDComponentPosition&) = delete;
    CDComponentPosition& operator=(const CDComponentPosition&) = delete;

    // The transform, the bounds, the vertices and the control points; the children's
    // mementos are not archived.
    void Serialize(platform::Archive& archive) override;

    // Maps each child of `component` to the child's own memento, in place of any kept.
    void SaveChildPositions(const CDComponent& component);
    // Maps one more component that moves with this one (a symbol's label) to its memento.
    void SavePartPosition(const CDComponent& part);
    void ClearChildPositions() { m_childPositions.clear(); }
    // The component's RestorePosition with this memento; nothing for null.
    void RestoreTo(CDComponent* component) const;

    [[nodiscard]] const Common::Rect& GetBounds() const { return m_bounds; }
    void SetBounds(const Common::Rect& bounds) { m_bounds = bounds; }
    // Null when the component had none.
    [[nodiscard]] const CDTransform* GetTransform() const { return m_transform.get(); }
    void SetTransform(std::unique_ptr<CDTransform> transform) { m_transform = std::move(transform); }
    [[nodiscard]] const std::vector<QPoint>& GetVertices() const { return m_vertices; }
    void SetVertices(std::vector<QPoint> vertices) { m_vertices = std::move(vertices); }
    [[nodiscard]] const std::vector<QPoint>& GetCtrlPoints() const { return m_ctrlPoints; }
    void SetCtrlPoints(std::vector<QPoint> points) { m_ctrlPoints = std::move(points); }
    [[nodiscard]] const ChildPositions& GetChildPositions() const { return m_childPositions; }

private:
    Common::Rect m_bounds;
    std::unique_ptr<CDTransform> m_transform;
    std::vector<QPoint> m_vertices;
    std::vector<QPoint> m_ctrlPoints;
    ChildPositions m_childPositions; // keys are not references: a memento never keeps a child alive
};
