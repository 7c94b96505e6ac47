#pragma once

#include "diagram/core/CDCommand.h"

#include <QPoint>
#include <QSize>

// Moves and resizes the drawing's canvas, optionally scaling the background with it;
// undo gives back the canvas it found when it was made. UI thread only.
class CDCanvasCommand : public CDCommand
{
public:
    // Both canvases start as the drawing's present one.
    explicit CDCanvasCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetNewCanvas(QPoint origin, QSize size);
    void SetScaleBackground(int scale) { m_scaleBackground = scale; }
    [[nodiscard]] QPoint GetNewOrigin() const { return m_newOrigin; }
    [[nodiscard]] QSize GetNewSize() const { return m_newSize; }

private:
    void ApplyCanvas(QPoint origin, QSize size);

    QPoint m_newOrigin;
    QSize m_newSize;
    QPoint m_oldOrigin;
    QSize m_oldSize;
    int m_scaleBackground = 1;
};
