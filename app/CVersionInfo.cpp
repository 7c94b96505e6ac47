#include "app/CVersionInfo.h"

#include "platform/VersionBlock.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// US English, Windows Latin 1: the string table used when the block names no translation.
constexpr quint32 kFallbackTranslation = 0x040904E4;

QString modulePath()
{
    // Works before a QCoreApplication exists, as the identity is read that early.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

CVersionInfo::CVersionInfo()
{
    Reset();
}

bool CVersionInfo::Read()
{
    return Read(platform::programVersionBlock());
}

bool CVersionInfo::Read(const platform::VersionBlock* block)
{
    Reset();
    if (modulePath().isEmpty() || !block)
        return false;

    if (block->hasFixedInfo)
        m_fixedInfo = block->fixedInfo;
    if (block->translation) {
        m_translation = *block->translation;
        m_languageName = platform::languageName(quint16(m_translation >> 16));
    }

    const quint32 table = m_translation ? m_translation : kFallbackTranslation;
    const QString prefix = QStringLiteral("\\StringFileInfo\\%1\\").arg(QString::number(table, 16).toUpper(), 8, QLatin1Char('0'));
    const std::pair<const char*, QString*> keys[] = {
        {"Comments", &m_comments},           {"CompanyName", &m_companyName},
        {"FileDescription", &m_fileDescription}, {"FileVersion", &m_fileVersion},
        {"InternalName", &m_internalName},   {"LegalCopyright", &m_legalCopyright},
        {"LegalTrademarks", &m_legalTrademarks}, {"OriginalFilename", &m_originalFilename},
        {"PrivateBuild", &m_privateBuild},   {"ProductName", &m_productName},
        {"ProductVersion", &m_productVersion}, {"SpecialBuild", &m_specialBuild},
    };
    for (const auto& [key, text] : keys) {
        if (const auto value = block->query(prefix + QLatin1String(key)))
            *text = *value;
    }
    m_valid = 1;
    return true;
}

void CVersionInfo::Reset()
{
    m_fixedInfo.fill(0);
    m_translation = 0;
    for (QString* text : {&m_languageName, &m_comments, &m_companyName, &m_fileDescription, &m_fileVersion,
                          &m_internalName, &m_legalCopyright, &m_legalTrademarks, &m_originalFilename,
                          &m_privateBuild, &m_productName, &m_productVersion, &m_specialBuild})
        text->clear();
    m_valid = 0;
}
