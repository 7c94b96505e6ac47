#pragma once

#include "diagram/core/IQueryGuid.h"

#include <QPoint>

class CDComponent;
class CDPortComponent;

inline constexpr Common::Guid IID_IODLinkShape = Common::MakeGuid("{A5AF6FA6-5BC5-4101-BE5F-2D567214E989}");

// The geometry a connector draws itself with: a line-like component, the connector's
// first child, that keeps its ends on the ports the connector is joined to. Shares the
// component's reference count; answers add no reference. UI thread only.
class IODLinkShape : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = IID_IODLinkShape;

    [[nodiscard]] virtual CDComponent* GetComponent() = 0;
    // The first (last) vertex on the drawing; (0, 0) with fewer than two vertices.
    [[nodiscard]] virtual QPoint GetSourcePoint() const = 0;
    [[nodiscard]] virtual QPoint GetTargetPoint() const = 0;
    // Puts the end vertices on the ports given (either may be null, which keeps that end);
    // a perimeter port's end is moved out to its owner's outline. True when an end moved.
    virtual bool UpdateEndpoints(CDPortComponent* source, CDPortComponent* target) = 0;
    // After vertex `index` was dragged: the neighbouring end is clipped to its perimeter
    // port's owner again. True when an end moved.
    virtual bool UpdateNeighbourVertex(int index, CDPortComponent* source, CDPortComponent* target) = 0;
    virtual bool UpdateControlPoint(int index, CDPortComponent* source, CDPortComponent* target) = 0;

protected:
    ~IODLinkShape() override = default;
};
