#include "diagram/components/CDTransformStack.h"

CDTransformStack& CDTransformStack::ForThisThread()
{
    thread_local CDTransformStack stack;
    return stack;
}

void CDTransformStack::Push(const CDTransform* transform)
{
    const CDTransform top = Top();
    m_transforms.push_front(transform != nullptr ? top.Multiply(*transform) : top);
}

void CDTransformStack::Pop()
{
    if (!m_transforms.empty())
        m_transforms.pop_front();
}

const CDTransform& CDTransformStack::Top() const
{
    return m_transforms.empty() ? m_identity : m_transforms.front();
}
