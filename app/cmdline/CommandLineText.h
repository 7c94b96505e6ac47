#pragma once

#include "platform/AtomTable.h"

#include <QString>
#include <QStringList>

// A command line's words as one text, for the hand-over between instances (socket and
// parameter file) and for the atom of WM_PROCESS_COMMAND_LINE: each word followed by
// U+0000, which no argument of a process can hold, so every word comes back exactly as
// it went in. Any thread.

// The longest such text the running program takes: what one atom holds.
inline constexpr qsizetype kMaxCommandLineText = platform::atoms::kMaxNameLength;

[[nodiscard]] QString JoinCommandLineWords(const QStringList& words);
// The words of a joined text; a last word without its U+0000 still counts.
[[nodiscard]] QStringList SplitCommandLineWords(const QString& text);
// Whether the joined text stays within kMaxCommandLineText.
[[nodiscard]] bool FitsCommandLineText(const QStringList& words);
