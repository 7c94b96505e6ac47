#pragma once

#include <QString>

// Type ids of the diagram commands (what GetTypeId returns) and their undo captions.
// Views compare these numbers, so they never change. Ids without a constant have no
// command.
inline constexpr int CMDTYPE_MOVE = 1;
inline constexpr int CMDTYPE_ROTATE = 2;
inline constexpr int CMDTYPE_SCALE = 3;
inline constexpr int CMDTYPE_INSERT_VERTEX = 4;
inline constexpr int CMDTYPE_DELETE_VERTEX = 5;
inline constexpr int CMDTYPE_MOVE_VERTEX = 6;
inline constexpr int CMDTYPE_PROPERTY = 7;
inline constexpr int CMDTYPE_FONT = 8;
inline constexpr int CMDTYPE_NAME = 9;
inline constexpr int CMDTYPE_TEXT = 10;
inline constexpr int CMDTYPE_LINK = 12;
inline constexpr int CMDTYPE_UPDATE = 13;
inline constexpr int CMDTYPE_INSERT = 14;
inline constexpr int CMDTYPE_DELETE = 15;
inline constexpr int CMDTYPE_GROUP = 16;
inline constexpr int CMDTYPE_UNGROUP = 17;
inline constexpr int CMDTYPE_ORDER = 20;
inline constexpr int CMDTYPE_MACRO = 21;
inline constexpr int CMDTYPE_ALIGN = 22;
inline constexpr int CMDTYPE_MOVE_LINKS_PORT = 23;
inline constexpr int CMDTYPE_SIZE = 24;
inline constexpr int CMDTYPE_SPACING = 25;
inline constexpr int CMDTYPE_MOVE_CTRL_HANDLES = 29;
inline constexpr int CMDTYPE_INSERT_BKGND = 31;
inline constexpr int CMDTYPE_DELETE_BKGND = 32;
inline constexpr int CMDTYPE_INSERT_PORT = 33;
inline constexpr int CMDTYPE_DELETE_PORT = 34;
inline constexpr int CMDTYPE_MOVE_PORT = 35;
inline constexpr int CMDTYPE_THEME_COLORS = 36;
inline constexpr int CMDTYPE_CANVAS = 38;

// Captions in the string table that no command type gives itself; the controller and
// the style commands use them.
inline constexpr int IDS_CMD_SET_TRANSPARENCY = 11202;
inline constexpr int IDS_CMD_CHANGE_LAYER = 11218;
inline constexpr int IDS_CMD_CLEAR_STYLE = 11229;
inline constexpr int IDS_CMD_APPLY_STYLE = 11230;
inline constexpr int IDS_CMD_ALIGN_OBJECTS = 11231;
inline constexpr int IDS_CMD_COPY_FORMAT = 11232;
inline constexpr int IDS_CMD_INCREASE_FONT_SIZE = 11233;
inline constexpr int IDS_CMD_DECREASE_FONT_SIZE = 11234;
inline constexpr int IDS_CMD_CHANGE_IMAGE = 11236;

// The observers' hint that components changed: the default update hint of a command.
inline constexpr int UPDATE_HINT_COMPONENTS = 1;

// String-table id of a command type's caption; 0 for a type without one (the align
// command's caption is set by whoever makes it).
[[nodiscard]] int CommandCaptionId(int typeId);

// The caption text of a command type; empty for a type without one.
[[nodiscard]] QString CommandCaption(int typeId);
