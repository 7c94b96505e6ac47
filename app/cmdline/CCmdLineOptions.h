#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

class CCommandLine;
class CCmdLineOptions;

// One switch of a switch table. Name and key are kept in upper case.
struct CCmdLineOptionDesc
{
    // Kind bits.
    enum : int {
        kArgument = 0x01, // takes an argument
        kRepeatable = 0x02, // may be given more than once
        kSkipRepeat = 0x04, // a repeat is skipped
        kArgumentFlag = 0x08, // carried by argument switches; no effect here
        kFreeArgument = 0x10, // the argument may start with "-"; repeats accumulate
        kPair = 0x20, // takes a name and a value
    };

    QString name;
    int kind = 0;
    QString text;
    QString key;
};

// A syntax error of a command line; its text is the error followed by the list of
// switches.
class CCmdLineException : public std::exception
{
public:
    CCmdLineException(const QString& message, const CCmdLineOptions* options);

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] const char* what() const noexcept override { return "command-line syntax error"; }

private:
    QString m_text;
};

// A table of switches and the values a parsed command line gave them. A switch is
// "given" when its name is in the values. Switches start with "-" or "--"; "/" is no
// prefix here, so arguments may be absolute paths. Any thread, one at a time.
class CCmdLineOptions
{
public:
    // Longest error text, as the message buffer holds it.
    static constexpr int kMessageCapacity = 80;
    static constexpr int kUsageLineCapacity = 256;

    struct Value
    {
        QStringList list;
        std::map<QString, QString> pairs;
    };

    CCmdLineOptions() = default;
    virtual ~CCmdLineOptions() = default;
    CCmdLineOptions(const CCmdLineOptions&) = delete;
    CCmdLineOptions& operator=(const CCmdLineOptions&) = delete;

    // Adds a switch before the first one whose name is not longer.
    void AddOption(const QString& name, int kind, const QString& text, const QString& key);

    // Parses the words; throws CCmdLineException on a syntax error, keeping the values
    // read before it. `leftover` receives every other word, each followed by a blank.
    void Parse(QString& leftover, const CCommandLine& commandLine);

    // The first value of the switch, "" when it was not given.
    [[nodiscard]] QString GetValue(const QString& name) const;
    [[nodiscard]] bool IsGiven(const QString& name) const;
    [[nodiscard]] const Value* FindValue(const QString& name) const;
    // Forgets the switch's value; it is unknown to the lookup until the next parse.
    void RemoveValue(const QString& name);

    void Reset();
    void BuildLookup();
    // The message, a line feed and one line per switch.
    [[nodiscard]] virtual QString FormatUsage(const QString& message) const;

    [[nodiscard]] const std::vector<std::unique_ptr<CCmdLineOptionDesc>>& descriptors() const { return m_descriptors; }

    // Names are compared after the locale's upper-case mapping.
    [[nodiscard]] static QString ToUpper(const QString& text);
    // The switch name a word types, in upper case; empty for a word that is no switch.
    [[nodiscard]] static QString TypedSwitch(const QString& word);

private:
    [[noreturn]] void Fail(const char* format, const QString& name) const;

    std::vector<std::unique_ptr<CCmdLineOptionDesc>> m_descriptors;
    std::map<QString, const CCmdLineOptionDesc*> m_lookup;
    std::map<QString, Value> m_values;
};
