#pragma once

#include <QString>
#include <QStringList>

// Values of the freedesktop desktop entries the program writes (the autostart entry,
// the jump-list tasks). Any thread.

// A string value with the entry's escapes; a leading blank would otherwise be dropped.
[[nodiscard]] QString DesktopEntryString(const QString& value);

enum class ExecProgramQuoting { WhenNeeded, Always };

// An Exec value that runs `argv` as it stands, without a shell: each argument quoted
// where the desktop entry rules ask it (the program always, if asked), field-code per
// cent signs doubled, and the string escapes applied.
[[nodiscard]] QString DesktopExecValue(
    const QStringList& argv, ExecProgramQuoting programQuoting = ExecProgramQuoting::WhenNeeded);
