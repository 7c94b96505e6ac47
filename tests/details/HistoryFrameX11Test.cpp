// The history frame as the program makes it: filled while hidden at start-up, then shown
// by the window manager at its stored size.
#include "app/CVersionInfo.h"
#include "details/CBaseDetailsWindow.h"
#include "details/CBaseHistoryWnd.h"
#include "details/CDetailManager.h"
#include "details/CHistoryFrameWnd.h"
#include "details/HistoryFile.h"
#include "tests/details/FakeDetailHost.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using testsupport::processEventsUntil;

class HistoryFrameX11Test : public testsupport::X11Test
{
};

TEST_F(HistoryFrameX11Test, OpensWithTheFirstGroupCaptionAboveTheSelectedFirstFile)
{
    FakeDetailHost host;
    ASSERT_TRUE(host.m_workspaceReady);
    // More of today's captures than the window shows at once.
    const QString shots = host.m_dir.filePath(QStringLiteral("shots"));
    ASSERT_TRUE(QDir().mkpath(shots));
    QStringList paths;
    for (int i = 0; i < 60; ++i) {
        QFile file(shots + QStringLiteral("/shot %1.png").arg(i, 2, 10, QChar(u'0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        paths.append(file.fileName());
    }
    CVersionInfo info;
    (void)info.Read();
    ASSERT_TRUE(WriteHistoryFile(
        GetHistoryFilePath(host.m_dir.path()), info.m_productName, info.m_productVersion, paths, nullptr));

    CDetailManager manager(host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement()); // fills the list while the frame is hidden
    auto* frame = static_cast<CHistoryFrameWnd*>(manager.GetFrame(CDetailManager::History));
    CBaseHistoryWnd* history = frame->GetHistoryWnd();
    manager.Show(CDetailManager::History);
    ASSERT_TRUE(processEventsUntil(
        [&] { return frame->isVisible() && frame->windowHandle()->isExposed() && history->height() > 100; }));
    ASSERT_GT(history->verticalScrollBar()->maximum(), 0) << "the list is longer than the window";

    ASSERT_GE(history->Layout().RowCount(), 2);
    EXPECT_TRUE(history->Layout().Row(0).group);
    EXPECT_EQ(history->Layout().Row(0).texts.value(0), QStringLiteral("Today"));
    EXPECT_EQ(history->verticalScrollBar()->value(), 0) << "the caption \"Today\" is in view";
    EXPECT_EQ(history->GetSelectedPaths(), QStringList { paths.first() });
}

} // namespace
