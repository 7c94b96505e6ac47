#include "app/CZelApp.h"

#include "app/AppFrontEnd.h"
#include "app/RegularFile.h"
#include "app/SafeFileWrite.h"
#include "app/cmdline/CommandLineText.h"
#include "app/config/CCapSettingsProps.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Two bytes for each code unit of the longest command line the program takes.
constexpr qint64 kMaxParamsFileBytes = 2 * qint64(kMaxCommandLineText);

// The switches that act when a capture ends: a later command line must not take them
// from the capture still under way.
QStringList SwitchesOfCaptureUnderWay(const AppSwitches& switches)
{
    QStringList words;
    if (switches.HasOption(QStringLiteral("justnow")))
        words << QStringLiteral("-justnow");
    if (switches.HasOption(QStringLiteral("open")))
        words << QStringLiteral("-open") << switches.GetOption(QStringLiteral("open"));
    return words;
}

} // namespace

int CZelApp::ParseCommandLine(const QStringList& words)
{
    const QStringList carried = SwitchesOfCaptureUnderWay(m_switches);
    // Ahead of the new line, whose own "open" then wins.
    const AppSwitches::ParseResult parsed = m_switches.Parse(carried + words);
    if (!parsed.ok) {
        ReportCommandLineError(parsed.error, words);
        m_switches.Clear();
        if (!carried.isEmpty())
            (void)m_switches.Parse(carried);
        return 0;
    }
    const QString config = m_switches.GetOption(QStringLiteral("config"));
    if (HasOption(QStringLiteral("config")) && !config.isEmpty()) {
        QFile file(config);
        if (m_captureSettings && QFileInfo(config).isFile() && file.open(QIODevice::ReadOnly)) {
            file.close();
            m_captureSettings->Flush();
            m_captureSettings->Load(config);
        }
        RemoveOption(QStringLiteral("config"));
    }
    return 1;
}

void CZelApp::ReportCommandLineError(const QString& text, const QStringList& words)
{
    // Under "-quiet yes" nothing may wait for an answer, not even for this line's error.
    if (AppSwitches::AsksQuiet(words))
        AppSwitches::WriteError(text);
    else
        m_frontEnd.ShowCommandLineError(text);
}

bool CZelApp::WriteCommandLineFile(const QStringList& words) const
{
    const QString flagPath = m_appDataFolder + u'/' + kCommandFlagFile;
    QFile flag(flagPath);
    bool written = false;
    if (flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // UTF-16 little-endian code units, no signature; each word ends in a zero unit.
        const QString text = JoinCommandLineWords(words);
        QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
            for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
                std::swap(bytes[i], bytes[i + 1]);
        }
        // Complete before the flag's removal announces it.
        written = writeFileAtomically(m_appDataFolder + u'/' + kCommandParamsFile, bytes);
        flag.close();
    }
    QFile::remove(flagPath);
    return written;
}

bool CZelApp::ReadCommandLineFile(QStringList& words) const
{
    const QString path = m_appDataFolder + u'/' + kCommandParamsFile;
    const RegularFileRead read = readRegularFile(path, kMaxParamsFileBytes);
    QFile::remove(path);
    if (read.state != RegularFileState::Read)
        return false;
    const QByteArray& bytes = read.bytes;
    // An odd last byte is no code unit.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(uchar(bytes.at(2 * i)) | (uchar(bytes.at(2 * i + 1)) << 8)));
    words = SplitCommandLineWords(text);
    return true;
}
