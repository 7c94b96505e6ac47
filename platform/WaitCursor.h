#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace platform {

// The wait cursor over the whole application while the object lives; nothing without a
// GUI application. UI thread only.
class WaitCursor
{
public:
    WaitCursor()
    {
        if (qGuiApp != nullptr)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qGuiApp != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
