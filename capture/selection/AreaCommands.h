#pragma once

// Commands of the selection overlay; always enabled.
inline constexpr int ID_AREA_RESET = 32861;
inline constexpr int ID_AREA_CANCEL = 32862;
inline constexpr int ID_AREA_APPLY = 32863;
