#pragma once

#include "diagram/components/CDPointComponent.h"

// Free text without a visible frame: four vertices that bound the text and a shadow, and
// nothing drawn but the text (and the frame's outline while tracked or plain). What a
// text dropped or pasted on the drawing becomes. Reference-counted; UI thread only.
class CDTextBlockComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Four vertices at (0, 0), the text values with Text "Text", and the shadow off.
    CDTextBlockComponent();

    // Schema 1 and the point component's record; any schema is read.
    void Serialize(platform::Archive& archive) override;
    // A block with this one's vertices and values.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    [[nodiscard]] int GetTypeId() const override { return 12; }
    // The frame's outline in the tracking and plain passes; the normal pass draws nothing
    // here, the text pass draws the text.
    void OnDraw(Common::CGraphicsContext* context) override;
    // The corner moves and its neighbours follow, so the frame stays a rectangle.
    int SetVertexAt(int index, int dx, int dy) override;

    // The vertices at `rect` as given (not normalised), the fonts for `context`, then the
    // world points, the region and the type "TextBlock".
    bool SetFrame(const Common::Rect& rect, Common::CGraphicsContext* context);
    // Fits the frame to the text with its top-left at (x, y); the width term, paddings and
    // line width included, is tripled. `context` must not be null.
    bool AutoSize(int x, int y, Common::CGraphicsContext* context);

protected:
    CDTextBlockComponent(const CDTextBlockComponent& source) = default;
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
};
