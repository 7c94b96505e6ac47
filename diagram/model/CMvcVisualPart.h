#pragma once

#include "diagram/core/CMvcVisualComponent.h"

namespace Common {

// A visual part that may sit inside another one (a view inside its wrappers, a ruler
// beside a view). It knows its parent, never owns it. Owned by its creator. UI thread
// only.
class CMvcVisualPart : public CMvcVisualComponent
{
public:
    // The part of the bounds left once margins are taken off; empty when the part has no
    // margins of its own.
    [[nodiscard]] virtual Rect GetInnerRect() const { return {}; }
    virtual void OnInitialUpdate() { }
    virtual void SetParent(CMvcVisualPart* parent) { m_parent = parent; }
    [[nodiscard]] CMvcVisualPart* GetParent() const { return m_parent; }

private:
    CMvcVisualPart* m_parent = nullptr;
};

} // namespace Common
