#include "mainwnd/CSwMainWnd.h"

#include "app/config/CaptureOptionIds.h"
#include "mainwnd/CHotKeyProp.h"
#include "platform/VirtualKeys.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/support/NoHookKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using mainwndtest::answerNextBox;
using mainwndtest::hotKeyOption;

// The threads of this process.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class CSwMainWndX11Test : public mainwndtest::MainWndTest
{
protected:
    void SetUp() override
    {
        if (!testsupport::hasX11Display())
            GTEST_SKIP() << "needs an X display";
        MainWndTest::SetUp();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        MainWndTest::TearDown();
        testsupport::releaseOtherClientGrabs();
    }
};

// Pause rather than Print: a window manager may hold Print itself.
TEST_F(CSwMainWndX11Test, KeyGrabbedByAnotherClientIsClearedAndListedInTheWarning)
{
    testsupport::NoHookKeySource noHook;
    const std::pair<quint32, quint32> keys[] = {
        { OPT_HOTKEY_FULLSCREEN, 0x01 }, { OPT_HOTKEY_WINDOW, 0x05 }, { OPT_HOTKEY_RECT_AREA, 0x09 } };
    for (const auto& [id, flags] : keys) {
        CHotKeyProp* option = hotKeyOption(m_capture, id);
        ASSERT_NE(option, nullptr);
        option->InitHotKey(CAppHotKey(flags, platform::VK_PAUSE));
    }
    constexpr unsigned kXShiftMask = 1;
    ASSERT_TRUE(testsupport::grabKeyInOtherClient(QStringLiteral("Pause"), kXShiftMask));

    mainwndtest::TestMainWnd& window = createWindow();
    QString text;
    answerNextBox(text);
    window.ReportHotKeyConflicts();
    EXPECT_TRUE(text.contains(QStringLiteral("The keystrokes specified for the hot key(s):\n\n"
                                             "    \"Capture Window\"   - (Shift+Pause)\n"
                                             "\nhave already been registered by another application.")))
        << text.toStdString();
    EXPECT_TRUE(hotKeyOption(m_capture, OPT_HOTKEY_WINDOW)->GetHotKey().IsEmpty());
    EXPECT_EQ(hotKeyOption(m_capture, OPT_HOTKEY_FULLSCREEN)->GetRegistrationMode(), CHotKeyProp::SystemHotKey);
    EXPECT_EQ(hotKeyOption(m_capture, OPT_HOTKEY_RECT_AREA)->GetRegistrationMode(), CHotKeyProp::SystemHotKey);
    window.UnregisterHotKeys();
}

TEST_F(CSwMainWndX11Test, ExitLeavesNoThreadBehind)
{
    const int before = threadCount();
    mainwndtest::TestMainWnd& window = createWindow();
    EXPECT_GT(threadCount(), before) << "the application-data folder is watched on a thread";
    EXPECT_TRUE(window.ExitApplication());
    m_window.reset();
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return threadCount() <= before; }));
}

} // namespace
