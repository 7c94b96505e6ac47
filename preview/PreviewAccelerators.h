#pragma once

#include <QKeySequence>

#include <span>

// One key of the preview frame's accelerator table 128 and the command it gives.
struct PreviewAccelerator
{
    QKeySequence key;
    int commandId;
};

// The table, in its order. The Ctrl+keypad keys answer to the keypad only.
[[nodiscard]] std::span<const PreviewAccelerator> PreviewAccelerators();
