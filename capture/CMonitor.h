#pragma once

#include <QRect>

// One display monitor as it was when the list was read: its rectangle in root-window
// device pixels and whether it is the primary one. A value; any thread.
class CMonitor
{
public:
    CMonitor() = default;
    CMonitor(const QRect& rect, bool primary);

    [[nodiscard]] QRect GetRect() const { return m_rect; }
    [[nodiscard]] bool IsPrimary() const { return m_primary; }

private:
    QRect m_rect;
    bool m_primary = false;
};
