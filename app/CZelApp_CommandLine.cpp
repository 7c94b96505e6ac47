#include "app/CZelApp.h"

#include "app/AppFrontEnd.h"
#include "app/SafeFileWrite.h"
#include "app/config/CCapSettingsProps.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A parameter file larger than this is no command line.
constexpr qint64 kMaxParamsFileBytes = 8 << 20;

// The switches that act when a capture ends: a later command line must not take them
// from the capture still under way.
QString SwitchesOfCaptureUnderWay(const AppSwitches& switches)
{
    QStringList words;
    if (switches.HasOption(QStringLiteral("justnow")))
        words << QStringLiteral("-justnow");
    if (switches.HasOption(QStringLiteral("open")))
        words << QStringLiteral("-open") << switches.GetOption(QStringLiteral("open"));
    return AppSwitches::JoinArguments(words);
}

} // namespace

int CZelApp::ParseCommandLine(const QString& commandLine)
{
    const QString carried = SwitchesOfCaptureUnderWay(m_switches);
    // Ahead of the new line, whose own "open" then wins.
    const AppSwitches::ParseResult parsed
        = m_switches.Parse(carried.isEmpty() ? commandLine : carried + u' ' + commandLine);
    if (!parsed.ok) {
        m_frontEnd.ShowWarning(parsed.error);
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

bool CZelApp::WriteCommandLineFile(const QString& text) const
{
    const QString flagPath = m_appDataFolder + u'/' + kCommandFlagFile;
    QFile flag(flagPath);
    bool written = false;
    if (flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // UTF-16 little-endian code units, no signature, no terminator.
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

bool CZelApp::ReadCommandLineFile(QString& text) const
{
    const QString path = m_appDataFolder + u'/' + kCommandParamsFile;
    QFile file(path);
    bool read = false;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxParamsFileBytes) {
        const qint64 size = file.size() & ~qint64(1);
        const QByteArray bytes = file.read(size);
        if (bytes.size() == size) {
            QString units(int(size / 2), Qt::Uninitialized);
            for (qsizetype i = 0; i < units.size(); ++i)
                units[i] = QChar(char16_t(uchar(bytes[2 * i]) | (uchar(bytes[2 * i + 1]) << 8)));
            const qsizetype zero = units.indexOf(QChar(0));
            text = zero < 0 ? units : units.left(zero);
            read = true;
        }
    }
    file.close();
    QFile::remove(path);
    return read;
}
