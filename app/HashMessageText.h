#pragma once

#include <QString>

// Identifies a message or notification in the do-not-ask lists: a rotate-and-xor hash
// over the UTF-16 bytes (low byte first) of its format text. Stable across runs, as the
// hashes are kept in "Workspace.xml".
[[nodiscard]] quint32 HashMessageText(const QString& text);
