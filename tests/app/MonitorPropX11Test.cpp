#include "capture/CMonitorProp.h"

#include "app/config/CaptureOptionIds.h"
#include "capture/CMonitors.h"
#include "tests/app/CapSettingsTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TwoMonitorLayout.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
        ASSERT_TRUE(m_layout.define());
    }

    testsupport::TwoMonitorLayout m_layout;
};

TEST_F(MonitorPropX11Test, DisplayChoicesFollowTheServersMonitors)
{
    const CMonitors monitors;
    ASSERT_EQ(monitors.GetCount(), 2);

    QTemporaryDir dir;
    capsettingstest::useFixedPrinters();
    capsettingstest::TestCapSettings settings;
    ASSERT_TRUE(settings.Init(dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"), {}));
    const PropRef display(settings.FindProp(OPT_CAPTURE_DISPLAY));
    ASSERT_TRUE(display);
    const QStringList expected { QStringLiteral("Under the Mouse Cursor"), QStringLiteral("Display1 (960x1080)"),
        QStringLiteral("Display2 (960x1080)") };
    EXPECT_EQ(display->GetOptions(), expected);
    EXPECT_EQ(display->FormatValue(), QStringLiteral("Under the Mouse Cursor"));
    EXPECT_TRUE(display->IsShown());

    // Entry 2 captures the right-hand monitor, whatever the cursor does.
    display->SetText(expected.at(2));
    EXPECT_EQ(static_cast<CMonitorProp*>(display.get())->GetCaptureMonitor().GetRect(), QRect(960, 0, 960, 1080));
    capture::overridePrinterCatalog(std::nullopt);
}

} // namespace
