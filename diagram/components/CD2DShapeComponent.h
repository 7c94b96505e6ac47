#pragma once

#include "diagram/components/CDPointComponent.h"

#include "diagram/core/Rect.h"

#include <vector>

// A closed, filled vertex shape laid out in a shape rectangle: drawn as a filled and
// stroked polygon and hit as a closed outline. Kinds with curved outlines compute their
// points from the rectangle in floating point (GetFloatPoints), which then serves the
// drawing, the regions and the text rectangle alike. UI thread only.
class CD2DShapeComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Default Fill, Line and Shadow, Attach At Perimeter 0 and the text defaults; no geometry.
    CD2DShapeComponent();

    // Schema 2, the shape rectangle, then the point component's record. Older records
    // have no rectangle: it is spanned by vertices 0 and 2.
    void Serialize(platform::Archive& archive) override;
    // The copy's shape rectangle is empty.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    // The default vertices and control points placed from `rect` as passed; the shape
    // rectangle is `rect` normalised.
    int Create(const Common::Rect& rect) override;
    [[nodiscard]] bool HasVertexHandles() const override { return false; }

    // The shape through the points; 0, and nothing changed, for two points or fewer.
    virtual int SetPoints(const std::vector<QPoint>* points);
    [[nodiscard]] virtual int GetDefaultVertexCount() const { return 4; }
    [[nodiscard]] virtual int GetDefaultCtrlCount() const { return 0; }
    // Places the vertices from the rectangle as passed (unnormalised): one corner, a
    // diagonal, a triangle standing on the bottom edge, or the four corners clockwise
    // from (left, top) with any further vertices at (0, 0).
    virtual void SetShapeRect(const Common::Rect& rect);
    [[nodiscard]] virtual Common::Rect GetShapeRect() const { return m_shapeRect; }
    virtual void SetDefaultCtrlPoints(const Common::Rect&) { }
    // The outline in floating point, through `transform` when one is given, unrounded:
    // here the local vertices.
    virtual void GetFloatPoints(
        const Common::Rect& shapeRect, std::vector<FloatPoint>* points, const CDTransform* transform) const;
    virtual void BuildOutlineRegion(CDRgn* region, const QPoint* points, int count, const CDTransform* transform) const;

    // World vertices from the float outline; a shape of two vertices or fewer keeps them.
    void UpdateWorldPoints() override;
    void BuildRegion(CDRgn* region) override;
    CDRgn* GetRegionCopy(CDRgn* region) const override;
    // The bounds of the outline on the drawing with the rotation taken off.
    [[nodiscard]] Common::Rect GetTextRect() const override;
    void OnDraw(Common::CGraphicsContext* context) override;

protected:
    CD2DShapeComponent(const CD2DShapeComponent& source);
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    // The float outline through `transform`, rounded.
    [[nodiscard]] std::vector<QPoint> RoundedOutline(const CDTransform* transform) const;

private:
    Common::Rect m_shapeRect;
};
