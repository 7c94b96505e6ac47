#pragma once

#include <QString>

class CPropsProvider;

// Texts of the main window's commands, as menus, tips, thumbnail buttons and jump-list
// tasks show them. The hot keys are read from the capture settings. UI thread only.

// The command's text; with a prefix, "prefix text". With `withHotKey` and a key assigned
// to the command's hot-key option, the separator and "(key)" follow; a tab in the
// separator is doubled when the text so far is shorter than 8 characters, so short
// menu items line their keys up with the long ones. An id without text gives "".
[[nodiscard]] QString GetCommandText(const CPropsProvider& settings, int command, bool withHotKey,
    const QString& prefix = {}, const QString& separator = {}, bool* hasHotKey = nullptr);

// The display text of the command's hot key; "" for a command without one.
[[nodiscard]] QString GetCommandHotKeyText(const CPropsProvider& settings, int command);

// Appends "\n" and the command's text with its hot key to `list`, for a command that
// has a hot key and is enabled now (or always, with `includeDisabled`).
void BuildListText(const CPropsProvider& settings, int command, QString& list, bool includeDisabled,
    const QString& separator);
