#pragma once

#include <QByteArray>
#include <QString>

// True only when `signature` (base64) is a valid Ed25519 signature of the file's bytes
// made with the maker's key `publicKey` (32 bytes). Reads the file, changes nothing.
// Any thread; keeps no state.
[[nodiscard]] bool CheckFileSigner(const QString& path, const QString& signature, const QByteArray& publicKey);
