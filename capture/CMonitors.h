#pragma once

#include "capture/CMonitor.h"

#include <QRect>

#include <vector>

// The display monitors in the order the X server lists them, read once when built.
// Without an X display Qt's screens stand in, read on the UI thread only: built on
// another thread the list is then empty. Any thread.
class CMonitors
{
public:
    CMonitors();

    [[nodiscard]] int GetCount() const { return int(m_monitors.size()); }
    [[nodiscard]] const CMonitor& GetMonitor(int index) const { return m_monitors.at(std::size_t(index)); }
    [[nodiscard]] const std::vector<CMonitor>& GetMonitors() const { return m_monitors; }

private:
    std::vector<CMonitor> m_monitors;
};

// The monitor the primary flag marks; where none carries it (Xvfb's monitors do not),
// the one holding the root window's origin, else the first; an empty one for none.
[[nodiscard]] CMonitor GetPrimaryMonitor(const std::vector<CMonitor>& monitors);

// The rectangle of the root window, which holds every monitor; (0, 0, 0, 0) when there
// is no screen at all, or, without an X display, off the UI thread.
[[nodiscard]] QRect GetVirtualScreenRect();
