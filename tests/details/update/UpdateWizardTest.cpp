#include "details/update/CUpdateWizardDownloadPage.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/MainCommands.h"
#include "details/update/RunUpdateWizard.h"
#include "tests/details/update/UpdateTestFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppMessageBox.h"
#include "uikit/DialogIds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

using uikittest::onNextModal;
using updatetest::Reply;

namespace {

const QString kManifestPath = QStringLiteral("/download/version_info.xml");
const QString kInstallerPath = QStringLiteral("/dl/Snapwright-2.0.0.AppImage");

// What the wizard showed: its pages' buttons, and the message boxes in order.
struct ButtonState
{
    bool back, next, finish;
    QString nextText, finishText;
    bool operator==(const ButtonState&) const = default;
};
void PrintTo(const ButtonState& s, std::ostream* os)
{
    *os << "{" << s.back << s.next << s.finish << " '" << s.nextText.toStdString() << "' '"
        << s.finishText.toStdString() << "'}";
}

ButtonState ButtonsOf(const CUpdateWizardSheet* sheet)
{
    ButtonState state { sheet->IsButtonEnabled(ID_WIZBACK), sheet->IsButtonEnabled(ID_WIZNEXT),
        sheet->IsButtonEnabled(ID_WIZFINISH), {}, {} };
    sheet->GetButtonText(ID_WIZNEXT, state.nextText);
    sheet->GetButtonText(ID_WIZFINISH, state.finishText);
    return state;
}

int ActivePageId(const CUpdateWizardSheet* sheet)
{
    return sheet->GetPage(sheet->GetActiveIndex())->PageId();
}

class UpdateWizardTest : public updatetest::UpdateServerTest
{
protected:
    void SetUp() override
    {
        updatetest::UpdateServerTest::SetUp();
        SetMainCommandHandler([this](int id) { m_commands.push_back(id); });
        m_settings.serverAddress = m_server.Origin();
        m_settings.webAddress = m_server.Origin();
        m_marker = m_dir.filePath(QStringLiteral("installer-ran"));
        QDir(UpdatesFolder()).removeRecursively();
    }
    void TearDown() override
    {
        SetMainCommandHandler({});
        QDir(UpdatesFolder()).removeRecursively();
        updatetest::UpdateServerTest::TearDown();
    }

    static QString UpdatesFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + QStringLiteral("/Veltor/Snapwright/updates");
    }
    static QStringList StoredFiles() { return QDir(UpdatesFolder()).entryList(QDir::Files); }

    // A stand-in installer that leaves a marker when it runs.
    QByteArray Installer() const { return "#!/bin/sh\necho ran > '" + m_marker.toLocal8Bit() + "'\n"; }

    void Serve(const QByteArray& installer, const QString& sha256, const QString& signature, const QString& md5,
        const QString& version = QStringLiteral("2.0.0"))
    {
        const QString manifest = QStringLiteral(
            "<?xml version=\"1.0\"?><Version_info><Product name=\"Veltor Snapwright\" upload=\"2026-12-01\" "
            "version=\"%1\" url_x86=\"%2\" md5_x86=\"%3\" sha256_x86=\"%4\" sig_x86=\"%5\"/></Version_info>")
                                     .arg(version, Url(kInstallerPath), md5, sha256, signature);
        m_server.SetReply(kManifestPath, { 200, manifest.toUtf8() });
        m_server.SetReply(kInstallerPath, { 200, installer });
    }
    // The maker's signature of an installer released as `version`.
    QString SignRelease(const QByteArray& installer, const QString& version = QStringLiteral("2.0.0")) const
    {
        return m_key.Sign(("Snapwright " + version + " " + updatetest::Sha256Hex(installer)).toUtf8());
    }
    void ServeGenuine()
    {
        const QByteArray installer = Installer();
        Serve(installer, updatetest::Sha256Hex(installer), SignRelease(installer), updatetest::Md5Hex(installer));
    }

    // Runs the wizard; `drive` acts on it from its own modal loop and must end it.
    void Run(const std::function<void(CUpdateWizardSheet*)>& drive)
    {
        bool driven = false;
        onNextModal([&](QWidget* window) {
            driven = true;
            auto* sheet = qobject_cast<CUpdateWizardSheet*>(window);
            ASSERT_NE(sheet, nullptr);
            drive(sheet);
            if (sheet->isVisible())
                sheet->done(IDCANCEL);
        });
        RunUpdateWizard(nullptr, m_settings);
        EXPECT_TRUE(driven);
    }

    // Answers the next message box with `answer`; its text goes to m_boxes. Other
    // dialogs (the transfer's progress) are passed over.
    void AnswerNextBox(int answer)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer, answer] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CAppMessageBox*>(window);
                if (!box || !box->isVisible())
                    continue;
                timer->stop();
                timer->deleteLater();
                m_boxes.push_back(box->ClipboardText());
                for (QPushButton* button : box->buttons())
                    if (button->text() == CAppMessageBox::ButtonCaption(answer) || box->buttons().size() == 1) {
                        button->click();
                        return;
                    }
                ADD_FAILURE() << "no such button";
                box->reject();
                return;
            }
        });
        timer->start();
    }

    uikittest::FakeMainWindow m_main;
    UpdateSettings m_settings;
    QString m_marker;
    std::vector<int> m_commands;
    QStringList m_boxes;
};

TEST_F(UpdateWizardTest, GenuineInstallerRunsAndTheProgramIsAskedToExit)
{
    ServeGenuine();
    std::vector<ButtonState> pages;
    Run([&](CUpdateWizardSheet* sheet) {
        pages.push_back(ButtonsOf(sheet));
        sheet->PressButton(PSBTN_NEXT);
        EXPECT_EQ(ActivePageId(sheet), CUpdateWizardDownloadPage::kPageId);
        pages.push_back(ButtonsOf(sheet));
        EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("control1113"))->text(),
            QStringLiteral("Installed version: 1.0.0\n\nAvailable version: 2.0.0"));
        sheet->PressButton(PSBTN_NEXT);
        EXPECT_FALSE(sheet->isVisible());
    });
    EXPECT_EQ(pages,
        (std::vector<ButtonState> { { false, true, true, QStringLiteral("Next >"), QStringLiteral("Cancel") },
            { true, true, true, QStringLiteral("&Install >"), QStringLiteral("Cancel") } }));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return QFile::exists(m_marker) && !m_commands.empty(); }));
    EXPECT_EQ(m_commands, std::vector<int> { ID_EXIT_APP });
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_server.Requests(), (QStringList { kManifestPath, kInstallerPath }));
}

TEST_F(UpdateWizardTest, InstallerThatFailsACheckIsDeletedAndNeverRun)
{
    const QByteArray installer = Installer();
    const QByteArray other = installer + "# changed\n";
    const QString sha = updatetest::Sha256Hex(installer);
    const QString md5 = updatetest::Md5Hex(installer);
    const QString sig = SignRelease(installer);
    struct Case
    {
        const char* name;
        QString sha256, signature, md5;
    };
    const Case cases[] = {
        { "wrong digest", updatetest::Sha256Hex(other), sig, md5 },
        { "signature of other bytes", sha, SignRelease(other), md5 },
        { "older release offered as newer", sha, SignRelease(installer, QStringLiteral("1.5.0")), md5 },
        { "signature of the bytes alone", sha, m_key.Sign(installer), md5 },
        { "no signature", sha, QString(), md5 },
        { "MD5 only", QString(), QString(), md5 },
        { "wrong MD5", sha, sig, updatetest::Md5Hex(other) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        Serve(installer, c.sha256, c.signature, c.md5);
        Run([&](CUpdateWizardSheet* sheet) {
            sheet->PressButton(PSBTN_NEXT);
            AnswerNextBox(IDNO);
            sheet->PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActivePageId(sheet), CUpdateWizardDownloadPage::kPageId);
            EXPECT_TRUE(StoredFiles().isEmpty());
        });
        ASSERT_EQ(m_boxes.size(), 1);
        EXPECT_TRUE(m_boxes.first().contains(QStringLiteral("The downloaded file appears to be corrupt.")));
    }
    EXPECT_FALSE(QFile::exists(m_marker));
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(UpdateWizardTest, FailuresEndInAnErrorBoxAndNeverOnTheUpToDatePage)
{
    struct Case
    {
        const char* name;
        Reply manifest;
        QByteArray installer;
        int page;
        QString message;
    };
    const QByteArray notRunnable("\x7f"
                                 "ELF but not really",
        19);
    const QString goodManifest
        = QStringLiteral(
            "<Version_info><Product name=\"Veltor Snapwright\" version=\"2.0.0\" url_x86=\"%1\" sha256_x86=\"%2\" "
            "sig_x86=\"%3\"/></Version_info>")
              .arg(Url(kInstallerPath), updatetest::Sha256Hex(notRunnable), SignRelease(notRunnable));
    const Case cases[] = {
        { "malformed manifest", { 200, "<Version_info><Product" }, {}, 316,
            QStringLiteral("Check for Updates: The version information could not be read!") },
        { "manifest missing", { 404, "gone" }, {}, 316,
            QStringLiteral("Check for Updates: HTTP response code said error!") },
        { "installer that cannot start", { 200, goodManifest.toUtf8() }, notRunnable, 317, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        m_server.SetReply(kManifestPath, c.manifest);
        m_server.SetReply(kInstallerPath, { 200, c.installer });
        Run([&](CUpdateWizardSheet* sheet) {
            AnswerNextBox(IDOK);
            sheet->PressButton(PSBTN_NEXT);
            // The manifest was good: the box comes from the installer step.
            if (m_boxes.isEmpty() && ActivePageId(sheet) == CUpdateWizardDownloadPage::kPageId)
                sheet->PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActivePageId(sheet), c.page);
        });
        ASSERT_EQ(m_boxes.size(), 1);
        if (!c.message.isEmpty())
            EXPECT_TRUE(m_boxes.first().contains(c.message)) << m_boxes.first().toStdString();
        else
            EXPECT_TRUE(m_boxes.first().contains(QStringLiteral("Check for Updates: ")))
                << m_boxes.first().toStdString();
    }
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(UpdateWizardTest, NothingNewerOrNoAddressEndsUpToDate)
{
    struct Case
    {
        const char* name;
        QString manifest;
    };
    const Case cases[] = {
        { "same version",
            QStringLiteral("<Version_info><Product name=\"veltor snapwright\" version=\"1.0.0\" "
                           "url_x86=\"https://h/a.appimage\"/></Version_info>") },
        { "newer without address",
            QStringLiteral("<Version_info><Product name=\"Veltor Snapwright\" version=\"9.0.0\" url_x86=\"\" "
                           "url=\"\"/></Version_info>") },
        { "other product",
            QStringLiteral("<Version_info><Product name=\"Other\" version=\"9.0.0\" "
                           "url=\"https://h/a.appimage\"/></Version_info>") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.SetReply(kManifestPath, { 200, c.manifest.toUtf8() });
        ButtonState last {};
        Run([&](CUpdateWizardSheet* sheet) {
            sheet->PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActivePageId(sheet), 318);
            last = ButtonsOf(sheet);
            sheet->PressButton(PSBTN_FINISH);
        });
        EXPECT_FALSE(last.back);
        EXPECT_FALSE(last.next);
        EXPECT_TRUE(last.finish);
        EXPECT_EQ(last.finishText, QStringLiteral("&Finish"));
    }
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(UpdateWizardTest, BackReturnsToTheStartAndNextReadsTheManifestAgain)
{
    ServeGenuine();
    Run([&](CUpdateWizardSheet* sheet) {
        sheet->PressButton(PSBTN_NEXT);
        ASSERT_EQ(ActivePageId(sheet), CUpdateWizardDownloadPage::kPageId);
        sheet->PressButton(PSBTN_BACK);
        EXPECT_EQ(ActivePageId(sheet), 316);
        EXPECT_EQ(
            ButtonsOf(sheet), (ButtonState { false, true, true, QStringLiteral("Next >"), QStringLiteral("Cancel") }));
        sheet->PressButton(PSBTN_NEXT);
        EXPECT_EQ(ActivePageId(sheet), CUpdateWizardDownloadPage::kPageId);
        sheet->PressButton(PSBTN_FINISH);
    });
    EXPECT_EQ(m_server.Requests(), (QStringList { kManifestPath, kManifestPath }));
    EXPECT_FALSE(QFile::exists(m_marker));
}

} // namespace
