// The commands that the detail windows and their dialogs hand to the main window:
// About and the update wizard over the main window, and the commands of About's buttons.
#include "mainwnd/CSwMainWnd.h"

#include "app/CommandIds.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CAppProp.h"
#include "details/info/CAppAbout.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/MainCommands.h"
#include "mainwnd/ShellCommands.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "uikit/DialogIds.h"
#include "uikit/ModalDialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using mainwndtest::MainWndTest;
using testsupport::processEventsUntil;
using uikittest::onNextModal;

QStringList s_started;

bool recordStart(const QString& program, const QStringList& arguments)
{
    s_started << program + u' ' + arguments.join(u' ');
    return true;
}

class MainWndInfoCommandsTest : public MainWndTest
{
protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        s_started.clear();
        SetProgramStarter(recordStart);
    }
    void TearDown() override
    {
        SetProgramStarter(nullptr);
        MainWndTest::TearDown();
    }
    void setText(quint32 id, const QString& text)
    {
        const PropRef option(m_workspace.FindProp(id));
        ASSERT_TRUE(option);
        option->SetText(text);
    }
};

TEST_F(MainWndInfoCommandsTest, AboutRunsOverTheMainWindowAndItsButtonCommandRunsAfterItClosed)
{
    mainwndtest::TestMainWnd& window = createWindow();
    QString dialogClass;
    QWidget* parent = nullptr;
    int openWhenClicked = 0;
    onNextModal([&](QWidget* modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        parent = modal->parentWidget();
        openWhenClicked = int(g_openDialogs.size());
        if (auto* about = qobject_cast<CAppAbout*>(modal))
            about->Button(CAppAbout::kLicenseId)->click();
    });
    ASSERT_TRUE(PostMainCommand(ID_SHOW_ABOUT));
    // The licence command is refused while a dialog is open; it runs because About has
    // left the modal list by the time the command arrives.
    ASSERT_TRUE(processEventsUntil([] { return !s_started.isEmpty(); }));
    EXPECT_EQ(dialogClass, QStringLiteral("CAppAbout"));
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(openWhenClicked, 1);
    EXPECT_TRUE(g_openDialogs.isEmpty());
    EXPECT_EQ(s_started, QStringList { QStringLiteral("xdg-open ") + LicenseFilePath() });
}

TEST_F(MainWndInfoCommandsTest, UpdateWizardRunsOverTheMainWindowWithTheStoredSettings)
{
    const QString key = QString::fromLatin1(QByteArray(32, '\x21').toBase64());
    setText(WKS_UPDATE_SERVER, QStringLiteral("https://updates.example.org"));
    setText(WKS_UPDATE_PUBLIC_KEY, key);
    mainwndtest::TestMainWnd& window = createWindow();
    bool seen = false;
    onNextModal([&](QWidget* modal) {
        auto* sheet = qobject_cast<CUpdateWizardSheet*>(modal);
        ASSERT_NE(sheet, nullptr);
        seen = true;
        EXPECT_EQ(sheet->parentWidget(), &window);
        EXPECT_EQ(sheet->Settings().serverAddress, QStringLiteral("https://updates.example.org"));
        EXPECT_EQ(sheet->Settings().webAddress, QStringLiteral("https://www.veltor.com"));
        EXPECT_EQ(sheet->Settings().publicKey, key);
        sheet->done(IDCANCEL);
    });
    ASSERT_TRUE(PostMainCommand(ID_CHECK_UPDATES));
    ASSERT_TRUE(processEventsUntil([&] { return seen && g_openDialogs.isEmpty(); }));
}

TEST_F(MainWndInfoCommandsTest, CommandsStopReachingAWindowThatIsGone)
{
    createWindow();
    EXPECT_TRUE(PostMainCommand(ID_SYSTEM_INFO));
    m_window.reset();
    EXPECT_FALSE(PostMainCommand(ID_LICENSE_TEXT));
    QCoreApplication::processEvents();
    EXPECT_TRUE(s_started.isEmpty());
}

} // namespace
