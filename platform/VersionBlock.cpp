#include "platform/VersionBlock.h"

namespace platform {
namespace {

constexpr quint32 kSignature = 0xFEEF04BD;
constexpr quint32 kStructureVersion = 0x00010000;
constexpr quint32 kFileTypeApplication = 1;
constexpr quint16 kLanguageUsEnglish = 0x0409;
constexpr quint16 kCodePageUnicode = 0x04B0;

VersionBlock makeProgramBlock()
{
    VersionBlock block;
    const quint32 versionHigh = kVersionMajor << 16 | kVersionMinor;
    const quint32 versionLow = kVersionPatch << 16; // the fourth number is always 0
    block.fixedInfo = {kSignature, kStructureVersion, versionHigh, versionLow, versionHigh, versionLow,
                       0x3F, 0, 0, kFileTypeApplication, 0, 0, 0};
    block.hasFixedInfo = true;
    block.translation = quint32(kLanguageUsEnglish) << 16 | kCodePageUnicode;

    const QString prefix = QStringLiteral("\\StringFileInfo\\040904B0\\");
    const QString product = QString::fromUtf8(kProductName);
    const QString internal = QString::fromUtf8(kInternalName);
    const QString version = QString::fromUtf8(kProductVersion);
    const std::pair<const char*, QString> texts[] = {
        {"CompanyName", QString::fromUtf8(kCompanyName)},
        {"FileDescription", product},
        {"FileVersion", version},
        {"InternalName", internal},
        {"LegalCopyright", QStringLiteral("Copyright (C) %1").arg(QString::fromUtf8(kCompanyName))},
        {"OriginalFilename", internal.toLower()},
        {"ProductName", product},
        {"ProductVersion", version},
    };
    for (const auto& [key, text] : texts)
        block.strings.emplace(prefix + QLatin1String(key), text);
    return block;
}

} // namespace

std::optional<QString> VersionBlock::query(const QString& path) const
{
    const auto it = strings.find(path);
    if (it == strings.end())
        return std::nullopt;
    return it->second;
}

const VersionBlock* programVersionBlock()
{
    static const VersionBlock block = makeProgramBlock();
    return &block;
}

QString languageName(quint16 languageId)
{
    switch (languageId) {
    case 0x0409: return QStringLiteral("English (United States)");
    case 0x0809: return QStringLiteral("English (United Kingdom)");
    case 0x0000: return QStringLiteral("Language Neutral");
    default: return QStringLiteral("Unknown language (0x%1)").arg(languageId, 4, 16, QLatin1Char('0'));
    }
}

} // namespace platform
