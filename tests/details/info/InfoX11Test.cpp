#include "app/RegisteredMessages.h"
#include "details/info/CAppAbout.h"
#include "details/info/CInfoTiles.h"
#include "details/info/CInfoTilesCtrl.h"
#include "details/info/InfoCommands.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/MainCommands.h"
#include "details/update/RunUpdateWizard.h"
#include "tests/details/update/UpdateTestFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppWizardPage.h"
#include "uikit/DialogIds.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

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

// The info frame as its host builds it: the tiles inside, WM_INFO_COMMAND to OnInfoCommand.
class InfoFrame : public QWidget, public platform::MessageTarget
{
public:
    InfoFrame()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        tiles = new CInfoTilesCtrl(this);
        tiles->SetCommandTarget(handle());
        layout->addWidget(tiles);
        resize(tiles->GetFrameClientSize());
    }
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        return id == WM_INFO_COMMAND ? OnInfoCommand(int(wParam), this) : 0;
    }
    QPoint TileCentre(int index) const { return tiles->mapToGlobal(tiles->Tiles()->Tiles().at(index).rect.center()); }
    CInfoTilesCtrl* tiles;
};

class InfoX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        SetMainCommandHandler([this](int id) {
            commands.push_back(id);
            aboutOpenAtCommand = VisibleWindow<CAppAbout>() != nullptr;
        });
    }
    void TearDown() override { SetMainCommandHandler({}); }

    uikittest::FakeMainWindow m_main;
    std::vector<int> commands;
    bool aboutOpenAtCommand = true;
};

TEST_F(InfoX11Test, TilesOpenAboutTheWizardAndHelp)
{
    InfoFrame frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // About: its three buttons are equally wide, and one closes it before its command arrives.
    bool aboutChecked = false;
    WhenVisible<CAppAbout>([&](CAppAbout* about) {
        EXPECT_EQ(about->parentWidget(), &frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
        QPushButton* systemInfo = about->Button(CAppAbout::kSystemInfoId);
        EXPECT_EQ(about->Button(CAppAbout::kLicenseId)->width(), systemInfo->width());
        EXPECT_EQ(about->Button(CAppAbout::kSupportId)->width(), systemInfo->width());
        aboutChecked = true;
        ASSERT_TRUE(ClickOn(systemInfo));
    });
    ASSERT_TRUE(ClickAt(frame.TileCentre(0)));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !commands.empty(); }));
    EXPECT_TRUE(aboutChecked);
    EXPECT_EQ(commands, std::vector<int> { ID_SYSTEM_INFO });
    EXPECT_FALSE(aboutOpenAtCommand);

    // Check For Updates: the wizard over the frame, closed with its "Cancel".
    bool wizardChecked = false;
    WhenVisible<CUpdateWizardSheet>([&](CUpdateWizardSheet* sheet) {
        EXPECT_EQ(sheet->parentWidget(), &frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        auto* finish = sheet->findChild<QPushButton*>(QStringLiteral("wizardButton%1").arg(ID_WIZFINISH));
        EXPECT_EQ(finish->text(), QStringLiteral("Cancel"));
        wizardChecked = true;
        ASSERT_TRUE(ClickOn(finish));
    });
    ASSERT_TRUE(ClickAt(frame.TileCentre(1)));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return wizardChecked && !VisibleWindow<CUpdateWizardSheet>(); }));

    // Help goes to the main window.
    ASSERT_TRUE(ClickAt(frame.TileCentre(3)));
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
