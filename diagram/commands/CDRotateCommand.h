#pragma once

#include "diagram/core/CDCommand.h"

#include <QPointF>

#include <unordered_map>

class CDComponent;

// Turns each component, and what turns along with it, about its own centre, in tenths of
// a degree, compensated for the view's pixel aspect; undo turns each back about the centre
// it had before and re-routes the links of turned symbols. UI thread only.
class CDRotateCommand : public CDCommand
{
public:
    explicit CDRotateCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    void GetComponents(ComponentArray& out) const override;

    void SetAngle(int angle) { m_angle = angle; }
    [[nodiscard]] int GetAngle() const { return m_angle; }
    // Kept only when both are positive.
    void SetAspect(int x, int y);
    [[nodiscard]] int GetAspectX() const { return m_aspectX; }
    [[nodiscard]] int GetAspectY() const { return m_aspectY; }

private:
    int m_angle = 0;
    int m_aspectX = 1;
    int m_aspectY = 1;
    std::unordered_map<const CDComponent*, QPointF> m_oldCentres;
};
