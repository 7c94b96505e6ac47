#include "preview/PreviewAccelerators.h"

#include "preview/PreviewCommandIds.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

std::span<const PreviewAccelerator> PreviewAccelerators()
{
    static const std::array<PreviewAccelerator, 9> table = { {
        { QKeySequence(Qt::Key_F2), ID_PREVIEW_APPLY },
        { QKeySequence(Qt::Key_F3), ID_PREVIEW_CANCEL },
        { QKeySequence(Qt::Key_F11), ID_PREVIEW_FULLSCREEN },
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), ID_PREVIEW_ZOOM_IN, true },
        { QKeySequence(Qt::CTRL | Qt::Key_Minus), ID_PREVIEW_ZOOM_OUT, true },
        { QKeySequence(Qt::CTRL | Qt::Key_Asterisk), ID_PREVIEW_ZOOM_100, true },
        { QKeySequence(Qt::CTRL | Qt::Key_W), ID_PREVIEW_FIT_TO_WINDOW },
        { QKeySequence(Qt::CTRL | Qt::Key_3), ID_PREVIEW_TOOL_ZOOM },
        { QKeySequence(Qt::CTRL | Qt::Key_4), ID_PREVIEW_TOOL_PAN },
    } };
    return table;
}

bool IsKeypadAcceleratorOffTheKeypad(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::KeypadModifier) || !event.modifiers().testFlag(Qt::ControlModifier))
        return false;
    const std::span<const PreviewAccelerator> table = PreviewAccelerators();
    return std::any_of(table.begin(), table.end(), [&event](const PreviewAccelerator& accelerator) {
        return accelerator.keypadOnly && accelerator.key[0].key() == event.key();
    });
}
