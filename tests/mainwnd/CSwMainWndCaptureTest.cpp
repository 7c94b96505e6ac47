#include "mainwnd/CSwMainWnd.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "capture/CBaseEngine.h"
#include "mainwnd/CNotificationPopup.h"
#include "mainwnd/CommandEnabling.h"
#include "platform/AtomTable.h"
#include "tests/app/AppFakes.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppMessageBox.h"
#include "uikit/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using mainwndtest::answerNextBox;
using mainwndtest::drainPostedMessages;
using mainwndtest::TestMainWnd;

// The capture road with an engine that only counts its starts; notifications off.
class CSwMainWndCaptureTest : public mainwndtest::MainWndTest
{
protected:
    TestMainWnd& createCaptureWindow()
    {
        m_window = std::make_unique<TestMainWnd>(m_capture, m_workspace, m_details);
        m_window->recordEngine = true;
        m_window->recordCaptures = false;
        EXPECT_TRUE(m_window->CreateAppBar({}, QRect(0, 0, 250, 250), nullptr));
        // A folder that exists: a missing one is a question to the user.
        EXPECT_TRUE(m_captureFolder.isValid());
        PropRef(m_capture.FindProp(OPT_CAPTURE_FOLDER))->SetText(m_captureFolder.path());
        return *m_window;
    }
    void post(platform::MessageId id, platform::WParam wParam = 0, quint64 tag = 0)
    {
        ASSERT_TRUE(platform::postMessage(m_window->handle(), id, wParam, platform::LParam(tag)));
        drainPostedMessages();
    }

    QTemporaryDir m_captureFolder;
};

TEST_F(CSwMainWndCaptureTest, StartCaptureGivesTheEngineAnEvenRectangleAndAFreshOutputPath)
{
    TestMainWnd& window = createCaptureWindow();
    // The offscreen platform has one 800 x 800 screen at the origin.
    ASSERT_TRUE(window.StartCapture(1, QRect(100, 100, 101, 51)));
    EXPECT_EQ(window.GetEngine()->GetCaptureRect(), QRect(100, 100, 102, 52));
    EXPECT_EQ(window.GetEngine()->GetCaptureMode(), 1);
    EXPECT_EQ(window.GetEngine()->GetMonitorRect(), QRect(0, 0, 800, 800));
    const QString path = window.GetEngine()->GetOutputPath();
    EXPECT_TRUE(path.startsWith(m_captureFolder.path() + u'/')) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path)) << "the session creates the file";
    drainPostedMessages();
    EXPECT_EQ(window.Engine().starts, 1) << "WM_CAPTURE_NOW starts the session";

    ASSERT_TRUE(window.StartCapture(1, QRect(699, 749, 101, 51)));
    EXPECT_EQ(window.GetEngine()->GetCaptureRect(), QRect(698, 748, 102, 52));
    drainPostedMessages();
    EXPECT_EQ(window.Engine().starts, 2);
}

TEST_F(CSwMainWndCaptureTest, MissingCaptureFolderIsCreatedOnlyWhenTheUserSaysSo)
{
    TestMainWnd& window = createCaptureWindow();
    const QString missing = m_captureFolder.filePath(QStringLiteral("Shots/New"));
    PropRef(m_capture.FindProp(OPT_CAPTURE_FOLDER))->SetText(missing);

    // Cancel: no folder, no session, and the capture counts as cancelled.
    QString question;
    uikittest::onNextModal([&question](QWidget* modal) {
        auto* box = qobject_cast<CAppMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        question = box->ClipboardText();
        box->reject();
    });
    EXPECT_FALSE(window.StartCapture(0, QRect(0, 0, 800, 800)));
    drainPostedMessages();
    EXPECT_TRUE(question.contains(missing)) << question.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(window.Engine().starts, 0);
    EXPECT_EQ(window.results, QStringList{ QStringLiteral("cancelled") });

    // Yes: the folder is made and the capture goes there.
    uikittest::onNextModal([](QWidget* modal) { qobject_cast<CAppMessageBox*>(modal)->buttons().first()->click(); });
    ASSERT_TRUE(window.StartCapture(0, QRect(0, 0, 800, 800)));
    drainPostedMessages();
    EXPECT_TRUE(QFileInfo(missing).isDir());
    EXPECT_TRUE(window.GetEngine()->GetOutputPath().startsWith(missing + u'/'));
    EXPECT_EQ(window.Engine().starts, 1);
}

TEST_F(CSwMainWndCaptureTest, EmptyRectangleOrEmptySelectionCancelsWithoutASession)
{
    TestMainWnd& window = createCaptureWindow();
    EXPECT_FALSE(window.StartCapture(0, QRect(10, 10, 0, 40)));
    drainPostedMessages();
    window.OnAreaSelected(nullptr);
    const QRect line(5, 5, 30, 0);
    window.OnAreaSelected(&line);
    drainPostedMessages();
    EXPECT_EQ(window.Engine().starts, 0);
    EXPECT_EQ(window.results,
        (QStringList{ QStringLiteral("cancelled"), QStringLiteral("selection cancelled"),
            QStringLiteral("selection cancelled") }));
}

TEST_F(CSwMainWndCaptureTest, CountdownOfZeroSecondsStartsAtOnce)
{
    TestMainWnd& window = createCaptureWindow();
    ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_COUNTDOWN, true));
    ASSERT_TRUE(m_capture.SetInt(OPT_COUNTDOWN_SECONDS, 0));
    ASSERT_TRUE(window.StartCapture(0, QRect(0, 0, 800, 800)));
    drainPostedMessages();
    EXPECT_EQ(window.Engine().starts, 1);
}

TEST_F(CSwMainWndCaptureTest, WidgetIsHiddenForTheCaptureOnlyWhenTheOptionSaysSo)
{
    TestMainWnd& window = createCaptureWindow();
    window.show();
    ASSERT_TRUE(m_capture.SetBool(OPT_HIDE_WHEN_CAPTURING, false));
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.IsHiddenForCapture());

    ASSERT_TRUE(m_capture.SetBool(OPT_HIDE_WHEN_CAPTURING, true));
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.IsHiddenForCapture());
    EXPECT_TRUE(m_capture.GetBool(OPT_SHOW_WIDGET, false)) << "the option is not touched";
    post(WM_CAPTURE_STARTED);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.IsHiddenForCapture());
    EXPECT_EQ(window.Engine().starts, 2);
}

TEST_F(CSwMainWndCaptureTest, FinishedCaptureGoesToTheHistoryAndRunsTheCustomActionWithoutAShell)
{
    TestMainWnd& window = createCaptureWindow();
    QTemporaryDir dir;
    const QString capture = dir.filePath(QStringLiteral("Screen Shot; $(touch x) at 1.png"));
    const QString copy = dir.filePath(QStringLiteral("copy.png"));
    {
        QFile file(capture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    const PropRef action(m_capture.FindProp(OPT_CUSTOM_ACTION));
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->ParseValue(QStringLiteral("cp %OutPath ") + copy));

    post(WM_CAPTURE_FINISHED, platform::atoms::add(capture));
    EXPECT_EQ(window.results, QStringList{ QStringLiteral("finished ") + capture });
    EXPECT_EQ(m_details.history, QStringList{ capture });
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return QFile::exists(copy); }));
    EXPECT_EQ(platform::atoms::find(capture), 0) << "the atom is the receiver's to delete";

    // No path: no history entry and no action, but "justnow" still ends the program.
    window.commandLine.insert(QStringLiteral("justnow"), {});
    ASSERT_TRUE(QFile::remove(copy));
    post(WM_CAPTURE_FINISHED, 0);
    EXPECT_EQ(m_details.history.size(), 1);
    EXPECT_EQ(window.loopEnds, 1);
    EXPECT_FALSE(window.commandLine.contains(QStringLiteral("justnow")));
    drainPostedMessages();
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(CSwMainWndCaptureTest, JustNowEndsTheProgramAfterAFailedOrCancelledCaptureButNotAfterACancelledSelection)
{
    g_quietMode = true;
    // The run's exit status: a script learns whether its capture was saved.
    appfakes::FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    const struct
    {
        platform::MessageId id;
        int exitCode;
    } cases[] = {
        { WM_CAPTURE_FINISHED, 0 },
        { WM_CAPTURE_FAILED, CZelApp::kExitFailure },
        { WM_CAPTURE_CANCELLED, CZelApp::kExitFailure },
    };
    for (const auto& entry : cases) {
        app.SetExitCode(0);
        TestMainWnd& window = createCaptureWindow();
        window.commandLine.insert(QStringLiteral("justnow"), {});
        post(WM_AREA_CANCELLED);
        EXPECT_EQ(window.loopEnds, 0);
        post(entry.id);
        EXPECT_EQ(window.loopEnds, 1);
        EXPECT_EQ(app.GetExitCode(), entry.exitCode) << entry.id;
    }
    g_quietMode = false;
}

TEST_F(CSwMainWndCaptureTest, JustNowEndsTheProgramOnlyOnceNoOtherCaptureIsUnderWayOrQueued)
{
    g_quietMode = true;
    appfakes::FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    TestMainWnd& window = createCaptureWindow();
    window.commandLine.insert(QStringLiteral("justnow"), {});
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    drainPostedMessages();
    ASSERT_EQ(window.Engine().starts, 2);

    // The first capture ends while the other is under way and a third, handed over a
    // moment ago, waits in the queue.
    const std::vector<quint64>& tags = window.Engine().tags;
    (void)platform::sendMessage(window.handle(), WM_CAPTURE_FINISHED,
        platform::atoms::add(m_captureFolder.filePath(QStringLiteral("a.png"))), platform::LParam(tags.at(0)));
    window.PostCommand(ID_CAPTURE_FULLSCREEN);
    drainPostedMessages();
    EXPECT_EQ(window.loopEnds, 0) << "a session would be stopped and its file lost";
    ASSERT_EQ(window.Engine().starts, 3);
    EXPECT_FALSE(window.commandLine.contains(QStringLiteral("justnow")));

    // The status stays that of the first capture, whatever the others' ends, which come
    // in any order.
    post(WM_CAPTURE_FAILED, 0, tags.at(2));
    EXPECT_EQ(window.loopEnds, 0);
    post(WM_CAPTURE_CANCELLED, 0, tags.at(1));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.loopEnds == 1; }));
    EXPECT_EQ(app.GetExitCode(), 0);
    g_quietMode = false;
}

TEST_F(CSwMainWndCaptureTest, ACaptureRefusedDuringACountdownEndsOnlyTheStartThatCapturesOnce)
{
    g_quietMode = true;
    appfakes::FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    TestMainWnd& window = createCaptureWindow();
    SetCountdownQuery([] { return true; });
    // A later start's capture is refused: it learns so, and the program goes on.
    window.PostCaptureCommand(ID_CAPTURE_FULLSCREEN, 7);
    drainPostedMessages();
    EXPECT_EQ(window.Engine().starts, 0);
    EXPECT_EQ(window.loopEnds, 0);
    // This start's own capture refused ends its run without a file.
    window.PostCaptureCommand(ID_CAPTURE_FULLSCREEN, ReceivedCommandLine::kOwnStart);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return window.loopEnds == 1; }));
    EXPECT_EQ(app.GetExitCode(), CZelApp::kExitFailure);
    SetCountdownQuery(nullptr);
    g_quietMode = false;
}

TEST_F(CSwMainWndCaptureTest, AStartThatCapturesOnceEndsOnACancelledSelectionAndShowsNoWidgetBehindABox)
{
    appfakes::FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    TestMainWnd& window = createCaptureWindow();
    window.capturesOnce = true;
    // A box opened during the run leaves the widget away.
    window.Engine().failWith = CAPTURE_E_FILE;
    bool widgetBehindBox = true;
    uikittest::onNextModal([&](QWidget* modal) {
        widgetBehindBox = window.isVisible();
        qobject_cast<CAppMessageBox*>(modal)->buttons().first()->click();
    });
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    drainPostedMessages();
    EXPECT_FALSE(widgetBehindBox);
    EXPECT_FALSE(window.isVisible());

    window.commandLine.insert(QStringLiteral("justnow"), {});
    post(WM_AREA_CANCELLED);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.loopEnds == 1; }));
    EXPECT_EQ(app.GetExitCode(), CZelApp::kExitFailure);
}

TEST_F(CSwMainWndCaptureTest, TheEndOfACaptureIsNotifiedUnlessTheStartCapturesOnceAndEndsWithIt)
{
    ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_NOTIFICATIONS, true));
    const struct
    {
        platform::MessageId id;
        QString text;
    } ends[] = {
        { WM_CAPTURE_FINISHED, QStringLiteral("The capturing has been finished") },
        { WM_CAPTURE_CANCELLED, QStringLiteral("The capturing has been canceled") },
        { WM_AREA_CANCELLED, QStringLiteral("The area selection has been canceled") },
    };
    for (const auto& end : ends) {
        for (const bool capturesOnce : { false, true }) {
            SCOPED_TRACE(end.text.toStdString() + (capturesOnce ? ", capturing once" : ", resident"));
            if (CNotificationPopup* shown = CNotificationPopup::OnScreen())
                shown->close();
            ASSERT_TRUE(testsupport::processEventsUntil([] { return !CNotificationPopup::OnScreen(); }));
            TestMainWnd& window = createCaptureWindow();
            window.capturesOnce = capturesOnce;
            post(end.id);
            const CNotificationPopup* popup = CNotificationPopup::OnScreen();
            EXPECT_EQ(popup && popup->GetText().endsWith(u'\n' + end.text), !capturesOnce);
        }
    }
}

TEST_F(CSwMainWndCaptureTest, EngineThatCannotStartSaysWhyAndGivesTheWidgetBack)
{
    TestMainWnd& window = createCaptureWindow();
    window.show();
    ASSERT_TRUE(m_capture.SetBool(OPT_HIDE_WHEN_CAPTURING, true));
    window.Engine().failWith = CAPTURE_E_FILE;
    QString text;
    answerNextBox(text);
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !text.isEmpty(); }));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "An error has occurred while trying to create the file. This could be due to insufficient disk space!")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.IsHiddenForCapture());

    window.Engine().failWith = CAPTURE_E_FAIL;
    text.clear();
    answerNextBox(text);
    window.OnCommand(ID_CAPTURE_FULLSCREEN);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !text.isEmpty(); }));
    EXPECT_TRUE(text.contains(QStringLiteral("Unknown error: Unable to start recorder")));
}

} // namespace
