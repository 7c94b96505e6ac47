#pragma once

#include "uikit/CButtonsMenuObject.h"

// Buttons as sectors of a ring round an optional centre button; angles run
// counter-clockwise from pointing right, item 0's sector centred on the start angle.
class CRadialBtnsMenuObject : public CButtonsMenuObject
{
public:
    [[nodiscard]] int HitTestItem(const QPointF& point) const override;
    [[nodiscard]] QRegion WindowRegion(const QSize& client) const override;

protected:
    void LayoutItems() override;
    void DrawBackground(QPainter& painter) override;
    void DrawForeground(QPainter& painter) override;

private:
    [[nodiscard]] int RingCount() const;

    QPointF m_centre;
    double m_outerRadius = 0.0;
    double m_innerRadius = 0.0;
};
