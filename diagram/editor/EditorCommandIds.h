#pragma once

// Command ids of the diagram editor; menus, ribbons and the controller's command map
// share them.
inline constexpr int ID_DRAW_TOOL_POINTER = 12007;
inline constexpr int ID_DRAW_TOOL_ROTATE = 12008;
inline constexpr int ID_DRAW_TOOL_CONTROL_POINTS = 12025;
inline constexpr int ID_DRAW_FORMAT_PAINTER = 12026;
inline constexpr int ID_DRAW_TOOL_PAN = 12027;
inline constexpr int ID_DRAW_TOOL_ZOOM = 12028;
inline constexpr int ID_DRAW_ZOOM_TO_FIT = 12030;
inline constexpr int ID_DRAW_ZOOM_TO_SELECTION = 12031;
inline constexpr int ID_DRAW_FIT_TO_WINDOW = 12032;
inline constexpr int ID_DRAW_PAGE_WIDTH = 12033;
inline constexpr int ID_DRAW_FOCUS_NEXT = 12040;
inline constexpr int ID_DRAW_FOCUS_PREV = 12041;
inline constexpr int ID_DRAW_TOOL_LINE_CONNECTOR = 12021;
inline constexpr int ID_DRAW_TOOL_ORTHO_CONNECTOR = 12022;
inline constexpr int ID_DRAW_TOOL_CURVE_CONNECTOR = 12023;
inline constexpr int ID_DRAW_INSERT_LABEL = 12024;

// The editor's command table (EditorCommands.h): modes, views, tools, arrangement, text,
// the clipboard and undo.
inline constexpr int ID_DRAW_EDIT_MODE = 12000;
inline constexpr int ID_DRAW_VIEW_GRID = 12001;
inline constexpr int ID_DRAW_VIEW_PAGE_BREAKS = 12002;
inline constexpr int ID_DRAW_SNAP_TO_GRID = 12003;
inline constexpr int ID_DRAW_ANGLE_SNAP = 12004;
inline constexpr int ID_DRAW_GROUP = 12005;
inline constexpr int ID_DRAW_UNGROUP = 12006;
inline constexpr int ID_DRAW_ROTATE_LEFT = 12009;
inline constexpr int ID_DRAW_ROTATE_RIGHT = 12010;
inline constexpr int ID_DRAW_TOOL_RECTANGLE = 12011;
inline constexpr int ID_DRAW_TOOL_CURVE = 12012;
inline constexpr int ID_DRAW_TOOL_CLOSED_CURVE = 12013;
inline constexpr int ID_DRAW_TOOL_ELLIPSE = 12014;
inline constexpr int ID_DRAW_TOOL_LINE = 12015;
inline constexpr int ID_DRAW_TOOL_POLYLINE = 12016;
inline constexpr int ID_DRAW_TOOL_POLYGON = 12017;
inline constexpr int ID_DRAW_TOOL_TEXT_BOX = 12018;
inline constexpr int ID_DRAW_TOOL_SNAP_POINT = 12020;
inline constexpr int ID_DRAW_INSERT_OLE_OBJECT = 12019;
inline constexpr int ID_DRAW_ZOOM_100 = 12029;
inline constexpr int ID_DRAW_FLIP_HORIZONTAL = 12034;
inline constexpr int ID_DRAW_FLIP_VERTICAL = 12035;
inline constexpr int ID_DRAW_NUDGE_UP = 12036;
inline constexpr int ID_DRAW_NUDGE_DOWN = 12037;
inline constexpr int ID_DRAW_NUDGE_LEFT = 12038;
inline constexpr int ID_DRAW_NUDGE_RIGHT = 12039;
inline constexpr int ID_DRAW_ALIGN_TOP = 12042;
inline constexpr int ID_DRAW_ALIGN_HORZ_CENTER = 12043;
inline constexpr int ID_DRAW_ALIGN_BOTTOM = 12044;
inline constexpr int ID_DRAW_ALIGN_LEFT = 12045;
inline constexpr int ID_DRAW_ALIGN_VERT_CENTER = 12046;
inline constexpr int ID_DRAW_ALIGN_RIGHT = 12047;
inline constexpr int ID_DRAW_SPACE_ACROSS = 12048;
inline constexpr int ID_DRAW_SPACE_DOWN = 12049;
inline constexpr int ID_DRAW_SAME_WIDTH = 12050;
inline constexpr int ID_DRAW_SAME_HEIGHT = 12051;
inline constexpr int ID_DRAW_SAME_SIZE = 12052;
inline constexpr int ID_DRAW_BRING_TO_FRONT = 12053;
inline constexpr int ID_DRAW_SEND_TO_BACK = 12054;
inline constexpr int ID_DRAW_BRING_FORWARD = 12055;
inline constexpr int ID_DRAW_SEND_BACKWARD = 12056;
inline constexpr int ID_DRAW_EDIT_TEXT = 12057;
inline constexpr int ID_DRAW_DUPLICATE = 12058;
inline constexpr int ID_DRAW_SELECT_SPECIAL = 12059;
inline constexpr int ID_DRAW_ZOOM_PERCENTAGE = 12062;
inline constexpr int ID_DRAW_ZOOM_OUT = 12063;
inline constexpr int ID_DRAW_ZOOM_IN = 12064;
inline constexpr int ID_DRAW_VIEW_RULERS = 12065;
inline constexpr int ID_DRAW_VIEW_GUIDES = 12066;
inline constexpr int ID_DRAW_VIEW_CONNECTION_POINTS = 12067;
inline constexpr int ID_DRAW_REFRESH = 12068;
inline constexpr int ID_DRAW_SET_BACKGROUND = 12070;
inline constexpr int ID_DRAW_REMOVE_BACKGROUND = 12071;
// The class library's standard edit commands.
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_SELECT_ALL = 57642;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;

// What a menu or ribbon shows of a command.
struct CommandUiState
{
    bool enabled = false;
    bool checked = false;
};
