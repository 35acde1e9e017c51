// The picture names only the night office uses (the shared ones are in PictureNames.hpp).
#pragma once

#include <string_view>

namespace game::art::pictures {

inline constexpr std::string_view NIGHT_EYE = "Night_Eye";  // 160x100, frames _01.._08 ("Moving")
inline constexpr int NIGHT_EYE_FRAMES = 8;
inline constexpr std::string_view NIGHT_TRIPO_COVER = "Night_Tripo_Hide";  // 2200x1250 over the corridor
inline constexpr std::string_view NIGHT_BLOOD = "Night_Blood";  // 160x140, frames _01.._04, one per room
// The evil quiz's badge: on the wall (Background/Badge) and as it is won (Camera/Badge/Badge).
inline constexpr std::string_view NIGHT_BADGE_WALL = "Night_Badge_Wall";  // 170x210
inline constexpr std::string_view NIGHT_BADGE = "Night_Badge";            // 420x520
// Desk paper 7 at night, the secrets paper: open, and as it lies on the desk (+ _hover).
inline constexpr std::string_view NIGHT_SECRETS = "Night_Secrets";            // 620x860
inline constexpr std::string_view NIGHT_SECRETS_DESK = "Night_Secrets_Desk";  // 170x230

}  // namespace game::art::pictures

namespace game::art::pictures {

// The nightmare film, in the film's look.
inline constexpr std::string_view NIGHT_FILM_HUMAN =
    "Night_Film_Human";  // 280x580, the doorman without a face
inline constexpr std::string_view NIGHT_FILM_FACE_HAPPY =
    "Night_Film_Face_Happy";                                                    // 160x160, frames _01.._02
inline constexpr std::string_view NIGHT_FILM_FACE_SAD = "Night_Film_Face_Sad";  // 160x160, frames _01.._02
inline constexpr std::string_view NIGHT_FILM_Z = "Night_Film_Z";                // 220x220, frames _01.._03
inline constexpr std::string_view NIGHT_FILM_DOCTOR = "Night_Film_Doctor";      // 280x580
inline constexpr std::string_view NIGHT_FILM_CONTACT = "Night_Film_Contact";    // 1100x640, the card
inline constexpr int NIGHT_FILM_FACE_FRAMES = 2, NIGHT_FILM_Z_FRAMES = 3;

}  // namespace game::art::pictures

namespace game::art::pictures {

// The entity that wakes in the corridor behind the window, and its face at the strike.
inline constexpr std::string_view NIGHT_ENTITY = "Night_Entity";  // 1100x1000, frames _01.._08
inline constexpr int NIGHT_ENTITY_EVOLUTION_FRAMES = 6;           // frames 1..6: it swells and wakes
inline constexpr int NIGHT_ENTITY_MAX_FRAMES = 2;                 // frames 7..8: it breathes, awake
inline constexpr std::string_view NIGHT_ENTITY_FACE = "Night_Entity_Face";  // 700x700, the face rushing in

// The three fake D.D.D. stamps night doppelgangers bring, each a near copy of the genuine one.
inline constexpr std::string_view DDD_LOGO_FAKE = "DDD_Logo_Fake";  // 170x170, frames _01.._03

}  // namespace game::art::pictures
