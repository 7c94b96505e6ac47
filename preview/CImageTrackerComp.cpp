#include "preview/CImageTrackerComp.h"

#include <algorithm>

using Common::Rect;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;

} // namespace

const platform::RuntimeClass CImageTrackerComp::s_runtimeClass("CImageTrackerComp", kSchema, true,
    &CDRectComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CImageTrackerComp>);

void CImageTrackerComp::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema << qint32(m_bounds.left) << qint32(m_bounds.top) << qint32(m_bounds.right)
                << qint32(m_bounds.bottom);
    } else {
        qint32 schema = 0;
        qint32 left = 0;
        qint32 top = 0;
        qint32 right = 0;
        qint32 bottom = 0;
        archive >> schema >> left >> top >> right >> bottom;
        m_bounds = { left, top, right, bottom };
    }
    CDRectComponent::Serialize(archive);
}

CDComponent* CImageTrackerComp::Clone() const
{
    return new CImageTrackerComp(*this);
}

QPoint CImageTrackerComp::ConstrainPosition(const Rect& proposed) const
{
    int x = std::max(proposed.left, m_bounds.left);
    int y = std::max(proposed.top, m_bounds.top);
    if (proposed.right > m_bounds.right)
        x = m_bounds.right - proposed.Width();
    if (proposed.bottom > m_bounds.bottom)
        y = m_bounds.bottom - proposed.Height();
    return { x, y };
}

QSize CImageTrackerComp::ConstrainSize(const Rect& proposed) const
{
    const int width = std::min(proposed.right, m_bounds.right) - std::max(proposed.left, m_bounds.left);
    const int height = std::min(proposed.bottom, m_bounds.bottom) - std::max(proposed.top, m_bounds.top);
    return { std::max(width, std::min(kMinSide, m_bounds.Width())),
        std::max(height, std::min(kMinSide, m_bounds.Height())) };
}
