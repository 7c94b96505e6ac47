#pragma once

#include "diagram/components/CD2DShapeComponent.h"

// A framed text: a closed four-vertex frame, filled and outlined as any closed shape, with
// the Text value laid out and drawn inside it. The base of the text boxes and the labels.
// Reference-counted; UI thread only.
class CDTextComponent : public CD2DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Text "Text" and the frame's four vertices at (0, 0).
    CDTextComponent();

    // Schema 2 and the closed shape's record. Records of schema 0 and 1 hold the text as
    // a string and then the point component's record.
    void Serialize(platform::Archive& archive) override;
    // A text component, also for the text boxes.
    [[nodiscard]] CDComponent* Clone() const override;
    // The frame at `rect`, measured on a memory context compatible with the screen.
    int Create(const Common::Rect& rect) override;
    [[nodiscard]] int GetTypeId() const override { return 12; }
    // The corner moves and its neighbours follow, so the frame stays a rectangle.
    int SetVertexAt(int index, int dx, int dy) override;

    // The vertices at `rect` as given (not normalised), the fonts for `context`, then the
    // world points, the region and the type "Text".
    bool SetFrame(const Common::Rect& rect, Common::CGraphicsContext* context);
    // Fits the frame to the text with its top-left at (x, y); the width term, paddings and
    // line width included, is doubled. `context` must not be null.
    bool AutoSize(int x, int y, Common::CGraphicsContext* context);

protected:
    CDTextComponent(const CDTextComponent& source) = default;
};
