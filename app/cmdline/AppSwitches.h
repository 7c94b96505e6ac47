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
    // The error box shows at most this many characters of an error.
    static constexpr int kErrorCapacity = 256;

    struct ParseResult
    {
        bool ok = true;
        QString error; // the error and the start of the switch list, cut to fit the box
    };

    // Replaces the switches given by those of `commandLine`. After a syntax error the
    // switches read before it stay given; the caller decides whether to forget them.
    [[nodiscard]] ParseResult Parse(const QString& commandLine);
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
    // One command-line text of separate words, quoted so that they split back the same.
    [[nodiscard]] static QString JoinArguments(const QStringList& arguments);

private:
    std::unique_ptr<CZelAppCmdLineOptions> m_options;
};
