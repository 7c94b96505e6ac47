#include "details/update/UpdateTransfer.h"
#include "details/update/CurlHandles.h"
#include "details/update/InstallerDownload.h"
#include "tests/details/update/UpdateTestFixture.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CAppProgressDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using updatetest::Reply;

namespace {

class UpdateTransferTest : public updatetest::UpdateServerTest
{
protected:
    // The manifest step's transfer: the text received and libcurl's code.
    CURLcode Fetch(const QString& url, QByteArray& text)
    {
        auto buffer = std::make_unique<VersionInfoBuffer>();
        SetWriteSink(m_curl.get(), &VersionInfoWriteCallback, buffer.get());
        const CURLcode code = TransferUrlWithProgress(
            url, QStringLiteral("Check for updates..."), nullptr, nullptr, nullptr, m_curl.get());
        text = QByteArray(buffer->text);
        return code;
    }

    InstallerResult Download(const QString& path, const QString& folder)
    {
        InstallerRequest request;
        request.address = Url(path);
        request.productName = QStringLiteral("Veltor Snapwright");
        request.version = { 2, 1, 0 };
        request.folder = folder;
        request.curl = m_curl.get();
        int file = -1;
        InstallerResult result = DownloadInstallerFile(request, file);
        EXPECT_EQ(file, -1);
        return result;
    }

    QString Folder() const { return m_dir.filePath(QStringLiteral("updates")); }

    void SetUp() override
    {
        updatetest::UpdateServerTest::SetUp();
        ASSERT_TRUE(m_global.IsInitialised());
        ASSERT_TRUE(m_curl);
        ASSERT_TRUE(QDir().mkpath(Folder()));
    }

    CurlGlobal m_global;
    CurlEasyPtr m_curl { curl_easy_init() };
};

TEST_F(UpdateTransferTest, ManifestIsStoredUpTo16383Bytes)
{
    struct Case
    {
        qsizetype size;
        CURLcode code;
    };
    for (const Case c : { Case { 100, CURLE_OK }, Case { 16383, CURLE_OK }, Case { 16384, CURLE_WRITE_ERROR },
             Case { 40000, CURLE_WRITE_ERROR } }) {
        SCOPED_TRACE(c.size);
        QByteArray body(c.size, 'x');
        for (qsizetype i = 0; i < body.size(); i += 97)
            body[i] = char('a' + i % 26);
        m_server.SetReply(QStringLiteral("/download/version_info.xml"), { 200, body });
        QByteArray text;
        EXPECT_EQ(Fetch(Url(QStringLiteral("/download/version_info.xml")), text), c.code);
        if (c.code == CURLE_OK)
            EXPECT_EQ(text, body);
        else
            EXPECT_EQ(text, body.left(16383));
    }
}

TEST_F(UpdateTransferTest, OnlyHttpsIsFollowedAndAtMostFiveRedirects)
{
    m_server.SetReply(QStringLiteral("/end"), { 200, "<Version_info/>" });
    for (int i = 0; i < 6; ++i) {
        const QString next = i == 5 ? QStringLiteral("/end") : QStringLiteral("/hop%1").arg(i + 1);
        m_server.SetReply(QStringLiteral("/hop%1").arg(i), { 302, {}, Url(next).toLatin1() });
    }
    const QString plainHttp = QStringLiteral("http://127.0.0.1:%1/end").arg(m_server.Port());
    m_server.SetReply(QStringLiteral("/to-http"), { 302, {}, plainHttp.toLatin1() });

    struct Case
    {
        const char* name;
        QString url;
        CURLcode code;
    };
    const Case cases[] = {
        { "five redirects", Url(QStringLiteral("/hop1")), CURLE_OK },
        { "six redirects", Url(QStringLiteral("/hop0")), CURLE_TOO_MANY_REDIRECTS },
        { "plain http address", plainHttp, CURLE_UNSUPPORTED_PROTOCOL },
        { "redirect to plain http", Url(QStringLiteral("/to-http")), CURLE_UNSUPPORTED_PROTOCOL },
        { "error status", Url(QStringLiteral("/missing")), CURLE_HTTP_RETURNED_ERROR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text;
        EXPECT_EQ(Fetch(c.url, text), c.code);
        EXPECT_EQ(text.isEmpty(), c.code != CURLE_OK);
    }
    // The plain address and the redirect to it never reached the server as a request for /end.
    EXPECT_EQ(m_server.Requests().count(QStringLiteral("/end")), 1);
}

TEST_F(UpdateTransferTest, ServerOutsideTheTrustedAuthoritiesIsRefused)
{
    SetUpdateTestTrust({});
    m_server.SetReply(QStringLiteral("/end"), { 200, "<Version_info/>" });
    QByteArray text;
    EXPECT_EQ(Fetch(Url(QStringLiteral("/end")), text), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_TRUE(text.isEmpty());
}

TEST(UpdateTransferPercentageTest, FollowsTheLargerTotal)
{
    struct Case
    {
        const char* name;
        double downloadTotal, downloaded, uploadTotal, uploaded;
        int percent;
    };
    const Case cases[] = {
        { "both totals 0", 0, 0, 0, 0, 0 },
        { "download, truncated", 3, 2, 0, 0, 66 },
        { "download done", 1000, 1000, 10, 10, 100 },
        { "upload larger", 10, 5, 200, 50, 25 },
        { "equal totals use the upload", 100, 90, 100, 10, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransferPercentage(c.downloadTotal, c.downloaded, c.uploadTotal, c.uploaded), c.percent);
    }
}

TEST_F(UpdateTransferTest, InstallerIsStoredPrivatelyWithItsDigests)
{
    const QByteArray body = QByteArray("#!/bin/sh\n") + QByteArray(70000, 'p');
    m_server.SetReply(QStringLiteral("/dl/Snapwright.AppImage"), { 200, body });
    const InstallerResult result = Download(QStringLiteral("/dl/Snapwright.AppImage"), Folder());
    ASSERT_TRUE(result.stored) << result.error.toStdString();
    EXPECT_EQ(result.path, Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer.appimage"));
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(result.md5, updatetest::Md5Hex(body).toUpper());
    EXPECT_EQ(result.sha256, updatetest::Sha256Hex(body).toUpper());
    QFile file(result.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), body);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(result.path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UpdateTransferTest, InstallerBytesBeyond256MiBAreRefusedBeforeTheyAreStored)
{
    const QString path = m_dir.filePath(QStringLiteral("big.appimage"));
    int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(file, 0);
    InstallerSink sink { &file, nullptr, 0 };
    // As though all but the last four bytes of 256 MiB had been stored already.
    sink.stored = curl_off_t(256) * 1024 * 1024 - 4;
    char bytes[] = "abcdefgh";
    EXPECT_EQ(InstallerWriteCallback(bytes, 1, 4, &sink), 4u) << "up to the bound is stored";
    EXPECT_EQ(InstallerWriteCallback(bytes, 1, 1, &sink), 0u) << "one byte more ends the transfer";
    EXPECT_EQ(InstallerWriteCallback(bytes, 2, 4, &sink), 0u);
    CloseInstallerFile(&file);
    EXPECT_EQ(QFileInfo(path).size(), 4) << "nothing past the bound reached the file";
}

TEST_F(UpdateTransferTest, TakenNamesGetNumberedSuffixes)
{
    m_server.SetReply(QStringLiteral("/a.appimage"), { 200, "new" });
    const QString plain = Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer.appimage");
    QFile taken(plain);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("old");
    taken.close();

    const InstallerResult second = Download(QStringLiteral("/a.appimage"), Folder());
    ASSERT_TRUE(second.stored);
    EXPECT_EQ(second.path, Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer1.appimage"));
    const InstallerResult third = Download(QStringLiteral("/a.appimage"), Folder());
    EXPECT_EQ(third.path, Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer2.appimage"));
    QFile old(plain);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(UpdateTransferTest, NoFreeNameAmongTheHundredIsAWriteError)
{
    m_server.SetReply(QStringLiteral("/a.appimage"), { 200, "new" });
    for (int i = 0; i < 100; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i);
        QFile taken(Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer%1.appimage").arg(suffix));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    const InstallerResult result = Download(QStringLiteral("/a.appimage"), Folder());
    EXPECT_FALSE(result.stored);
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_EQ(result.error, QStringLiteral("Check for Updates: Failed writing received data to disk/application!"));
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer100.appimage")));
    EXPECT_TRUE(m_server.Requests().isEmpty());
}

TEST_F(UpdateTransferTest, AddressThatIsNoInstallerMakesNothing)
{
    for (const char* path : { "/a.zip", "/a.msi", "/noextension" }) {
        SCOPED_TRACE(path);
        const InstallerResult result = Download(QString::fromLatin1(path), Folder());
        EXPECT_FALSE(result.stored);
        EXPECT_TRUE(result.error.isEmpty());
    }
    EXPECT_TRUE(QDir(Folder()).isEmpty());
    EXPECT_TRUE(m_server.Requests().isEmpty());
}

TEST_F(UpdateTransferTest, FailedDownloadLeavesNoFile)
{
    const InstallerResult result = Download(QStringLiteral("/missing.appimage"), Folder());
    EXPECT_FALSE(result.stored);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Check for Updates: ")));
    EXPECT_TRUE(result.md5.isEmpty());
    EXPECT_TRUE(QDir(Folder()).isEmpty());
}

TEST_F(UpdateTransferTest, CancelAbortsWithCode42AndDeletesThePartialFile)
{
    const QByteArray body(200000, 'z');
    Reply stalled { 200, body };
    stalled.stallAfter = 5000;
    m_server.SetReply(QStringLiteral("/big.appimage"), stalled);
    const QString partial = Folder() + QStringLiteral("/Veltor_Snapwright_2.1.0_Installer.appimage");

    // Cancel once part of the file is on disk, as a user would mid-download.
    bool sawPartial = false;
    QTimer canceller;
    canceller.setInterval(5);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CAppProgressDlg*>(window);
            if (dialog && dialog->isVisible() && QFileInfo(partial).size() >= stalled.stallAfter) {
                sawPartial = true;
                canceller.stop();
                dialog->cancelButton()->click();
            }
        }
    });
    canceller.start();
    const InstallerResult result = Download(QStringLiteral("/big.appimage"), Folder());
    m_server.Release();
    EXPECT_TRUE(sawPartial);
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(result.error, QStringLiteral("Check for Updates: Operation was aborted by an application callback!"));
    EXPECT_FALSE(QFile::exists(partial));
}

TEST(InstallerFolderTest, IsPrivateToTheUserUnderTheCacheFolder)
{
    const QString folder = InstallerFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(folder, qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Veltor/Snapwright/updates"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(InstallerFolder(), folder);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

} // namespace
