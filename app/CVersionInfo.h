#pragma once

#include <QString>

#include <array>

namespace platform {
struct VersionBlock;
}

// The program's identity read from its own version block: product name, version
// and internal name name the folders, the settings files and every title.
// Read once on the UI thread at start-up; read-only afterwards.
class CVersionInfo
{
public:
    CVersionInfo();

    // Reads the running program's block.
    bool Read();
    // Reads the given block; null stands for a program without one.
    bool Read(const platform::VersionBlock* block);
    void Reset();

    std::array<quint32, 13> m_fixedInfo{};
    quint32 m_translation = 0;
    QString m_languageName;
    QString m_comments;
    QString m_companyName;
    QString m_fileDescription;
    QString m_fileVersion;
    QString m_internalName;
    QString m_legalCopyright;
    QString m_legalTrademarks;
    QString m_originalFilename;
    QString m_privateBuild;
    QString m_productName;
    QString m_productVersion;
    QString m_specialBuild;
    int m_valid = 0;
};
