#pragma once

#include <QStringList>

#include <optional>

// The program captures from an X display and cannot start without one: Qt's X11 plugin
// would abort on a display it cannot open, and a start on another Qt platform could
// only fail its captures after writing its settings. When no X display can be opened,
// this reports it on standard error and gives the start's exit status (a command line
// with a syntax error still gets its own report and status 2) before anything is
// written; nothing when the start can go on.
[[nodiscard]] std::optional<int> RefuseWithoutDisplay(const QStringList& arguments);
