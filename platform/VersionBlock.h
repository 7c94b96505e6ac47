#pragma once

#include "platform/VersionNumbers.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace platform {

// The program's version block: a fixed part of 13 values and texts found by query
// paths such as "\StringFileInfo\040904B0\ProductName", as a version resource holds
// them. Generated at build time from the project's one version.
struct VersionBlock
{
    std::array<quint32, 13> fixedInfo{};
    bool hasFixedInfo = false;
    std::optional<quint32> translation; // language << 16 | code page
    std::map<QString, QString> strings;   // query path -> text

    [[nodiscard]] std::optional<QString> query(const QString& path) const;
};

// The running program's block; nothing when the program carries none.
[[nodiscard]] const VersionBlock* programVersionBlock();

// A Windows language id's display name, as the version block reports it.
[[nodiscard]] QString languageName(quint16 languageId);

} // namespace platform
