#pragma once

#include "uikit/CButtonsMenuObject.h"

// Buttons as equal cells of one row, left to right.
class CHorzBtnsMenuObject : public CButtonsMenuObject
{
public:
    [[nodiscard]] int HitTestItem(const QPointF& point) const override;
    [[nodiscard]] QRegion WindowRegion(const QSize& client) const override;

protected:
    void LayoutItems() override;
    void DrawBackground(QPainter& painter) override;

private:
    QRectF m_frame;
};
