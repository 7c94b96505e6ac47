#pragma once

#include "diagram/components/CDPortComponent.h"

// The port drawn as a small cross on the screen: every symbol's centre port and a
// connector's two end ports. Without a parent it lives in its owner's space, so it is
// located, rebuilt and drawn there. UI thread only.
class CDCirclePort : public CDPortComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static constexpr int kDefaultRadius = 3;

    CDCirclePort() = default;
    explicit CDCirclePort(CDSymbolComponent* owner);

    // Schema 1, the radius, then the port's record.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    [[nodiscard]] int GetRadius() const { return m_radius; }

    // Makes the port a snap point at a drawing position: radius 3, a white fill, no
    // rotating or scaling, type "Snappoint".
    void SetCenter(QPoint world);
    // The component defaults and a white fill.
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
    void PushParentTransforms() override;
    void PopParentTransforms() override;
    void GetWorldTransform(CDTransform* world) const override;
    // Four points 2 units around the vertex for kind 0; none for the other kinds.
    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override;
    // A 5 by 5 pixel X in the port's colour on the screen, filled while tracked; nothing
    // on printers and pictures.
    void OnDraw(Common::CGraphicsContext* context) override;
    // The vertex as a point-sized polyline that a hit tolerance makes catchable.
    void BuildRegion(CDRgn* region) override;

protected:
    CDCirclePort(const CDCirclePort& source);

private:
    int m_radius = kDefaultRadius;
};
