#pragma once

#include "details/history/CShellContextMenu.h"

#include <QStringList>

// The menu's rows as texts, "-" for a separator.
inline QStringList Texts(const ShellMenu& menu)
{
    QStringList texts;
    for (const ShellMenuItem& item : menu)
        texts.append(item.separator ? QStringLiteral("-") : item.text);
    return texts;
}

// The id of the command with that text, submenus included; 0 when there is none.
inline int IdOf(const ShellMenu& menu, const QString& text)
{
    for (const ShellMenuItem& item : menu) {
        if (item.text == text && item.submenu.empty())
            return item.id;
        if (const int id = IdOf(item.submenu, text))
            return id;
    }
    return 0;
}
