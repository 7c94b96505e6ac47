// The arrangement commands: group, rotate, flip, nudge, align, space, size, order and
// background. Each runs through its command factory.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCommandIds.h"

#include "diagram/view/CDViewport.h"

#include "diagram/components/CDComponent.h"
#include "diagram/core/WinMessages.h"

namespace {

constexpr int kQuarterTurn = 900; // tenths of a degree
constexpr int kShiftNudgeStep = 5;
constexpr int kCentreHandle = 8;

// The model's align modes: 0 top, 1 horizontal centre, 2 bottom, 3 left, 4 vertical
// centre, 5 right, in logical y growing downwards.
constexpr int kAlignTop = 0;
constexpr int kAlignBottom = 2;

} // namespace

bool CDController::RunArrangeCommand(int id)
{
    const int yDirection = m_view.GetYDirection();
    switch (id) {
    case ID_DRAW_GROUP:
        GroupComponents(m_selection);
        return true;
    case ID_DRAW_UNGROUP:
        UngroupComponents(m_selection);
        return true;
    case ID_DRAW_ROTATE_LEFT:
    case ID_DRAW_ROTATE_RIGHT:
        RotateComponents(GetRotatableSubset(), (id == ID_DRAW_ROTATE_LEFT ? -kQuarterTurn : kQuarterTurn) * yDirection);
        return true;
    case ID_DRAW_FLIP_HORIZONTAL:
        ScaleComponents(GetRotatableSubset(), -1.0f, 1.0f, kCentreHandle);
        return true;
    case ID_DRAW_FLIP_VERTICAL:
        ScaleComponents(GetRotatableSubset(), 1.0f, -1.0f, kCentreHandle);
        return true;
    case ID_DRAW_NUDGE_UP:
    case ID_DRAW_NUDGE_DOWN:
    case ID_DRAW_NUDGE_LEFT:
    case ID_DRAW_NUDGE_RIGHT: {
        const int step = (m_heldKeys & Common::MK_SHIFT) != 0 ? kShiftNudgeStep : m_view.GetNudgeStep();
        const QPoint direction = id == ID_DRAW_NUDGE_UP ? QPoint(0, -yDirection)
            : id == ID_DRAW_NUDGE_DOWN                  ? QPoint(0, yDirection)
            : id == ID_DRAW_NUDGE_LEFT                  ? QPoint(-1, 0)
                                                        : QPoint(1, 0);
        MoveComponents(GetMovableSubset(), direction.x() * step, direction.y() * step);
        return true;
    }
    case ID_DRAW_ALIGN_TOP:
        AlignComponents(GetMovableSubset(), yDirection == 1 ? kAlignTop : kAlignBottom);
        return true;
    case ID_DRAW_ALIGN_BOTTOM:
        AlignComponents(GetMovableSubset(), yDirection == 1 ? kAlignBottom : kAlignTop);
        return true;
    case ID_DRAW_ALIGN_HORZ_CENTER:
    case ID_DRAW_ALIGN_LEFT:
    case ID_DRAW_ALIGN_VERT_CENTER:
    case ID_DRAW_ALIGN_RIGHT:
        // Modes 1, 3, 4 and 5 follow the ids' order.
        AlignComponents(GetMovableSubset(), id - ID_DRAW_ALIGN_TOP);
        return true;
    case ID_DRAW_SPACE_ACROSS:
        SpaceAcross(GetMovableSubset());
        return true;
    case ID_DRAW_SPACE_DOWN:
        SpaceDown(GetMovableSubset());
        return true;
    case ID_DRAW_SAME_WIDTH:
    case ID_DRAW_SAME_HEIGHT:
    case ID_DRAW_SAME_SIZE:
        // The last selected component sets the size.
        if (const CDComponent* dominant = GetLastSelected()) {
            const QSize size = dominant->GetSize();
            if (id == ID_DRAW_SAME_WIDTH)
                MakeSameWidth(GetMovableSubset(), size.width());
            else if (id == ID_DRAW_SAME_HEIGHT)
                MakeSameHeight(GetMovableSubset(), size.height());
            else
                MakeSameSize(GetMovableSubset(), size);
        }
        return true;
    case ID_DRAW_BRING_TO_FRONT:
    case ID_DRAW_SEND_TO_BACK:
    case ID_DRAW_BRING_FORWARD:
    case ID_DRAW_SEND_BACKWARD:
        // Actions 0 front, 1 back, 2 forward, 3 backward follow the ids' order.
        ChangeOrder(m_selection, id - ID_DRAW_BRING_TO_FRONT);
        return true;
    case ID_DRAW_SET_BACKGROUND:
        SetBackground(m_selection);
        return true;
    case ID_DRAW_REMOVE_BACKGROUND:
        ClearBackground();
        return true;
    default:
        return false;
    }
}
