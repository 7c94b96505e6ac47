#pragma once

#include "app/options/HistoryListProp.h"

#include <optional>

// A command to run: the program and its arguments, ready for a process start
// without a shell.
struct CustomActionCommand
{
    QString program;
    QStringList arguments;
};

// The command run after every finished capture, with the history of commands as its
// choices (";" between them in the file). Value any thread, the rest UI thread.
class CCustomActionProp : public HistoryListProp
{
public:
    CCustomActionProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    // The command for one output file, split into program and arguments first; then
    // the first occurrence of each output macro (any case) is replaced inside the one
    // argument that holds it, so a file name can neither change the program nor add
    // an argument. Nothing when the path or the command is blank.
    [[nodiscard]] std::optional<CustomActionCommand> ExpandOutputMacros(const QString& outputPath) const;
};
