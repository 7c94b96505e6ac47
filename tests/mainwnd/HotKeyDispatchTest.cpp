#include "mainwnd/HotKeyDispatch.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "tests/mainwnd/CommandFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class HotKeyDispatchTest : public testsupport::CommandStateTest
{
protected:
    HotKeyDispatch dispatch { [this] { return now; } };
    quint32 now = 100000;
};

TEST_F(HotKeyDispatchTest, HotKeyIdsMapToTheCaptureCommands)
{
    struct Case
    {
        quint32 hotKey;
        int command;
    };
    const Case cases[] = {
        { OPT_HOTKEY_FULLSCREEN, ID_CAPTURE_FULLSCREEN },
        { OPT_HOTKEY_RECT_AREA, ID_CAPTURE_RECT },
        { OPT_HOTKEY_WINDOW, ID_CAPTURE_WINDOW },
        { 1001, 0 },
        { 1005, 0 },
        { 0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HotKeyDispatch::CommandOfHotKey(c.hotKey), c.command) << c.hotKey;
        now += 1000;
        EXPECT_EQ(dispatch.OnHotKey(c.hotKey), c.command) << c.hotKey;
    }
}

TEST_F(HotKeyDispatchTest, SecondKeyWithin20MsIsDropped)
{
    struct Step
    {
        quint32 time;
        bool accepted;
    };
    // Times are absolute; a dropped key does not move the reference.
    const Step steps[] = {
        { 100000, true },
        { 100000, false },  // the same press from the other source
        { 100019, false },
        { 100020, true },   // 20 ms is no longer a repeat
        { 100030, false },
        { 100041, true },   // measured from 100020, not from the dropped 100030
        // The tick count wraps around: the difference is taken unsigned.
        { 0xFFFFFFF0U, true },
        { 0x00000003U, false }, // 19 ms after
        { 0x00000004U, true },  // 20 ms after
    };
    for (const Step& step : steps) {
        now = step.time;
        EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_RECT_AREA), step.accepted ? ID_CAPTURE_RECT : 0) << step.time;
    }
}

TEST_F(HotKeyDispatchTest, IgnoredWhileTheOverlayOrTheCountdownRuns)
{
    for (bool overlay : { true, false }) {
        s_overlay = overlay;
        s_countdown = !overlay;
        EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_FULLSCREEN), 0) << "overlay " << overlay;
    }
    EXPECT_EQ(alert.beeps, 0) << "a busy capture is not a dialog to flash";

    s_overlay = false;
    s_countdown = false;
    EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_FULLSCREEN), ID_CAPTURE_FULLSCREEN)
        << "an ignored key did not count as the last accepted one";
}

TEST_F(HotKeyDispatchTest, OpenDialogIsFlashedAndNoCaptureStarts)
{
    {
        QWidget messageBox;
        const OpenDialogScope open(&messageBox);
        EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_WINDOW), 0);
        EXPECT_EQ(alert.beeps, 1);
        ASSERT_EQ(alert.flashes.size(), 1U);
        EXPECT_EQ(alert.flashes[0].dialog, &messageBox);
        EXPECT_EQ(alert.flashes[0].count, 5);
    }
    EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_WINDOW), ID_CAPTURE_WINDOW)
        << "once the dialog is closed the same press goes through";
    EXPECT_EQ(alert.beeps, 1);
}

TEST_F(HotKeyDispatchTest, AcceptedKeyClosesAnOpenPopupMenu)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Full Screen"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(testsupport::processEventsUntil([] { return QApplication::activePopupWidget() != nullptr; }));

    s_overlay = true;
    EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_FULLSCREEN), 0);
    EXPECT_TRUE(menu.isVisible()) << "an ignored key leaves the menu open";

    s_overlay = false;
    EXPECT_EQ(dispatch.OnHotKey(OPT_HOTKEY_FULLSCREEN), ID_CAPTURE_FULLSCREEN);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !menu.isVisible(); }));
}

} // namespace
