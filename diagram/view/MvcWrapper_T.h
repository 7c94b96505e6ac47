#pragma once

#include "diagram/core/Rect.h"

#include <QPoint>
#include <QSize>

namespace Common {

// A view with margins between the area it is given and the wrapped view's bounds. The
// origin and size set on it are those of the whole area; the wrapped view gets them less
// the margins. Levels stack: each adds its margins to those of the level inside. UI
// thread only.
template <class View> class MvcWrapper_T : public View
{
public:
    using View::View;

    // Keeps the whole area where it is and gives the wrapped view that area less `margins`.
    // Each level sets its own: call it qualified, as a level below shares the name.
    virtual void SetInnerRect(const Rect& margins)
    {
        const Rect area = GetWholeArea();
        m_margins = margins;
        View::SetOrigin(area.left + margins.left, area.top + margins.top);
        View::SetSize(area.Width() - margins.left - margins.right, area.Height() - margins.top - margins.bottom);
    }
    // The margins of this level and of every level inside it.
    [[nodiscard]] Rect GetInnerRect() const override
    {
        const Rect inner = View::GetInnerRect();
        return { inner.left + m_margins.left, inner.top + m_margins.top, inner.right + m_margins.right,
                 inner.bottom + m_margins.bottom };
    }
    // The wrapped view's bounds grown by the margins of every level.
    [[nodiscard]] Rect GetWholeArea() const
    {
        const Rect bounds = this->GetBounds();
        const Rect inner = GetInnerRect();
        return { bounds.left - inner.left, bounds.top - inner.top, bounds.right + inner.right,
                 bounds.bottom + inner.bottom };
    }

    QPoint SetOrigin(int x, int y) override
    {
        const QPoint previous = View::SetOrigin(x + m_margins.left, y + m_margins.top);
        return previous - QPoint(m_margins.left, m_margins.top);
    }
    QSize SetSize(int cx, int cy) override
    {
        const QSize previous = View::SetSize(
            std::max(0, cx - m_margins.left - m_margins.right), std::max(0, cy - m_margins.top - m_margins.bottom));
        return previous + QSize(m_margins.left + m_margins.right, m_margins.top + m_margins.bottom);
    }

private:
    Rect m_margins {};
};

} // namespace Common
