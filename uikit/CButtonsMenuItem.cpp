#include "uikit/CButtonsMenuItem.h"

#include "platform/StringTable.h"

CButtonsMenuItem::CButtonsMenuItem(int commandId, int imageIndex)
    : commandId(commandId)
    , imageIndex(imageIndex)
{
    const CommandStrings strings = SplitCommandString(platform::loadString(commandId));
    label = strings.label;
    description = strings.description;
}

CommandStrings SplitCommandString(const QString& resource)
{
    CommandStrings result;
    const qsizetype lineBreak = resource.indexOf(QLatin1Char('\n'));
    if (lineBreak < 0) {
        result.description = resource;
        return result;
    }
    result.description = resource.left(lineBreak);
    const QString rest = resource.mid(lineBreak + 1);
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] != QLatin1Char('&')) {
            result.label += rest[i];
        } else if (i + 1 < rest.size() && rest[i + 1] == QLatin1Char('&')) {
            result.label += QLatin1Char('&');
            ++i;
        }
    }
    return result;
}
