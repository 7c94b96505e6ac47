#pragma once

#include <QString>

class CPropsProvider;

// Texts of the tray icon's tip and the widget's caption. UI thread only (they ask which
// commands are enabled).

// The program's title: the product name and version of its version block.
[[nodiscard]] QString GetApplicationTitle();
// The product name alone, for the widget's small caption.
[[nodiscard]] QString GetProductName();

// The tip is cut to this many characters.
inline constexpr qsizetype kTrayTipLength = 126;

// "title - Ready".
[[nodiscard]] QString GetStatusTitle(const QString& title);

// Appends an empty line and one line per capture command that is enabled now and has a
// hot key ("Full Screen - (Prt scr)"), then a line holding one blank; nothing when no
// such command exists.
void GetTrayTipText(const CPropsProvider& settings, QString& text);

// Appends a line break and "text`separator`(key)" for each capture command with a hot
// key, enabled or not: full screen, window, rectangular area.
void AppendCaptureKeyLines(const CPropsProvider& settings, QString& text, const QString& separator);

// The whole tip: the status title with its key lines, or, while a program dialog is
// open, the bare title and a line saying the program waits for input; cut to
// kTrayTipLength.
[[nodiscard]] QString trayTipText(const CPropsProvider& settings, const QString& statusTitle, const QString& title);
