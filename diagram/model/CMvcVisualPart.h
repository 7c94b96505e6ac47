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
    // Three values a model sends its views, handed on to the containing part; what they
    // mean is between the parts that take them.
    virtual void NotifyVisualParts(int a, int b, int c)
    {
        if (m_parent != nullptr)
            m_parent->NotifyVisualParts(a, b, c);
    }

private:
    CMvcVisualPart* m_parent = nullptr;
};

} // namespace Common
