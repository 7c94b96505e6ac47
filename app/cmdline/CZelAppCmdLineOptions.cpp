#include "app/cmdline/CZelAppCmdLineOptions.h"

#include <algorithm>

namespace {

struct Switch
{
    const char* name;
    int kind;
    const char* text;
    const char* value; // what the argument is, in the list of switches
};

constexpr int F = CZelAppCmdLineOptions::kFlag;
constexpr int A = CZelAppCmdLineOptions::kArgument;

// The switches of another system's installer ("RegServer", "Unregserver") mean nothing
// here and are not known.
constexpr Switch kSwitches[] = {
    { "exit", F, "exit", "" },
    { "justnow", F, "JustNow", "" },
    { "nosplash", F, "nosplash", "" },
    { "minimized", F, "Run Minimized", "" },
    { "screen", F, "fullscreen", "" },
    { "rect", F, "rect", "" },
    { "window", F, "window", "" },
    { "options", F, "options", "" },
    { "panel", F, "panel", "" },
    { "history", F, "history", "" },
    { "info", F, "info", "" },
    { "help", F, "help", "" },
    { "config", A, "config", "FILE" },
    { "quiet", A, "quiet", "yes|no" },
    { "profile", A, "profile", "NAME" },
    { "notaskbar", A, "notaskbar", "yes|no" },
    { "initdelay", A, "initdelay", "SECONDS" },
    { "showmsg", A, "showmsg", "yes|no" },
    { "preview", A, "preview", "yes|no" },
    { "cursor", A, "cursor", "yes|no" },
    { "clipboard", A, "clipboard", "yes|no" },
    { "email", A, "email", "yes|no" },
    { "print", A, "print", "yes|no" },
    { "askfname", A, "askfname", "yes|no" },
    { "file", A, "file", "TEMPLATE" },
    { "dir", A, "dir", "FOLDER" },
    { "image", A, "image", "N" },
    { "resize", A, "resize", "yes|no" },
    { "width", A, "width", "N" },
    { "height", A, "height", "N" },
    { "ratio", A, "ratio", "yes|no" },
    { "gscale", A, "gscale", "yes|no" },
    { "shadow", A, "shadow", "yes|no" },
    { "stampfmt", A, "stampfmt", "TEXT" },
    { "open", A, "Open", "PROGRAM" },
};

} // namespace

CZelAppCmdLineOptions::CZelAppCmdLineOptions()
{
    for (const Switch& entry : kSwitches) {
        const QString name = QString::fromLatin1(entry.name);
        AddOption(name, entry.kind, QString::fromLatin1(entry.text), name);
    }
}

QString CZelAppCmdLineOptions::FormatUsage(const QString& message) const
{
    QStringList heads;
    for (const Switch& entry : kSwitches) {
        QString head = u'-' + QString::fromLatin1(entry.name);
        if (*entry.value)
            head += u' ' + QString::fromLatin1(entry.value);
        heads.append(head);
    }
    const qsizetype width = std::max_element(heads.begin(), heads.end(), [](const QString& a, const QString& b) {
        return a.size() < b.size();
    })->size();
    QString usage = message + u'\n';
    for (size_t i = 0; i < std::size(kSwitches); ++i) {
        const QString name = QString::fromLatin1(kSwitches[i].name);
        const QString text = QString::fromLatin1(kSwitches[i].text);
        // A usage text that only repeats the name says nothing more.
        const bool saysMore = text.compare(name, Qt::CaseInsensitive) != 0;
        usage += QStringLiteral("  ")
            + (saysMore ? heads[qsizetype(i)].leftJustified(width + 2) + text : heads[qsizetype(i)]) + u'\n';
    }
    return usage;
}
