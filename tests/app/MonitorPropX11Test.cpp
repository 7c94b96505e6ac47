#include "capture/CMonitorProp.h"

#include "app/CaptureOptionIds.h"
#include "capture/CMonitors.h"
#include "tests/app/CapSettingsTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two monitors defined on the one Xvfb screen of 1920x1080; removed again whatever happens.
class MonitorPropX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        if (GetVirtualScreenRect().size() != QSize(1920, 1080))
            GTEST_SKIP() << "the monitor layout is made for a 1920x1080 screen";
        m_defined = true;
        ASSERT_EQ(xrandr({ "--setmonitor", "left", "960/254x1080/286+0+0", "screen" }), 0);
        ASSERT_EQ(xrandr({ "--setmonitor", "right", "960/254x1080/286+960+0", "none" }), 0);
    }
    void TearDown() override
    {
        if (m_defined) {
            xrandr({ "--delmonitor", "right" });
            xrandr({ "--delmonitor", "left" });
        }
    }
    static int xrandr(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xrandr"), arguments);
        if (!process.waitForFinished(10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    bool m_defined = false;
};

TEST_F(MonitorPropX11Test, DisplayChoicesFollowTheServersMonitors)
{
    const CMonitors monitors;
    ASSERT_EQ(monitors.GetCount(), 2);
    int primary = 0;
    for (int i = 0; i < 2; ++i)
        if (primary == 0 && monitors.GetMonitor(i).IsPrimary())
            primary = i + 1;

    QTemporaryDir dir;
    capsettingstest::useFixedPrinters();
    capsettingstest::TestCapSettings settings;
    ASSERT_TRUE(settings.Init(dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"), {}));
    const PropRef display(settings.FindProp(OPT_CAPTURE_DISPLAY));
    ASSERT_TRUE(display);
    const QStringList expected { QStringLiteral("Under the Mouse Cursor"), QStringLiteral("Display1 (960x1080)"),
        QStringLiteral("Display2 (960x1080)") };
    EXPECT_EQ(display->GetOptions(), expected);
    EXPECT_EQ(display->FormatValue(), expected.at(primary));
    EXPECT_TRUE(display->IsShown());

    // Entry 2 captures the right-hand monitor, whatever the cursor does.
    display->SetText(expected.at(2));
    EXPECT_EQ(static_cast<CMonitorProp*>(display.get())->GetCaptureMonitor().GetRect(), QRect(960, 0, 960, 1080));
    capture::overridePrinterCatalog(std::nullopt);
}

} // namespace
