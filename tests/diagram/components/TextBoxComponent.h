#pragma once

#include "tests/diagram/components/BoxComponent.h"

#include "diagram/core/PropertyIds.h"

#include <QString>

namespace componenttest {

// A box that carries text: its text rectangle is the box (in local coordinates), fitting
// it to a new text rectangle moves the corners, and it notes each text drawing.
class TextBoxComponent : public BoxComponent
{
public:
    TextBoxComponent(int left, int top, int right, int bottom, const QString& text)
        : BoxComponent(left, top, right, bottom)
    {
        InitTextDefaults();
        SetStringValue(Common::PROP_TEXT, text);
    }

    [[nodiscard]] CDComponent* Clone() const override { return new TextBoxComponent(*this); }
    [[nodiscard]] Common::Rect GetTextRect() const override
    {
        const std::vector<QPoint>& p = Points();
        return { p[0].x(), p[0].y(), p[2].x(), p[2].y() };
    }
    void SetTextRect(const Common::Rect& r) override
    {
        SetPoints({ { r.left, r.top }, { r.right, r.top }, { r.right, r.bottom }, { r.left, r.bottom } });
    }
    Common::Rect DrawText(Common::CGraphicsContext* context) override
    {
        ++textDrawings;
        return BoxComponent::DrawText(context);
    }

    int textDrawings = 0;
};

} // namespace componenttest
