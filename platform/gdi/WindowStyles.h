#pragma once

// Style bits of child windows and edit controls, kept as the numbers their users store
// and compare.
namespace platform::gdi {

inline constexpr unsigned WS_CHILD = 0x40000000;
inline constexpr unsigned WS_CLIPSIBLINGS = 0x04000000;
inline constexpr unsigned WS_BORDER = 0x00800000;

inline constexpr unsigned ES_LEFT = 0x0000;
inline constexpr unsigned ES_CENTER = 0x0001;
inline constexpr unsigned ES_RIGHT = 0x0002;
inline constexpr unsigned ES_MULTILINE = 0x0004;
inline constexpr unsigned ES_AUTOVSCROLL = 0x0040;
inline constexpr unsigned ES_AUTOHSCROLL = 0x0080;

} // namespace platform::gdi
