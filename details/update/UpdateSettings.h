#pragma once

#include "app/config/UpdateDefaults.h"

#include <QByteArray>
#include <QString>

class CPropsProvider;

// Where the update check looks and whom it trusts: the program's settings, each with its
// default. Plain value; any thread.
struct UpdateSettings
{
    // Scheme and host of the update server, without a trailing "/".
    QString serverAddress = QString::fromLatin1(kDefaultUpdateServer);
    // Scheme and host of the maker's web site, for the download page.
    QString webAddress = QString::fromLatin1(kDefaultUpdateWebSite);
    // The maker's Ed25519 public key, 32 bytes in base64.
    QString publicKey = QString::fromLatin1(kDefaultUpdatePublicKey);

    [[nodiscard]] QString ManifestAddress() const;
    [[nodiscard]] QString DownloadPageAddress() const;
    // The 32 key bytes, empty when the setting does not hold a key.
    [[nodiscard]] QByteArray PublicKeyBytes() const;
};

// The update settings of the workspace settings ("Workspace.xml"); a missing or empty
// value, or no settings at all, gives the default. UI thread.
[[nodiscard]] UpdateSettings ReadUpdateSettings(const CPropsProvider* workspace);

#ifdef SNAPWRIGHT_UPDATE_TEST_HOOK
// Test builds only (never compiled into a release): a test certificate authority for
// TLS and a test signing key, so the checks can run against a local server.
struct UpdateTestTrust
{
    QString caFile; // PEM file of the authorities to trust instead of the system's
    QString publicKey; // base64 Ed25519 key replacing the setting's key
};
void SetUpdateTestTrust(const UpdateTestTrust& trust);
#endif

// The certificate file that TLS verification uses; empty means the system store.
[[nodiscard]] QString UpdateCaFile();
// The key the installer's signature is checked against.
[[nodiscard]] QByteArray UpdatePublicKey(const UpdateSettings& settings);
