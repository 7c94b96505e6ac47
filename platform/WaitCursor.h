#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace platform {

// The wait cursor over the application's windows while the object lives. While none is
// shown there is nothing to show it over, and setting it would still load the cursor
// from its theme's files (a start's own busy steps come before its first window).
// UI thread only.
class WaitCursor
{
public:
    WaitCursor()
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    const bool m_shown
        = qGuiApp != nullptr && std::ranges::any_of(QGuiApplication::topLevelWindows(), &QWindow::isVisible);
};

} // namespace platform
