#pragma once

#include "diagram/components/CDPointComponent.h"

#include "diagram/core/CGDIObject.h"
#include "diagram/core/Rect.h"

#include <QPoint>

#include <array>

class CDMeasure;
class CDRuler;

// The strip along the top or left edge of a view that shows its ruler scale with ticks
// and numbers. The view's ruler wrapper makes, places and draws two of them; they belong
// to no drawing. The scale is the view's and is not owned. UI thread only.
class CDRulerComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    static constexpr int kHorizontal = 1;
    static constexpr int kVertical = 2;

    // Fill in the ruler highlight colour, a Line of width 0, an 8-point "Arial" Font, the
    // ruler text colour as FontColor, RulerOrientation 1, UpperDetail 500, LowerDetail 8.
    explicit CDRulerComponent(CDRuler* scale = nullptr);

    // Its schema, then the point component's record.
    void Serialize(platform::Archive& archive) override;
    // Keeps the scale and the highlighted span; the origin is (0, 0).
    [[nodiscard]] CDComponent* Clone() const override;

    // Orientation 1 (horizontal) or 2 (vertical); four vertices on `rect`, whose top-left
    // becomes the origin the ticks count from.
    bool Setup(int orientation, const Common::Rect& rect);
    // (vertex 0, vertex 2); empty without exactly four vertices.
    [[nodiscard]] Common::Rect GetRect() const;
    // False, nothing changed, without exactly four vertices.
    bool SetRect(const Common::Rect& rect);
    // The extent of what is being tracked; equal points show no band.
    void SetHighlight(QPoint first, QPoint second);
    [[nodiscard]] CDRuler* GetScale() const { return m_scale; }
    [[nodiscard]] QPoint GetOrigin() const { return m_origin; }

    // Font heights for the screen in text mode, since numbers are drawn there; line widths
    // for `context`.
    void RecalcFonts(Common::CGraphicsContext* context) override;
    // The point component's pen, brush and font, then for a vertical ruler the font
    // turned to run upward; the text colour is the ruler text colour.
    void PrepareDC(Common::CGraphicsContext* context) override;
    void CleanupDC(Common::CGraphicsContext* context) override;
    void OnDraw(Common::CGraphicsContext* context) override;

protected:
    CDRulerComponent(const CDRulerComponent& source);
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;

private:
    struct Strip;
    [[nodiscard]] int IntValue(int id, int fallback) const;
    void DrawTicksAndNumbers(Common::CGraphicsContext* context, const Strip& strip);
    void DrawNumbers(Common::CGraphicsContext* context, const Strip& strip, const CDMeasure& level, float spacing);

    CDRuler* m_scale = nullptr; // the view's
    QPoint m_origin;
    std::array<QPoint, 2> m_highlight {};
    Common::CGDIFont m_rotatedFont;
    Common::CGDIFont m_previousFont; // borrowed: selected before the rotated one
};
