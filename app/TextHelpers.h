#pragma once

#include <QByteArray>
#include <QString>

// Small text helpers shared by the settings, the capture outputs and the main window.
// Any thread, except CopyTextToClipboard (UI thread).

// Replaces the first occurrence of `token`, found without regard to case, by
// `replacement`; false when the token does not occur.
bool ReplaceFirstNoCase(QString& text, const QString& token, const QString& replacement);

[[nodiscard]] QString ReplaceSpacesWithUnderscores(const QString& text);

// Replaces each %NAME% whose variable is set (names are case-sensitive here) by its
// value; other per cent signs stay as they are. True: there is no failure left to report.
bool ExpandEnvironmentVars(const QString& text, QString& expanded);

// The text as the narrow strings of C libraries expect them here: UTF-8.
[[nodiscard]] QByteArray WideToAnsi(const QString& text);

// Puts a non-empty text on the clipboard; false for an empty text or without a clipboard.
bool CopyTextToClipboard(const QString& text);
