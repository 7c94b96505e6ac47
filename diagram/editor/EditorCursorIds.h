#pragma once

// The editor's own cursors that several of its files set, by resource id.
inline constexpr int kCursorOverTarget = 11001; // over a port that takes the link
inline constexpr int kCursorZoomTool = 11002;
inline constexpr int kCursorRotateTool = 11006;
inline constexpr int kCursorRotateOver = 11007;
inline constexpr int kCursorRotatePending = 11008;
inline constexpr int kCursorPainterOver = 11009;
inline constexpr int kCursorPainter = 11010;
inline constexpr int kCursorControlHandle = 11011; // 11012 with the left button down
inline constexpr int kCursorInsertVertex = 11013;
inline constexpr int kCursorVertex = 11014; // 11015 with the left button down
inline constexpr int kCursorDeleteVertex = 11016;
inline constexpr int kCursorMove = 11017;
inline constexpr int kCursorHyperlink = 11018;
inline constexpr int kCursorSnapOverSymbol = 11019;
inline constexpr int kCursorSnapTool = 11020;
inline constexpr int kCursorSnapPoint = 11021;
inline constexpr int kCursorSnapPointDelete = 11022;
