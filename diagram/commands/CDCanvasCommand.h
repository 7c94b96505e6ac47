#pragma once

#include "diagram/core/CDCommand.h"
#include "diagram/core/SmartPtr.h"

#include "diagram/components/CDComponentPosition.h"

#include <QPoint>
#include <QSize>

// Moves and resizes the drawing's canvas, optionally scaling the background with it;
// undo gives back the canvas it found when it was made and the background as it was
// before (a scale to a canvas of 0 could not be scaled back). UI thread only.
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
    void ApplyCanvas(QPoint origin, QSize size, bool scaleBackground);

    QPoint m_newOrigin;
    QSize m_newSize;
    QPoint m_oldOrigin;
    QSize m_oldSize;
    int m_scaleBackground = 1;
    // The background the last Execute found, and its place then.
    SmartPtr<CDComponent> m_background;
    std::unique_ptr<CDComponentPosition> m_backgroundPosition;
};
