#pragma once

#include "app/cmdline/CZelAppCmdLineOptions.h"

#include <QString>
#include <QStringList>

#include <memory>

// The application's parsed command line: the switch table and the switches the last
// command line gave, which their consumers remove once they have acted. UI thread only.
class AppSwitches
{
public:
    struct ParseResult
    {
        bool ok = true;
        QString error; // the error and the list of switches
    };

    // Replaces the switches given by those of `words`, the command line's arguments.
    // After a syntax error the switches read before it stay given; the caller decides
    // whether to forget them.
    [[nodiscard]] ParseResult Parse(const QStringList& words);
    // Forgets every switch given.
    void Clear();

    [[nodiscard]] bool HasOption(const QString& name) const;
    bool RemoveOption(const QString& name);
    // The switch's (last) value, "" when it was not given.
    [[nodiscard]] QString GetOption(const QString& name) const;
    // The value is "YES", "true" or "1" in any letter case.
    [[nodiscard]] bool GetBool(const QString& name) const;
    [[nodiscard]] bool IsParsed() const { return m_options != nullptr; }
    [[nodiscard]] static bool IsTrueText(const QString& value);
    // Whether `words` hold "--help", which a terminal user types for the list of
    // switches; "-help" opens the help page.
    [[nodiscard]] static bool AsksForSwitchList(const QStringList& words);
    // Whether `words` turn "quiet" on (the last value wins), read word by word so that
    // it holds even for a command line with a syntax error.
    [[nodiscard]] static bool AsksQuiet(const QStringList& words);
    // How the program is started, with the list of its switches.
    [[nodiscard]] static QString Usage();
    // Writes a syntax error with its list of switches to standard error, for a start
    // that may show no box.
    static void WriteError(const QString& error);

private:
    std::unique_ptr<CZelAppCmdLineOptions> m_options;
};
