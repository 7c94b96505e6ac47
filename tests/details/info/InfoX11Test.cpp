#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CAppProp.h"
#include "details/CDetailManager.h"
#include "details/CResourcesFrameWnd.h"
#include "details/info/CAppAbout.h"
#include "details/info/CInfoTiles.h"
#include "details/info/CInfoTilesCtrl.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/MainCommands.h"
#include "details/update/RunUpdateWizard.h"
#include "tests/details/FakeDetailHost.h"
#include "tests/details/update/UpdateTestFixture.h"
#include "tests/support/FakeProgramOnPath.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppWizardPage.h"
#include "uikit/DialogIds.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

bool ClickAt(const QPoint& global)
{
    return testsupport::xdotool(
        { "mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1" });
}

bool ClickOn(QWidget* widget)
{
    return ClickAt(widget->mapToGlobal(widget->rect().center()));
}

template <typename T> T* VisibleWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible())
            return found;
    return nullptr;
}

// Runs `action` from the event loop once a window of type T shows, inside whatever
// modal loop runs it then.
template <typename T> void WhenVisible(std::function<void(T*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        T* window = VisibleWindow<T>();
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
}

// The info frame as the program makes it, with the update server of its workspace
// settings on a local HTTPS server.
class InfoX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_host.m_workspaceReady);
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_pki.WriteCaFile(m_dir.filePath(QStringLiteral("ca.pem"))));
        SetUpdateTestTrust({ m_dir.filePath(QStringLiteral("ca.pem")), {} });
        const PropRef server(m_host.m_workspace.FindProp(WKS_UPDATE_SERVER));
        ASSERT_TRUE(server);
        server->SetText(m_server.Origin());
        m_server.SetReply(QStringLiteral("/download/version_info.xml"),
            { 200,
                QByteArray("<Version_info><Product name=\"Veltor Snapwright\" version=\"1.0.0\"/></Version_info>") });
        SetMainCommandHandler([this](int id) {
            commands.push_back(id);
            aboutOpenAtCommand = VisibleWindow<CAppAbout>() != nullptr;
        });
    }
    void TearDown() override
    {
        SetMainCommandHandler({});
        SetUpdateTestTrust({});
    }

    uikittest::FakeMainWindow m_main;
    FakeDetailHost m_host;
    QTemporaryDir m_dir;
    updatetest::TestPki m_pki = updatetest::MakeTestPki();
    updatetest::LocalHttpsServer m_server { m_pki };
    std::vector<int> commands;
    bool aboutOpenAtCommand = true;
};

TEST_F(InfoX11Test, FrameShowsTheTilesThatOpenAboutTheWizardAndHelp)
{
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    ASSERT_TRUE(manager.Show(CDetailManager::Info));
    auto* frame = qobject_cast<CResourcesFrameWnd*>(manager.GetFrame(CDetailManager::Info));
    ASSERT_NE(frame, nullptr);
    CInfoTilesCtrl* tiles = frame->TilesCtrl();
    ASSERT_NE(tiles, nullptr);
    // On screen, framed by the window manager, the tiles get the whole client size they asked for.
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        return frame->windowHandle() && frame->windowHandle()->isExposed()
            && tiles->size() == tiles->GetFrameClientSize();
    }));
    const auto& shown = tiles->Tiles()->Tiles();
    ASSERT_EQ(shown.size(), 4);
    for (const CInfoTile& tile : shown) {
        SCOPED_TRACE(tile.userData);
        EXPECT_TRUE(tiles->rect().contains(tile.rect));
        EXPECT_EQ(tile.rect.top(), shown.front().rect.top()) << "one row";
    }
    const auto tileCentre = [&](int index) { return tiles->mapToGlobal(shown.at(index).rect.center()); };

    // About: over the frame, its three buttons equally wide, and one closes it before its
    // command reaches the main window ("System Info..." where there is such a program).
    const testsupport::FakeProgramOnPath systemInfoProgram(QStringLiteral("hardinfo"));
    bool aboutChecked = false;
    WhenVisible<CAppAbout>([&](CAppAbout* about) {
        EXPECT_EQ(about->parentWidget(), frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
        QPushButton* systemInfo = about->Button(CAppAbout::kSystemInfoId);
        EXPECT_EQ(about->Button(CAppAbout::kLicenseId)->width(), systemInfo->width());
        EXPECT_EQ(about->Button(CAppAbout::kSupportId)->width(), systemInfo->width());
        aboutChecked = true;
        ASSERT_TRUE(ClickOn(systemInfo));
    });
    ASSERT_TRUE(ClickAt(tileCentre(0)));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !commands.empty(); }));
    EXPECT_TRUE(aboutChecked);
    EXPECT_EQ(commands, std::vector<int> { ID_SYSTEM_INFO });
    EXPECT_FALSE(aboutOpenAtCommand);

    // Check For Updates: the wizard over the frame asks the server of the settings, which
    // knows no newer version.
    int lastPage = 0;
    WhenVisible<CUpdateWizardSheet>([&](CUpdateWizardSheet* sheet) {
        EXPECT_EQ(sheet->parentWidget(), frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        ASSERT_TRUE(ClickOn(sheet->findChild<QPushButton*>(QStringLiteral("wizardButton%1").arg(ID_WIZNEXT))));
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return sheet->GetActiveIndex() != 0; }));
        lastPage = sheet->GetPage(sheet->GetActiveIndex())->PageId();
        ASSERT_TRUE(ClickOn(sheet->findChild<QPushButton*>(QStringLiteral("wizardButton%1").arg(ID_WIZFINISH))));
    });
    ASSERT_TRUE(ClickAt(tileCentre(1)));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return lastPage != 0 && !VisibleWindow<CUpdateWizardSheet>(); }));
    EXPECT_EQ(lastPage, 318);

    // Help goes to the main window.
    ASSERT_TRUE(ClickAt(tileCentre(3)));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return commands.size() >= 2; }));
    EXPECT_EQ(commands, (std::vector<int> { ID_SYSTEM_INFO, ID_HELP_CONTENTS }));
}

class WizardX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_pki.WriteCaFile(m_dir.filePath(QStringLiteral("ca.pem"))));
        SetUpdateTestTrust({ m_dir.filePath(QStringLiteral("ca.pem")), {} });
        m_settings.serverAddress = m_server.Origin();
    }
    void TearDown() override { SetUpdateTestTrust({}); }

    struct Buttons
    {
        bool back, next, finish;
        QString nextText, finishText;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons Read(CUpdateWizardSheet* sheet)
    {
        Buttons b { sheet->IsButtonEnabled(ID_WIZBACK), sheet->IsButtonEnabled(ID_WIZNEXT),
            sheet->IsButtonEnabled(ID_WIZFINISH), {}, {} };
        sheet->GetButtonText(ID_WIZNEXT, b.nextText);
        sheet->GetButtonText(ID_WIZFINISH, b.finishText);
        return b;
    }
    static QPushButton* Button(CUpdateWizardSheet* sheet, int id)
    {
        return sheet->findChild<QPushButton*>(QStringLiteral("wizardButton%1").arg(id));
    }

    QTemporaryDir m_dir;
    updatetest::TestPki m_pki = updatetest::MakeTestPki();
    updatetest::LocalHttpsServer m_server { m_pki };
    UpdateSettings m_settings;
    uikittest::FakeMainWindow m_main;
};

TEST_F(WizardX11Test, ButtonSetsFollowThePages)
{
    const QString newer = QStringLiteral("<Version_info><Product name=\"Veltor Snapwright\" version=\"2.0.0\" "
                                         "url_x86=\"https://127.0.0.1/a.appimage\"/></Version_info>");
    const QString same
        = QStringLiteral("<Version_info><Product name=\"Veltor Snapwright\" version=\"1.0.0\"/></Version_info>");
    std::vector<std::pair<int, Buttons>> seen;
    for (const QString& manifest : { newer, same }) {
        m_server.SetReply(QStringLiteral("/download/version_info.xml"), { 200, manifest.toUtf8() });
        WhenVisible<CUpdateWizardSheet>([&](CUpdateWizardSheet* sheet) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
            seen.emplace_back(sheet->GetPage(sheet->GetActiveIndex())->PageId(), Read(sheet));
            ASSERT_TRUE(ClickOn(Button(sheet, ID_WIZNEXT)));
            ASSERT_TRUE(testsupport::processEventsUntil([&] { return sheet->GetActiveIndex() != 0; }));
            seen.emplace_back(sheet->GetPage(sheet->GetActiveIndex())->PageId(), Read(sheet));
            ASSERT_TRUE(ClickOn(Button(sheet, ID_WIZFINISH)));
        });
        RunUpdateWizard(nullptr, m_settings);
    }
    const Buttons start { false, true, true, QStringLiteral("Next >"), QStringLiteral("Cancel") };
    const Buttons download { true, true, true, QStringLiteral("&Install >"), QStringLiteral("Cancel") };
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, 316);
    EXPECT_TRUE(seen[0].second == start);
    EXPECT_EQ(seen[1].first, 317);
    EXPECT_TRUE(seen[1].second == download);
    EXPECT_EQ(seen[2].first, 316);
    EXPECT_EQ(seen[3].first, 318);
    EXPECT_EQ(seen[3].second.finishText, QStringLiteral("&Finish"));
    EXPECT_FALSE(seen[3].second.back);
    EXPECT_FALSE(seen[3].second.next);
    EXPECT_TRUE(seen[3].second.finish);
}

} // namespace
