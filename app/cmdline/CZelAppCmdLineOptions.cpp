#include "app/cmdline/CZelAppCmdLineOptions.h"

namespace {

struct Switch
{
    const char* name;
    int kind;
    const char* text;
};

constexpr int F = CZelAppCmdLineOptions::kFlag;
constexpr int A = CZelAppCmdLineOptions::kArgument;

constexpr Switch kSwitches[] = {
    { "exit", F, "exit" },
    { "justnow", F, "JustNow" },
    { "RegServer", F, "RegServer" },
    { "Unregserver", F, "Unregserver" },
    { "nosplash", F, "nosplash" },
    { "minimized", F, "Run Minimized" },
    { "screen", F, "fullscreen" },
    { "rect", F, "rect" },
    { "window", F, "window" },
    { "options", F, "options" },
    { "panel", F, "panel" },
    { "history", F, "history" },
    { "info", F, "info" },
    { "help", F, "help" },
    { "config", A, "config" },
    { "quiet", A, "quiet" },
    { "profile", A, "profile" },
    { "notaskbar", A, "notaskbar" },
    { "initdelay", A, "initdelay" },
    { "showmsg", A, "showmsg" },
    { "preview", A, "preview" },
    { "cursor", A, "cursor" },
    { "clipboard", A, "clipboard" },
    { "email", A, "email" },
    { "print", A, "print" },
    { "askfname", A, "askfname" },
    { "file", A, "file" },
    { "dir", A, "dir" },
    { "image", A, "image" },
    { "resize", A, "resize" },
    { "width", A, "width" },
    { "height", A, "height" },
    { "ratio", A, "ratio" },
    { "gscale", A, "gscale" },
    { "shadow", A, "shadow" },
    { "stampfmt", A, "stampfmt" },
    { "open", A, "Open" },
};

} // namespace

CZelAppCmdLineOptions::CZelAppCmdLineOptions()
{
    for (const Switch& entry : kSwitches) {
        const QString name = QString::fromLatin1(entry.name);
        AddOption(name, entry.kind, QString::fromLatin1(entry.text), name);
    }
}
