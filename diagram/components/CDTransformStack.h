#pragma once

#include "diagram/components/CDTransform.h"

#include <deque>

// The composed transforms of the components being drawn or rebuilt on one thread: each
// push composes a component's transform in front of the current top, so while a component
// works on its children the top maps child coordinates onto the drawing. One per thread,
// made on first use; every push is matched by a pop in the same operation.
class CDTransformStack
{
public:
    // This thread's stack.
    static CDTransformStack& ForThisThread();

    // A copy of the top becomes the new top, with `transform` applied before it when given;
    // null repeats the top.
    void Push(const CDTransform* transform);
    // Drops the top; nothing on an empty stack.
    void Pop();
    // The identity when empty.
    [[nodiscard]] const CDTransform& Top() const;
    [[nodiscard]] int GetDepth() const { return int(m_transforms.size()); }

private:
    std::deque<CDTransform> m_transforms; // most recent first
    CDTransform m_identity;
};
