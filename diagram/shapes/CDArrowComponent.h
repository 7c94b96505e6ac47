#pragma once

#include "diagram/shapes/CD1DShapeComponent.h"

#include <array>

// The block arrow: a filled and outlined eight-point arrow laid along the straight line
// from the first vertex to the last (the vertices between bend nothing). Three control
// handles, measured in the arrow's own frame (the segment turned onto +x), set the
// shaft's thickness at the head (handle 0), the head's length and width (handle 1) and
// the tail's offset and thickness (handle 2). Closed, so it has no end decorations.
// The base of the arrow link shape. Reference-counted; UI thread only.
class CDArrowComponent : public CD1DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    static constexpr int kOutlinePointCount = 8;

    // The closed shape's Fill, Line and Shadow; no outline until the points are set.
    CDArrowComponent();

    // Schema 1, the outline as last computed, then the one-dimensional shape's record.
    // A read outline is kept to eight points at most and computed again before use.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    // Control handles (kind 2) where the outline has them; other kinds as any vertex shape.
    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override;
    [[nodiscard]] bool HasVertexHandles() const override { return false; }
    [[nodiscard]] bool CanInsertVertex() const override { return false; }

    // The vertices, the default handles (40, 20), (40, 40), (0, 20), a plain black line
    // and a solid white fill, and the type of `typeStringId` ("Arrow" when 0).
    void SetPoints(const std::vector<QPoint>& points, int typeStringId = 0) override;
    // The outline in drawing coordinates from the first and last vertex and the handles,
    // through the top of this thread's transform stack. Nothing without vertices.
    void CalcOutline();
    [[nodiscard]] const std::vector<QPoint>& GetOutline() const { return m_outline; }
    // Moves control handle 0 to 2 by a drawing offset; 3, and nothing changed, for any
    // other index. The handles are not limited: they may pass the tip, tail or centre line.
    int MoveCtrlHandle(int index, int dx, int dy);
    int SetCtrlPointAt(int index, int dx, int dy) override { return MoveCtrlHandle(index, dx, dy); }

    // Every pass draws the outline computed for it; the shadow pass offsets it.
    void PrepareDC(Common::CGraphicsContext* context) override;
    void PrepareShadowDC(Common::CGraphicsContext* context) override;
    void OnDraw(Common::CGraphicsContext* context) override;
    // The outline's polygon.
    void BuildRegion(CDRgn* region) override;

protected:
    explicit CDArrowComponent(Bare);

    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    static Common::CPropertyClassMap<CDComponent>& PropertyMap();

private:
    // The segment turned onto +x: the rotation and both ends mapped by it.
    struct Frame
    {
        CDTransform rotation;
        QPoint tail; // (f, g)
        QPoint tip; // (h, k)
    };
    [[nodiscard]] Frame GetFrame() const;
    // Control handle `index`, or (0, 0) where a record left it out.
    [[nodiscard]] QPoint Handle(int index) const;
    // The handles' places in the frame: the shaft's edge at the head, the barb on the
    // other side, and the tail's edge (outline points 5, 2 and 6).
    [[nodiscard]] std::array<QPoint, 3> HandlesInFrame(const Frame& frame) const;

    std::vector<QPoint> m_outline; // drawing coordinates
};
