#pragma once

#include <QProcess>
#include <QStringList>

namespace testsupport {

// Two monitors side by side on the one Xvfb screen of 1920x1080: "left" at (0, 0) and
// "right" at (960, 0), each 960x1080. Removed again when the layout goes.
class TwoMonitorLayout
{
public:
    TwoMonitorLayout() = default;
    TwoMonitorLayout(const TwoMonitorLayout&) = delete;
    TwoMonitorLayout& operator=(const TwoMonitorLayout&) = delete;
    ~TwoMonitorLayout()
    {
        if (m_defined) {
            xrandr({ "--delmonitor", "right" });
            xrandr({ "--delmonitor", "left" });
        }
    }

    // False when xrandr refuses either monitor.
    bool define()
    {
        m_defined = true;
        return xrandr({ "--setmonitor", "left", "960/254x1080/286+0+0", "screen" }) == 0
            && xrandr({ "--setmonitor", "right", "960/254x1080/286+960+0", "none" }) == 0;
    }

    static int xrandr(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xrandr"), arguments);
        if (!process.waitForFinished(10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private:
    bool m_defined = false;
};

} // namespace testsupport
