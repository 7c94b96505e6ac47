#pragma once

#include "details/update/VersionManifest.h"

#include <QString>

#include <curl/curl.h>

class QWidget;

// Storing the installer: its folder, its name and the download that writes it.

// The only extension an installer may have.
inline const QString kInstallerExtension = QStringLiteral("appimage");

// The text after the address's last ".", trimmed and in lower case; empty without a ".".
[[nodiscard]] QString InstallerExtension(const QString& address);
// folder + "/" + "%s_%d.%d.%d_Installer%s.%s" (product name with blanks as "_", version,
// the attempt's suffix, extension).
[[nodiscard]] QString InstallerFileName(const QString& folder, const QString& productName, const UpdateVersion& version,
    const QString& suffix, const QString& extension);
// $XDG_CACHE_HOME/<company>/<product>/updates, made private to the user (0700); empty
// when it cannot be made so.
[[nodiscard]] QString InstallerFolder();

struct InstallerRequest
{
    QString address;
    QString productName;
    UpdateVersion version;
    QString folder;
    QWidget* parent = nullptr;
    CURL* curl = nullptr;
};

struct InstallerResult
{
    bool stored = false;
    QString path; // empty unless stored
    QString md5; // upper-case hexadecimal digits
    QString sha256;
    QString error; // empty when the address was simply not an installer's
};

// Downloads into a new file (created exclusively, mode 0600) and computes its digests
// while writing. On failure the file is gone. `file` is the caller's file descriptor
// slot, -1 again afterwards.
[[nodiscard]] InstallerResult DownloadInstallerFile(const InstallerRequest& request, int& file);
