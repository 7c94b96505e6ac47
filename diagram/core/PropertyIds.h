#pragma once

// The property ids of the whole diagram framework. A composite value's members have
// its id plus their sub-id; the composite itself answers the sub-ids.
namespace Common {

inline constexpr int PROP_SHADOW = 10;
inline constexpr int PROP_SHADOW_STYLE = 11;
inline constexpr int PROP_SHADOW_COLOR = 12;
inline constexpr int PROP_SHADOW_HORZ_OFFSET = 13;
inline constexpr int PROP_SHADOW_VERT_OFFSET = 14;
inline constexpr int PROP_SHADOW_TRANSPARENCY = 15;
inline constexpr int PROP_LINE = 20;
inline constexpr int PROP_LINE_COLOR = 21;
inline constexpr int PROP_LINE_WIDTH = 23;
inline constexpr int PROP_LINE_STYLE = 24;
inline constexpr int PROP_FILL = 30;
inline constexpr int PROP_FILL_COLOR = 31;
inline constexpr int PROP_FILL_STYLE = 34;
inline constexpr int PROP_GRADIENT_COLOR = 36;
inline constexpr int PROP_FONT = 40;
inline constexpr int PROP_FONT_FACE = 41;
inline constexpr int PROP_FONT_SIZE = 42;
inline constexpr int PROP_FONT_WEIGHT = 44;
inline constexpr int PROP_FONT_ITALIC = 45;
inline constexpr int PROP_FONT_UNDERLINE = 46;
inline constexpr int PROP_FONT_STRIKEOUT = 47;
inline constexpr int PROP_FONT_HEIGHT = 48;
inline constexpr int PROP_EDIT = 50;
inline constexpr int PROP_READONLY = 51;
inline constexpr int PROP_CAN_SELECT = 52;
inline constexpr int PROP_CAN_MOVE = 53;
inline constexpr int PROP_CAN_ROTATE = 54;
inline constexpr int PROP_CAN_SCALE = 55;
inline constexpr int PROP_CAN_STRETCH = 56;
inline constexpr int PROP_CAN_EDIT_PROPS = 57;
inline constexpr int PROP_CAN_CONTAIN = 58;
inline constexpr int PROP_CAN_EDIT_VERTICES = 59;
inline constexpr int PROP_ORIENTATION = 70;
inline constexpr int PROP_HORZ_SPACING = 72;
inline constexpr int PROP_VERT_SPACING = 73;
inline constexpr int PROP_FOLLOW_CONNECTION = 80;
// A port that is not joined yet; outside the descriptor table.
inline constexpr int PROP_PORT_FREE = 90;
// A link that leaves its parent when a joined symbol is taken away; outside the
// descriptor table.
inline constexpr int PROP_LINK_AUTO_REMOVE = 100;
inline constexpr int PROP_ANCHOR_ENDPOINTS = 110;
inline constexpr int PROP_TEXT = 200;
inline constexpr int PROP_HORZ_ALIGN = 210;
inline constexpr int PROP_VERT_ALIGN = 220;
inline constexpr int PROP_WORDBREAK = 230;
inline constexpr int PROP_MULTILINE = 240;
inline constexpr int PROP_AUTOSIZE = 250;
inline constexpr int PROP_LINE_ORIENTATION = 260;
inline constexpr int PROP_PERCENT_ALONG = 261;
inline constexpr int PROP_DISTANCE = 263;
inline constexpr int PROP_ENABLE_ORIENTATION = 270;
inline constexpr int PROP_ORTHOGONAL = 280;
inline constexpr int PROP_RULER_ORIENTATION = 290;
inline constexpr int PROP_UPPER_DETAIL = 300;
inline constexpr int PROP_LOWER_DETAIL = 301;
inline constexpr int PROP_TRANSPARENT = 310;
inline constexpr int PROP_TRANSPARENCY_COLOR = 320;
inline constexpr int PROP_PAD_LEFT = 330;
inline constexpr int PROP_PAD_TOP = 331;
inline constexpr int PROP_PAD_RIGHT = 332;
inline constexpr int PROP_PAD_BOTTOM = 333;
inline constexpr int PROP_TYPE = 340;
inline constexpr int PROP_NAME = 350;
inline constexpr int PROP_STYLE = 360;
inline constexpr int PROP_LAYER = 370;
inline constexpr int PROP_LAYER_FLAGS = 380;
inline constexpr int PROP_EDIT_MODE = 390;
inline constexpr int PROP_PAGE_COLOR = 400;
inline constexpr int PROP_VISIBLE = 410;
inline constexpr int PROP_TABSTOP = 420;
inline constexpr int PROP_TABINDEX = 430;
inline constexpr int PROP_HIDDEN = 440;
inline constexpr int PROP_LINK_SPACING = 500;
inline constexpr int PROP_SOURCE_ENDPOINT = 600;
inline constexpr int PROP_TARGET_ENDPOINT = 700;
inline constexpr int PROP_FONT_COLOR = 800;
inline constexpr int PROP_CONTROL_POINT = 900;
inline constexpr int PROP_CAN_EDIT_CAPTION = 1100;
inline constexpr int PROP_HORZ_CONSTRAINT = 1200;
inline constexpr int PROP_VERT_CONSTRAINT = 1300;
inline constexpr int PROP_FLAGS = 1500;
inline constexpr int PROP_ATTACH_AT_PERIMETER = 1900;
inline constexpr int PROP_HYPERLINK = 2000;

} // namespace Common
