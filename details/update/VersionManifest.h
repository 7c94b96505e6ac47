#pragma once

#include <QByteArray>
#include <QString>

#include <compare>
#include <optional>

// A program version as major, minor and patch numbers.
struct UpdateVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;

    // Compared from the left: the first differing number decides.
    auto operator<=>(const UpdateVersion&) const = default;
};

// Reads "%d.%d.%d": numbers that are missing, and all after the first that cannot be
// read, stay 0.
[[nodiscard]] UpdateVersion ParseUpdateVersion(const QString& text);

// What the version manifest says about one product. Plain value.
struct ManifestEntry
{
    bool productFound = false;
    UpdateVersion version;
    QString versionText; // the version as written, trimmed: what the signature covers
    QString installerAddress; // url_x86, else url
    QString md5; // md5_x86, trimmed; read, never trusted on its own
    QString sha256; // sha256_x86, trimmed
    QString signature; // sig_x86, trimmed: base64 Ed25519 signature of version and digest
};

// Parses the manifest text; nothing when it is not a well-formed XML document. A
// document without the product gives an entry whose productFound is false.
[[nodiscard]] std::optional<ManifestEntry> ParseVersionManifest(const QByteArray& text, const QString& productName);
