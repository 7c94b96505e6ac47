#pragma once

#include "diagram/core/CDCommand.h"

// Scales the components by (sx, sy) about one of their handles (0 to 7 clockwise from
// the top-left corner, 8 the centre). Undo scales back by the reciprocals about the
// handle that a negative factor carried to the anchor's place, so a factor without a
// finite reciprocal (0 among them) is refused: Execute answers false and changes
// nothing. UI thread only.
class CDScaleCommand : public CDCommand
{
public:
    explicit CDScaleCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    void GetComponents(ComponentArray& out) const override;

    void SetScale(float sx, float sy, int handle);
    [[nodiscard]] float GetScaleX() const { return m_sx; }
    [[nodiscard]] float GetScaleY() const { return m_sy; }
    [[nodiscard]] int GetHandle() const { return m_handle; }

    // The handle that lies where `handle` lay before a scale by those factors.
    [[nodiscard]] static int MirroredHandle(int handle, float sx, float sy);

private:
    float m_sx = 1.0f;
    float m_sy = 1.0f;
    int m_handle = 8;
};
