#pragma once

#include "platform/kit/ToolTip.h"

// The tooltip of every kit control: a tip that would appear away from the main window
// moves to the cursor's x, staying inside the main window's right edge. UI thread only.
class CAppToolTipCtrl : public platform::kit::ToolTip
{
    Q_OBJECT
public:
    explicit CAppToolTipCtrl(QWidget* parent = nullptr);

    // The tip's new left edge; its top and size stay.
    [[nodiscard]] static int PlacedLeft(const QRect& tip, const QRect& mainWindow, int cursorX);

protected:
    void placeTip(QRect& geometry, QPoint cursor) override;
};
