#pragma once

#include <QKeySequence>

class QKeyEvent;

#include <span>

// One key of the preview frame's accelerator table 128 and the command it gives.
struct PreviewAccelerator
{
    QKeySequence key;
    int commandId;
    // Answers the keypad's key only. Qt on X11 matches no sequence that names the keypad,
    // so the key holds the plain sequence and the frame turns the other keyboard's away.
    bool keypadOnly = false;
};

// The table, in its order. The Ctrl+keypad keys answer to the keypad only.
[[nodiscard]] std::span<const PreviewAccelerator> PreviewAccelerators();

// Whether a key press is a keypad-only accelerator's key pressed off the keypad.
[[nodiscard]] bool IsKeypadAcceleratorOffTheKeypad(const QKeyEvent& event);
