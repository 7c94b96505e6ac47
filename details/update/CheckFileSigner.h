#pragma once

#include <QByteArray>
#include <QString>

// True only when `signature` (base64) is the maker's Ed25519 signature, made with the
// key `publicKey` (32 bytes), of the UTF-8 line "Snapwright <version> <sha256>": product,
// version and the installer's digest as the manifest gives them. The installer's bytes
// are bound through its digest, checked apart; a signature made for one release never
// passes for another, so an older signed installer cannot be offered as a newer version.
// Any thread; keeps no state.
[[nodiscard]] bool CheckFileSigner(
    const QString& version, const QString& sha256, const QString& signature, const QByteArray& publicKey);
