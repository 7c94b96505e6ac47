#include "capture/CMonitors.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <thread>

TEST(CMonitorsTest, PrimaryIsTheFlaggedOneElseTheOneAtTheOriginElseTheFirst)
{
    const CMonitor left(QRect(-1280, 0, 1280, 1024), false);
    const CMonitor origin(QRect(0, 0, 1920, 1080), false);
    const CMonitor right(QRect(1920, 0, 1280, 1024), false);
    const CMonitor flagged(QRect(1920, 0, 1280, 1024), true);
    struct Case
    {
        const char* name;
        std::vector<CMonitor> monitors;
        QRect expected;
    };
    const Case cases[] = {
        { "the flag wins over the origin", { origin, flagged }, flagged.GetRect() },
        { "no flag: the monitor holding the origin", { left, origin, right }, origin.GetRect() },
        { "no flag, none at the origin: the first", { right, left }, right.GetRect() },
        { "no monitor at all", {}, QRect() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetPrimaryMonitor(c.monitors).GetRect(), c.expected);
    }
}

// Under the offscreen platform there is no X display, so Qt's screens stand in; they
// belong to the UI thread and are never read on another.
TEST(CMonitorsTest, QtScreensStandInOnlyOnTheUiThread)
{
    const CMonitors onUiThread;
    ASSERT_GE(onUiThread.GetCount(), 1);
    EXPECT_FALSE(GetVirtualScreenRect().isEmpty());

    int workerCount = -1;
    QRect workerScreen(1, 1, 1, 1);
    std::thread worker([&] {
        workerCount = CMonitors().GetCount();
        workerScreen = GetVirtualScreenRect();
    });
    worker.join();
    EXPECT_EQ(workerCount, 0);
    EXPECT_TRUE(workerScreen.isEmpty());
}
