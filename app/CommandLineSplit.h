#pragma once

#include <QString>
#include <QStringList>

// Splitting of user commands (the custom action, the "open" switch) into a program
// and its arguments. Commands run without a shell: callers split first and then
// substitute path macros inside single arguments, so no file name can change the
// program or add an argument. Any thread.

// Expands %NAME% variables, trims, and splits at the first blank or shell operator
// ("&", "<", ">", "|") outside double quotes after the first character; "^" escapes
// the next character. `arguments` starts with the operator when it split there, and
// the program loses its double quotes. True when an operator was seen; nothing is
// ever handed to a shell, so callers may only report it.
bool SplitCommandLine(const QString& command, QString& program, QString& arguments);

// Splits an argument text at blanks outside double quotes; the quotes group and are
// removed, so "" gives an empty argument. Nothing else is special.
[[nodiscard]] QStringList SplitArgumentList(const QString& arguments);
