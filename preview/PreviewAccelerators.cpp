#include "preview/PreviewAccelerators.h"

#include "preview/PreviewCommandIds.h"

#include <array>

std::span<const PreviewAccelerator> PreviewAccelerators()
{
    static const std::array<PreviewAccelerator, 9> table = { {
        { QKeySequence(Qt::Key_F2), ID_PREVIEW_APPLY },
        { QKeySequence(Qt::Key_F3), ID_PREVIEW_CANCEL },
        { QKeySequence(Qt::Key_F11), ID_PREVIEW_FULLSCREEN },
        { QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Plus), ID_PREVIEW_ZOOM_IN },
        { QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Minus), ID_PREVIEW_ZOOM_OUT },
        { QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Asterisk), ID_PREVIEW_ZOOM_100 },
        { QKeySequence(Qt::CTRL | Qt::Key_W), ID_PREVIEW_FIT_TO_WINDOW },
        { QKeySequence(Qt::CTRL | Qt::Key_3), ID_PREVIEW_TOOL_ZOOM },
        { QKeySequence(Qt::CTRL | Qt::Key_4), ID_PREVIEW_TOOL_PAN },
    } };
    return table;
}
