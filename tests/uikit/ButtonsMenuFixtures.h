#pragma once

#include "uikit/CButtonsMenuObject.h"

#include <QPointF>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace buttonsmenutest {

// The point `distance` from `centre` at `degrees`, counter-clockwise from pointing right.
inline QPointF AtAngle(QPointF centre, double degrees, double distance)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {centre.x() + distance * std::cos(radians), centre.y() - distance * std::sin(radians)};
}

// Records what the object asks of its repeat timer and lets the test fire it.
struct RepeatLog
{
    std::vector<int> starts;
    int stops = 0;
    std::function<void()> tick;
};

class FakeRepeatTimer : public ButtonsMenuRepeatTimer
{
public:
    explicit FakeRepeatTimer(RepeatLog& log)
        : m_log(log)
    {
    }
    void Start(int milliseconds, std::function<void()> tick) override
    {
        m_log.starts.push_back(milliseconds);
        m_log.tick = std::move(tick);
    }
    void Stop() override
    {
        ++m_log.stops;
        m_log.tick = nullptr;
    }

private:
    RepeatLog& m_log;
};

// Command ids of the test items: 101, 102, ...
inline void AddItems(CButtonsMenuObject& object, int count)
{
    for (int i = 0; i < count; ++i)
        object.AddItem(101 + i, i % 2);
}

} // namespace buttonsmenutest
