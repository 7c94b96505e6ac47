#include "mainwnd/CSwMainWnd.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/CHistoryFrameWnd.h"
#include "details/CResourcesFrameWnd.h"
#include "details/COptionsFrameWnd.h"
#include "details/HistoryFile.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "uikit/MessageBoxes.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using mainwndtest::MainWndTest;
using mainwndtest::TestMainWnd;
using mainwndtest::runEventLoopUntil;
using mainwndtest::showsABox;
using testsupport::processEventsUntil;

// The main window with its real detail windows in the test's application-data folder.
class MainWndDetailsTest : public MainWndTest
{
protected:
    void TearDown() override
    {
        g_quietMode = false;
        MainWndTest::TearDown();
    }

    TestMainWnd& createWithDetailWindows()
    {
        m_window = std::make_unique<TestMainWnd>(m_capture, m_workspace);
        EXPECT_TRUE(m_window->CreateAppBar({}, QRect(0, 0, 250, 250), nullptr));
        return *m_window;
    }

    template <typename Frame>
    static Frame* findFrame()
    {
        Frame* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<Frame*>(widget))
                found = frame;
        }
        return found;
    }

    QString writeCapture(const QString& name)
    {
        const QString path = m_appData + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        return path;
    }

    QStringList historyFilePaths() const
    {
        return ReadHistoryFile(GetHistoryFilePath(m_appData), QStringLiteral("Veltor_Snapwright")).paths;
    }
};

// The frames are made at their first use: the history, hidden, once the start is idle;
// the options and info frames by the commands that show them.
TEST_F(MainWndDetailsTest, TheFramesAreMadeAtFirstUseAndShowCommandsBringThemUp)
{
    TestMainWnd& window = createWithDetailWindows();
    EXPECT_EQ(findFrame<COptionsFrameWnd>(), nullptr);
    EXPECT_EQ(findFrame<CResourcesFrameWnd>(), nullptr);
    ASSERT_TRUE(runEventLoopUntil([&] { return findFrame<CHistoryFrameWnd>() != nullptr; }));
    auto* history = findFrame<CHistoryFrameWnd>();
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(findFrame<COptionsFrameWnd>(), nullptr);

    window.PostCommand(ID_SHOW_HISTORY);
    ASSERT_TRUE(processEventsUntil([&] { return history->isVisible(); }));
    EXPECT_EQ(findFrame<COptionsFrameWnd>(), nullptr);
    EXPECT_EQ(findFrame<CResourcesFrameWnd>(), nullptr);

    window.PostCommand(ID_SHOW_OPTIONS);
    window.PostCommand(ID_SHOW_INFO);
    EXPECT_TRUE(processEventsUntil([&] {
        auto* options = findFrame<COptionsFrameWnd>();
        auto* info = findFrame<CResourcesFrameWnd>();
        return options && info && options->isVisible() && info->isVisible();
    }));
    EXPECT_EQ(findFrame<CHistoryFrameWnd>(), history);

    // The frames go with the window.
    m_window.reset();
    EXPECT_EQ(findFrame<CHistoryFrameWnd>(), nullptr);
}

TEST_F(MainWndDetailsTest, CaptureReachesHistoryXmlAndThePlacementIsStored)
{
    const QString first = writeCapture(QStringLiteral("first.png"));
    const QString second = writeCapture(QStringLiteral("second.png"));
    TestMainWnd& window = createWithDetailWindows();
    window.RestorePlacement();
    window.AddToHistory(first);
    window.AddToHistory(second);
    // Written by the list's own timer, without any placement being stored.
    EXPECT_TRUE(processEventsUntil([&] { return historyFilePaths() == QStringList({ first, second }); },
        std::chrono::seconds(30)));
    EXPECT_EQ(m_workspace.GetRect(WKS_HISTORY_RECT, {}), (RectValue {}));

    window.SavePlacement();
    EXPECT_NE(m_workspace.GetRect(WKS_HISTORY_RECT, {}), (RectValue {}));
}

TEST_F(MainWndDetailsTest, UnreadableHistoryIsToldOnceAndNotWhenQuiet)
{
    for (const bool quiet : { false, true }) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        QFile file(GetHistoryFilePath(m_appData));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<not xml");
        file.close();
        g_quietMode = quiet;
        TestMainWnd& window = createWithDetailWindows();
        // Told when the history is made, once the start is idle.
        EXPECT_EQ(showsABox([&] {
            window.RestorePlacement();
            EXPECT_TRUE(runEventLoopUntil(
                [] { return findFrame<CHistoryFrameWnd>() && !QApplication::activeModalWidget(); }));
        }),
            !quiet);
        EXPECT_FALSE(showsABox([&] { window.RestorePlacement(); })) << "told once";
        m_window.reset();
    }
}

TEST_F(MainWndDetailsTest, RefusedTaskbarChangeIsGivenUp)
{
    for (const bool allowed : { true, false }) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        m_details.allowTaskbarChange = allowed;
        TestMainWnd& window = createWindow();
        window.RestorePlacement();
        const bool before = window.IsRemovedFromTaskbar();
        ASSERT_TRUE(m_capture.SetBool(OPT_REMOVE_FROM_TASKBAR, !before));
        changeOption(OPT_REMOVE_FROM_TASKBAR);
        EXPECT_EQ(window.IsRemovedFromTaskbar(), allowed ? !before : before);
        m_window.reset();
    }
}

} // namespace
