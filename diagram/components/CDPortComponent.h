#pragma once

#include "diagram/components/CDPointComponent.h"

#include "platform/gdi/GdiTypes.h"

#include <memory>

class CDSymbolComponent;

// A connection point of a symbol: a one-vertex point component in its owner's space, one
// end of connections. The owner lists it and holds its reference; the port does not hold
// the owner. Counted as every component. UI thread only.
class CDPortComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static constexpr platform::gdi::COLORREF kDefaultColor = 0x00FF0000;

    // One vertex at the owner's origin, no owner, attach 0, blue.
    CDPortComponent();

    // Schema 1, the attach choice, then the point component's record; the owner is the
    // symbol that reads the port.
    void Serialize(platform::Archive& archive) override;
    // Vertices, control points, attach choice and colour; not the owner.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 4; }
    [[nodiscard]] bool IsClosed() const override { return false; }
    void OnDraw(Common::CGraphicsContext*) override { }
    void DrawShadow(Common::CGraphicsContext*) override { }
    void GetHandles(std::vector<QPoint>* points, quint16) const override { points->clear(); }

    [[nodiscard]] CDSymbolComponent* GetOwner() const { return m_owner; }
    void SetOwner(CDSymbolComponent* owner) { m_owner = owner; }
    [[nodiscard]] int GetAttachAtPerimeter() const { return m_attachAtPerimeter; }
    void SetAttachAtPerimeter(int attach) { m_attachAtPerimeter = attach; }
    [[nodiscard]] platform::gdi::COLORREF GetColor() const { return m_color; }
    // Answers the previous colour.
    virtual platform::gdi::COLORREF SetColor(platform::gdi::COLORREF color);

    // The owner's CanConnect; 0 without an owner.
    [[nodiscard]] int CanConnectTo(CDPortComponent* other);
    // The vertex on the drawing, through the port's own transform and then the owner's
    // world transform.
    [[nodiscard]] QPoint GetLocation() const;
    // Stores the drawing point as the vertex; only the own region follows inside a
    // drawing or rebuild pass, else the region without telling the parent.
    void SetLocation(QPoint world);

protected:
    CDPortComponent(const CDPortComponent& source);
    // The owner's world transform with the port's own applied first.
    [[nodiscard]] CDTransform LocationTransform() const;

private:
    CDSymbolComponent* m_owner = nullptr;
    int m_attachAtPerimeter = 0;
    platform::gdi::COLORREF m_color = kDefaultColor;
};
