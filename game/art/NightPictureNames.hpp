// The picture names only the night office uses (the shared ones are in PictureNames.hpp).
#pragma once

#include <string_view>

namespace game::art::pictures {

inline constexpr std::string_view NIGHT_EYE = "Night_Eye";  // 160x100, frames _01.._08 ("Moving")
inline constexpr int NIGHT_EYE_FRAMES = 8;
inline constexpr std::string_view NIGHT_TRIPO_COVER = "Night_Tripo_Hide";  // 2200x1250 over the corridor
inline constexpr std::string_view NIGHT_BLOOD = "Night_Blood";  // 160x140, frames _01.._04, one per room

}  // namespace game::art::pictures
