#pragma once

#include "platform/kit/RibbonBar.h"

#include <functional>

class QMainWindow;

// The ribbon of the capture preview frame, laid under the window manager's caption (the
// caption stays the window manager's on X11). The idle update runs the frame's update
// handler over every command of the ribbon. Owned by its frame; UI thread only.
class CAppRibbonBar : public platform::kit::RibbonBar
{
    Q_OBJECT
public:
    static constexpr int kControlId = 59398;

    explicit CAppRibbonBar(QWidget* parent = nullptr);

    // Places the ribbon at the top of `frame`, visible; false without a frame.
    bool Create(QMainWindow* frame);

    void SetUpdateHandler(std::function<void(platform::CommandUpdate&)> handler)
    {
        m_updateHandler = std::move(handler);
    }

protected:
    bool event(QEvent* event) override;

private:
    std::function<void(platform::CommandUpdate&)> m_updateHandler;
};
