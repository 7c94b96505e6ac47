#pragma once

#include <span>

// The editor's command table: each command's id, its status-bar prompt and tooltip (the
// string table's two lines) and the rules that enable and check it. The controller's
// update pass evaluates the rules (CDController_CommandUpdate.cpp); the handlers are in
// the command families' files.

// What enables a command.
enum class EnableRule {
    NoHandler, // the id has no handler: hosts disable it
    Family, // the family that runs it decides (tools, zoom and pan, connectors, snap points)
    Always,
    EditMode,
    Editable, // edit mode and the drawing not read-only
    Grid, // edit mode and the horizontal zoom above the grid's zoom threshold
    NotZoom100, // unless the zoom is 100 on both axes
    CanZoomOut, // the horizontal zoom above the view's minimum
    CanZoomIn, // the horizontal zoom below the view's maximum
    Group, // editable and at least two selected
    Ungroup, // editable and a selected group at the top level
    Rotate,
    Nudge,
    Arrange,
    Selected, // something selected, edit mode, the drawing not read-only
    Copy,
    Paste,
    EditText,
    HasBackground,
    Undo,
    Redo,
};

// What shows a command checked.
enum class CheckRule {
    None, // never checked
    Family,
    EditMode,
    Gridlines, // grid lines on and the zoom above the grid's threshold
    PageBreaks,
    SnapToGrid,
    AngleSnap,
    Rulers, // the horizontal ruler is visible, or without one the vertical one
    ConnectionPoints,
    States, // the state lies in [checkFirst, checkLast] or is checkAlso
    EditingText, // a component is held for in-place editing
};

struct EditorCommand
{
    int id;
    const char* prompt; // empty: no string of its own
    const char* tooltip;
    EnableRule enable;
    CheckRule check = CheckRule::None;
    int checkFirst = -1;
    int checkLast = -1;
    int checkAlso = -1;
};

// Every command of the table, by ascending id.
[[nodiscard]] std::span<const EditorCommand> EditorCommands();
// The row of an id; null for an id the table does not have.
[[nodiscard]] const EditorCommand* FindEditorCommand(int id);
