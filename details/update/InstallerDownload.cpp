#include "details/update/InstallerDownload.h"

#include "app/TextHelpers.h"
#include "details/update/InstallerDigests.h"
#include "details/update/UpdateTransfer.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;

int CreateExclusive(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

} // namespace

QString InstallerExtension(const QString& address)
{
    const qsizetype dot = address.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    return address.mid(dot + 1).trimmed().toLower();
}

QString InstallerFileName(const QString& folder, const QString& productName, const UpdateVersion& version,
    const QString& suffix, const QString& extension)
{
    return QStringLiteral("%1/%2_%3.%4.%5_Installer%6.%7")
        .arg(folder, ReplaceSpacesWithUnderscores(productName))
        .arg(version.major)
        .arg(version.minor)
        .arg(version.patch)
        .arg(suffix, extension);
}

QString InstallerFolder()
{
    const QString base = platform::folders::applicationCache();
    const QString folder = base + QStringLiteral("/updates");
    if (!QDir().mkpath(base))
        return {};
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    // Only a real folder of this user, and nobody else's to read or change.
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return folder;
}

InstallerResult DownloadInstallerFile(const InstallerRequest& request, int& file)
{
    InstallerResult result;
    const QString extension = InstallerExtension(request.address);
    if (extension != kInstallerExtension)
        return result;

    file = -1;
    QString path;
    if (!request.folder.isEmpty()) {
        for (int attempt = 0; attempt < kNameAttempts && file < 0; ++attempt) {
            const QString suffix = attempt == 0 ? QString() : QString::number(attempt);
            path = InstallerFileName(request.folder, request.productName, request.version, suffix, extension);
            file = CreateExclusive(path);
        }
    }
    if (file < 0) {
        result.error = TransferErrorText(CURLE_WRITE_ERROR);
        return result;
    }

    InstallerDigests digests;
    InstallerSink sink { &file, &digests, 0 };
    CURLcode code
        = digests.IsValid() ? SetWriteSink(request.curl, &InstallerWriteCallback, &sink) : CURLE_OUT_OF_MEMORY;
    // A size the server announces beyond the bound is refused before anything arrives.
    if (code == CURLE_OK)
        code = curl_easy_setopt(request.curl, CURLOPT_MAXFILESIZE_LARGE, kMaxInstallerBytes);
    if (code == CURLE_OK)
        code = TransferUrlWithProgress(request.address, QStringLiteral("Downloading..."), &CloseInstallerFile, &file,
            request.parent, request.curl);
    SetWriteSink(request.curl, nullptr, nullptr);
    curl_easy_setopt(request.curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(0));
    CloseInstallerFile(&file);

    if (code == CURLE_OK)
        digests.Finish(result.md5, result.sha256);
    if (code != CURLE_OK || result.sha256.isEmpty()) {
        QFile::remove(path);
        result.error = TransferErrorText(code == CURLE_OK ? CURLE_WRITE_ERROR : code);
        result.md5.clear();
        result.sha256.clear();
        return result;
    }
    result.stored = true;
    result.path = path;
    return result;
}
