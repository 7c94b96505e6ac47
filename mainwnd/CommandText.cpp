#include "mainwnd/CommandText.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "app/settings/CPropsProvider.h"
#include "mainwnd/CommandEnabling.h"

namespace {

struct CommandEntry
{
    int command;
    const char* text;
    quint32 hotKeyOption; // 0 without one
};

constexpr CommandEntry kCommands[] = {
    { ID_CAPTURE_FULLSCREEN, "Full Screen", OPT_HOTKEY_FULLSCREEN },
    { ID_CAPTURE_RECT, "Rectangular Area", OPT_HOTKEY_RECT_AREA },
    { ID_CAPTURE_WINDOW, "Window", OPT_HOTKEY_WINDOW },
    { ID_SHOW_OPTIONS, "Show Options", 0 },
    { ID_SHOW_WIDGET, "Show Capture Widget", 0 },
    { ID_SHOW_HISTORY, "Show Capture History", 0 },
    { ID_SHOW_INFO, "Show Info", 0 },
    { ID_HELP_CONTENTS, "Help", 0 },
    { ID_CONTACT_US, "Contact Us", 0 },
    { ID_EXIT_APP, "Exit", 0 },
};

const CommandEntry* findCommand(int command)
{
    for (const CommandEntry& entry : kCommands) {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}

// Tabs wider than this many characters of text already reach the key column.
constexpr qsizetype kShortTextLength = 8;

} // namespace

QString GetCommandText(const CPropsProvider& settings, int command, bool withHotKey, const QString& prefix,
    const QString& separator, bool* hasHotKey)
{
    if (hasHotKey)
        *hasHotKey = false;
    const CommandEntry* entry = findCommand(command);
    const QString text = entry ? QString::fromLatin1(entry->text) : QString();
    QString result = prefix.isEmpty() ? text : prefix + QLatin1Char(' ') + text;
    if (!withHotKey || !entry || entry->hotKeyOption == 0)
        return result;
    const QString keyText = settings.GetValueText(entry->hotKeyOption);
    if (keyText.isEmpty())
        return result;
    if (hasHotKey)
        *hasHotKey = true;
    QString gap = separator;
    if (result.size() < kShortTextLength)
        gap.replace(QLatin1Char('\t'), QStringLiteral("\t\t"));
    return result + gap + QLatin1Char('(') + keyText + QLatin1Char(')');
}

QString GetCommandHotKeyText(const CPropsProvider& settings, int command)
{
    const CommandEntry* entry = findCommand(command);
    if (!entry || entry->hotKeyOption == 0)
        return {};
    return settings.GetValueText(entry->hotKeyOption);
}

void BuildListText(const CPropsProvider& settings, int command, QString& list, bool includeDisabled,
    const QString& separator)
{
    if (!includeDisabled && !IsCommandEnabled(command))
        return;
    bool hasHotKey = false;
    const QString text = GetCommandText(settings, command, true, {}, separator, &hasHotKey);
    if (!text.isEmpty() && hasHotKey)
        list += QLatin1Char('\n') + text;
}
